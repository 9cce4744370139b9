// Puzzle creation and level rating: the level templates, their relabelling, the shuffle that
// disguises a puzzle, and the rating that judges a puzzle by solving ten shuffled copies.
//
// A template is 81 characters, row by row: "x" for an empty cell, "H" .. "P" for the givens,
// one placeholder letter per symbol. PickTemplate turns one into a GridString ("0" empty):
//
//   template  "xxHxIxx..."   --relabel H->7, I->2, ...-->   "0070200..."
//
// The Creator holds no engine state of its own: it drives the engine it was given and draws every
// random choice from the given generator. Like the engine it is not re-entrant: RateLevel is an
// engine operation, and debug builds abort when it starts while SolveGrid, FindHint or another
// RateLevel runs, or when one of those starts from a hook it calls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "creation/fresh.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "engine/host.h"

namespace norvane {

// One shuffled copy solved by RateLevel, as the solve left it.
struct RatingSample {
  std::string grid;        // the shuffled copy (a GridString)
  bool solved = false;     // SolveGrid's result
  std::int32_t score = 0;  // DifficultyScore
  std::string trail;       // MethodTrail
};

// The working of one rating: the samples, the rounded averages and the rating value.
struct RatingDetail {
  std::vector<RatingSample> samples;
  std::int64_t a = 0;  // average score, rounded half to even
  std::int64_t b = 0;  // average trail weight, rounded half to even
  double x = 0;        // a x b / 100
  int index = 0;       // level index 0 .. 6
};

class Creator {
 public:
  static constexpr int kLevelCount = 7;     // levels 1 .. 7, indexes 0 .. 6
  static constexpr int kSamples = 10;       // shuffled copies per rating
  static constexpr int kShuffleSteps = 40;  // exchanges per ShuffleGrid
  static constexpr std::int64_t kUnsolvedScore = 1000;
  static constexpr std::int64_t kUnsolvedTrail = 100000;
  static constexpr char kPlaceholderFirst = 'H';  // placeholder letter i is 'H' + i
  static constexpr char kEmptyPlaceholder = 'x';

  // host receives ShowProgress and Yield during RateLevel, on the caller's thread; nullptr: no
  // hooks.
  Creator(Engine& engine, Random& random, EngineHost* host = nullptr);

  void SetHost(EngineHost* host) { host_ = host; }  // nullptr: no hooks

  // --- Start-up -------------------------------------------------------------------------------
  void FillLevelTemplates();                      // the seven built-in tables
  void InitLevelNames();                          // "1" .. "7"
  const std::string& LevelName(int index) const;  // 0 <= index <= 6; "" otherwise
  // The table of level 1 .. 7 (empty for any other level or before FillLevelTemplates).
  const std::vector<std::string>& LevelTemplates(int level) const;

  // --- Creating -------------------------------------------------------------------------------
  // A random template of level 1 .. 7, relabelled, as a GridString; "" for any other level.
  std::string PickTemplate(int level);
  // grid after 40 random exchanges of lines inside a band or stack and of whole bands or
  // stacks. A text that is not CellCount long comes back unchanged, without draws.
  std::string ShuffleGrid(const std::string& grid);
  // A new puzzle of level 1 .. 7, as Create New makes it: PickTemplate, then ShuffleGrid; ""
  // (after PickTemplate's draws) when the level has no templates.
  std::string CreatePuzzle(int level);
  // A fresh puzzle (see fresh.h): exactly one solution, and RateLevel gives options.level.
  // Empty (puzzle "") for a level outside 1 .. 7, or when kFreshAttempts full grids gave none.
  // Needs no templates. GuessingAllowed is as it was before.
  static constexpr int kFreshAttempts = 1000;
  FreshPuzzle CreateFresh(const FreshOptions& options);
  // A puzzle whose solve without guessing needs rung: with every rung it solves, with every rung
  // but rung it stalls. One solution, except for squares (see fresh.cpp). Its level is what
  // RateLevel gives. Empty for a kind that is no rung or after kPracticeAttempts full grids. The
  // engine's rung settings are as they were before.
  static constexpr int kPracticeAttempts = 5000;
  FreshPuzzle CreatePractice(StepKind rung, Symmetry symmetry = Symmetry::kNone);

  // --- Rating ---------------------------------------------------------------------------------
  // The level index 0 .. 6 of grid (a GridString). Afterwards the engine holds the last
  // shuffled copy and its solve; GuessingAllowed is as it was before. detail, when given,
  // receives the working.
  int RateLevel(const std::string& grid, RatingDetail* detail = nullptr);
  // RateLevel in two halves, for ratings that run apart from the generator: the ten shuffled
  // copies, drawn as RateLevel draws them, and the rating of copies drawn before, which draws
  // nothing. RateCopies(RatingCopies(grid)) rates as RateLevel(grid) does.
  using Copies = std::array<std::string, kSamples>;
  Copies RatingCopies(const std::string& grid);
  int RateCopies(const Copies& copies, RatingDetail* detail = nullptr);

  // The arithmetic of the rating, on its own.
  static int TrailWeight(char symbol);  // weight of one MethodTrail symbol
  // Weighted trail sum: position (from 1) x weight, over the trail, in 64 bits.
  static std::int64_t TrailSum(const std::string& trail);
  // total / divisor rounded to the nearest integer, a half to the even one; divisor > 0.
  static std::int64_t RoundHalfEven(std::int64_t total, std::int64_t divisor);
  static double RatingValue(std::int64_t a, std::int64_t b);  // (a x b) / 100, unrounded
  static int LevelIndexFor(double x);                         // the threshold table

 private:
  void LoadGrid(const std::string& grid);  // ResetEngine, then SetGiven per given
  // Making fresh and practice puzzles (fresh.cpp).
  static constexpr int kAcceptRatings = 24;     // ratings that must agree on a fresh puzzle's level
  static constexpr double kAcceptMargin = 0.2;  // ... each this share of x inside its level
  template <typename Thin>
  FreshPuzzle ThinFullGrids(Symmetry symmetry, int attempts, Thin&& thin);
  int EstimateLevel(const std::string& grid);
  bool IsMinimal(std::string grid);
  bool RatesAt(const std::string& puzzle, int target, RatingDetail& detail);
  static bool WellInside(const RatingDetail& detail, int target);
  bool SolvesByLogic(const std::string& grid);
  bool ThinToLevel(std::string& puzzle, const std::vector<std::vector<int>>& groups, int target,
                   RatingDetail& detail);
  bool ThinToMinimal(std::string& puzzle, const std::vector<std::vector<int>>& groups, int target,
                     RatingDetail& detail);
  bool ThinToNeed(std::string& puzzle, const std::vector<std::vector<int>>& groups, StepKind rung);
  // The rating of the copies copy(0) .. copy(kSamples - 1), each asked for just before its solve.
  template <typename CopyOf>
  int Rate(CopyOf&& copy, RatingDetail* detail);

  Engine& engine_;
  Random& random_;
  EngineHost* host_;
  std::array<std::vector<std::string>, kLevelCount> templates_;
  std::array<std::string, kLevelCount> level_names_;
};

}  // namespace norvane
