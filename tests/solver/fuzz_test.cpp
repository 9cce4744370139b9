// Random and contradictory grids: every operation ends, never reads or writes out of bounds (the
// sanitizer build runs this too) and never calls a wrong grid solved.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/grid_string.h"
#include "solver/grid_check.h"

namespace norvane {
namespace {

using testing::IsValidSolution;
using testing::KeepsGivens;

// A grid with each cell given with probability density, symbols drawn at random (so most such
// grids contradict themselves).
std::string RandomGrid(std::mt19937& rng, double density) {
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  std::uniform_int_distribution<int> symbol(1, 9);
  std::string grid(81, '0');
  for (char& ch : grid)
    if (coin(rng) < density) ch = static_cast<char>('0' + symbol(rng));
  return grid;
}

// A valid puzzle: a shifted-pattern solution with cells blanked at random.
std::string RandomValidPuzzle(std::mt19937& rng, double keep) {
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  std::string grid(81, '0');
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (coin(rng) < keep) grid[r * 9 + c] = static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
  return grid;
}

void CheckSolve(Engine& engine, const std::string& puzzle, bool guessing) {
  LoadGridString(engine, puzzle);
  engine.SetGuessingAllowed(guessing);
  const bool solved = engine.SolveGrid(true);
  EXPECT_EQ(engine.GetGridString(), puzzle);
  if (!solved) return;
  const std::string grid = SettledGrid(engine);
  EXPECT_TRUE(IsValidSolution(grid)) << puzzle << " -> " << grid;
  EXPECT_TRUE(KeepsGivens(puzzle, grid)) << puzzle << " -> " << grid;
}

void CheckHint(Engine& engine, const std::string& puzzle) {
  LoadGridString(engine, puzzle);
  engine.SetGuessingAllowed(true);
  const std::string hint = engine.FindHint();
  EXPECT_TRUE(engine.GuessingAllowed());
  EXPECT_FALSE(engine.HintMode());
  if (hint.empty()) return;
  ASSERT_EQ(hint.size(), 4u) << puzzle;
  const int cell = std::stoi(hint.substr(0, 3));
  ASSERT_GE(cell, 1) << puzzle;
  ASSERT_LE(cell, 81) << puzzle;
  EXPECT_EQ(puzzle[cell - 1], '0') << "hint on a given: " << puzzle << " " << hint;
  EXPECT_GE(hint[3], '1');
  EXPECT_LE(hint[3], '9');
}

TEST(FuzzTest, RandomGridsEndWithoutFalseSolutions) {
  std::mt19937 rng(20261215);
  Engine engine;
  engine.InitGeometry();
  for (int i = 0; i < 300; ++i) {
    const double density = 0.15 + 0.6 * (i % 10) / 10.0;
    const std::string puzzle = RandomGrid(rng, density);
    CheckSolve(engine, puzzle, i % 2 == 0);
    CheckHint(engine, puzzle);
  }
}

TEST(FuzzTest, ValidPuzzlesWithManyBlanksEnd) {
  std::mt19937 rng(7);
  Engine engine;
  engine.InitGeometry();
  for (int i = 0; i < 40; ++i) {
    const std::string puzzle = RandomValidPuzzle(rng, 0.25 + 0.02 * i);
    CheckSolve(engine, puzzle, true);
    CheckSolve(engine, puzzle, false);
    CheckHint(engine, puzzle);
  }
}

TEST(FuzzTest, EmptyGridEndsUnsolved) {
  Engine engine;
  engine.InitGeometry();
  const std::string empty(81, '0');
  for (const bool guessing : {false, true}) {
    LoadGridString(engine, empty);
    engine.SetGuessingAllowed(guessing);
    EXPECT_FALSE(engine.SolveGrid(true));
    EXPECT_EQ(engine.GuessUsed(), guessing);
  }
  LoadGridString(engine, empty);
  EXPECT_EQ(engine.FindHint(), "");
}

// Every technique on arbitrary candidate sets, including cells with none left.
TEST(FuzzTest, TechniquesOnArbitraryCandidates) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> mask(0, 511);
  Engine engine;
  engine.InitGeometry();
  for (int i = 0; i < 400; ++i) {
    engine.ResetEngine();
    for (int cell = 1; cell <= 81; ++cell) engine.SetCandidates(cell, static_cast<Mask>(mask(rng)));
    switch (i % 7) {
      case 0:
        engine.ApplyHiddenSingles();
        break;
      case 1:
        engine.ApplyClaiming();
        break;
      case 2:
        engine.ApplyPointing();
        break;
      case 3:
        engine.ApplyHiddenSubsets();
        break;
      case 4:
        engine.ApplySquares();
        break;
      case 5:
        engine.ApplyNakedPairs();
        break;
      default:
        engine.ApplyCellForcing();
        break;
    }
    for (int cell = 1; cell <= 81; ++cell) ASSERT_LE(engine.Candidates(cell), 511) << cell;
    EXPECT_EQ(engine.StackCount(), 0);
  }
}

}  // namespace
}  // namespace norvane
