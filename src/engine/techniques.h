// The step kinds of the engine and, in one table, the facts about each: its number, its MethodTrail
// symbol, the score its reports add and the weight of its symbol in the level rating.
//
// A step kind is both the kind of a ReportStep call and a TechniqueNumber: settling the givens is
// technique 1 and reports its settles as kind 1, each rung 2..8 reports its finds under its own
// number, guessing is 99, and 0 marks the end of a solve.
#pragma once

#include "engine/symbols.h"

namespace norvane {

enum class StepKind : int {
  kEnd = 0,            // the final report of a solve; TechniqueNumber once a solve has ended
  kSettle = 1,         // a settle, or an elimination leaving one candidate; settling the givens
  kHiddenSingles = 2,  // the ladder's rungs, lowest first
  kClaiming = 3,
  kPointing = 4,
  kHiddenSubsets = 5,
  kSquares = 6,
  kNakedPairs = 7,
  kCellForcing = 8,
  kGuess = 99,  // a guess; TechniqueNumber while guessing
};

// DifficultyScore added by one report of a kind, by its unit letter (after the change to capitals):
// none (""), "R", "C", "B", or any other letter.
struct StepWeight {
  int none, row, column, block, other;

  constexpr int For(char unit) const {
    switch (unit) {
      case 0:
        return none;
      case 'R':
        return row;
      case 'C':
        return column;
      case 'B':
        return block;
      default:
        return other;
    }
  }
};

struct Technique {
  StepKind number;
  char trail_symbol;  // written into MethodTrail; 0 when the technique leaves no mark
  StepWeight step_weight;
  int trail_weight;  // weight of trail_symbol in the level rating
};

namespace detail {
// A step kind whose technique MethodTrail notes, with the symbol at position number of
// kAllSymbols.
constexpr Technique Noted(StepKind number, StepWeight step_weight, int trail_weight) {
  return {number, kAllSymbols[static_cast<int>(number) - 1], step_weight, trail_weight};
}
}  // namespace detail

// Indexed by number, guessing last. Besides its weight, a settle report without a unit letter
// counts CellsToGo down and a square report doubles SolutionCount (see Engine::Weigh).
inline constexpr Technique kTechniques[] = {
    // Noted(number, step weight {none, R, C, B, other}, trail weight). The end of a solve and
    // guessing note nothing and weigh nothing.
    {StepKind::kEnd, 0, {0, 0, 0, 0, 0}, 0},
    detail::Noted(StepKind::kSettle, {0, 1, 1, 1, 0}, 1),
    detail::Noted(StepKind::kHiddenSingles, {30, 30, 30, 30, 0}, 30),
    detail::Noted(StepKind::kClaiming, {0, 100, 100, 0, 0}, 100),
    detail::Noted(StepKind::kPointing, {100, 200, 200, 100, 0}, 100),
    detail::Noted(StepKind::kHiddenSubsets, {80, 80, 80, 80, 80}, 80),
    detail::Noted(StepKind::kSquares, {50, 50, 50, 50, 50}, 100),
    detail::Noted(StepKind::kNakedPairs, {0, 50, 50, 50, 0}, 100),
    detail::Noted(StepKind::kCellForcing, {200, 200, 200, 200, 200}, 600),
    {StepKind::kGuess, 0, {0, 0, 0, 0, 0}, 0},
};

// The table entry of a step kind; nullptr for a number that is no step kind.
constexpr const Technique* FindTechnique(StepKind kind) {
  const int number = static_cast<int>(kind);
  constexpr int kLastRung = static_cast<int>(StepKind::kCellForcing);
  if (number >= 0 && number <= kLastRung) return &kTechniques[number];
  if (kind == StepKind::kGuess) return &kTechniques[kLastRung + 1];
  return nullptr;
}

// The entry whose MethodTrail symbol is symbol; nullptr when no technique writes it.
constexpr const Technique* FindTrailSymbol(char symbol) {
  for (const Technique& technique : kTechniques)
    if (technique.trail_symbol != 0 && technique.trail_symbol == symbol) return &technique;
  return nullptr;
}

namespace detail {
constexpr bool TableFollowsNumbers() {
  for (const Technique& technique : kTechniques)
    if (FindTechnique(technique.number) != &technique) return false;
  return true;
}
}  // namespace detail
static_assert(detail::TableFollowsNumbers(), "kTechniques is indexed by number, guessing last");

}  // namespace norvane
