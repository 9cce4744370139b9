// Fresh puzzles: made from nothing rather than taken from the level templates.
//
//   random full grid --remove givens (in symmetric groups), keeping exactly one solution-->
//   rate after each removal --> stop when the ratings agree on the level asked
//
// A removal that would make the puzzle harder than asked is put back; when no group can be
// taken any more and the level was not reached, a new full grid is tried, up to kFreshAttempts.
// A rating solves shuffled copies, so a puzzle near a level's bound rates now one level, now
// the next: a fresh puzzle is kept only when many ratings in a row give its level, each well
// inside it, with every copy solved (or, at the top level, every copy stalled).
// Every choice is drawn from the creator's generator, so a seeded generator repeats the puzzle.
//
// Practice puzzles are made the same way, but the goal is a puzzle whose solve without guessing
// needs one chosen rung of the ladder: every rung solves it, and every rung but that one stalls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/techniques.h"

namespace norvane {

// How the givens of a fresh puzzle lie: rotational (a given at (r, c) has one at (8-r, 8-c)),
// mirror (left-right: at (r, 8-c)), diagonal (at (c, r)) or none.
enum class Symmetry { kRotational, kMirror, kDiagonal, kNone };

const char* SymmetryName(Symmetry symmetry);                    // "rotational", "mirror", ...
std::optional<Symmetry> SymmetryByName(std::string_view name);  // nullopt for any other text

struct FreshOptions {
  int level = 1;  // 1 .. 7: the level its rating must give
  Symmetry symmetry = Symmetry::kRotational;
  bool minimal = false;  // no given may be removed without a second solution
};

struct FreshPuzzle {
  std::string puzzle;    // a GridString, "0" for an empty cell; "" when none was made
  std::string solution;  // its one solution; "" when none was made
  int level = 0;         // 1 .. 7, the level its rating gave; 0 when none was made
  double rating = 0;     // the rating value x of that rating
  int attempts = 0;      // full grids tried
};

// The rungs a practice puzzle can be made for, by the names the command line takes:
// "hidden-singles", "claiming", "pointing", "hidden-subsets", "squares", "naked-pairs",
// "cell-forcing". RungByName gives nullopt for any other name (also for kSettle's).
const char* RungName(StepKind rung);  // "" for a kind that is no rung
std::optional<StepKind> RungByName(std::string_view name);
inline constexpr StepKind kRungs[] = {StepKind::kHiddenSingles, StepKind::kClaiming,
                                      StepKind::kPointing,      StepKind::kHiddenSubsets,
                                      StepKind::kSquares,       StepKind::kNakedPairs,
                                      StepKind::kCellForcing};

}  // namespace norvane
