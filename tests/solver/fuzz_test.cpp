// Random and contradictory grids: every operation ends, never reads or writes out of bounds (the
// sanitizer build runs a sample of them too) and never calls a wrong grid solved.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/grid_string.h"
#include "solver/grid_check.h"
#include "solver/sample.h"

namespace norvane {
namespace {

using testing::InSample;
using testing::IsValidSolution;
using testing::KeepsGivens;

// A grid with each cell given with probability density, symbols drawn at random (so most such
// grids contradict themselves).
std::string RandomGrid(std::mt19937& rng, double density) {
  // Each cell takes one draw from coin, and a second from symbol only when it becomes a given.
  // Changing the number or order of draws therefore changes every later grid of the same seed.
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
  // Row r starts at offset r * 3 + r / 3, taken modulo 9: 0, 3, 6, 1, 4, 7, 2, 5, 8. Rows of one
  // band are shifted by three, so blocks hold nine different symbols too. For r = 4, c = 5 the sum
  // is 12 + 1 + 5 = 18, which gives '1'. Blanking may leave more than one solution.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (coin(rng) < keep) grid[r * 9 + c] = static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
  return grid;
}

void CheckSolve(Engine& engine, const std::string& puzzle, bool guessing) {
  LoadGridString(engine, puzzle);
  engine.SetGuessingAllowed(guessing);
  const bool solved = engine.SolveGrid(true);
  // Checked before the early return, so a failed solve must leave the puzzle string unchanged as
  // well. The solution is read through SettledGrid instead.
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
  // FindHint must leave guessing as it was set and hint mode off, even when it finds nothing.
  EXPECT_TRUE(engine.GuessingAllowed());
  EXPECT_FALSE(engine.HintMode());
  if (hint.empty()) return;
  // The assertions end this helper before substr, hint[3] or puzzle[cell - 1] could reach past a
  // string. The first three characters are the cell from 1, the fourth its symbol: cell 41 is
  // puzzle[40].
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
  constexpr int kGrids = 300;
  for (int i = 0; i < kGrids; ++i) {
    // Runs from 0.15 to 0.69 in ten steps, about 12 to 56 givens a grid.
    const double density = 0.15 + 0.6 * (i % 10) / 10.0;
    const std::string puzzle = RandomGrid(rng, density);
    // The skip comes after the draw, so grid i is the same in every build, whatever the sample.
    if (!InSample(i, kGrids)) continue;
    CheckSolve(engine, puzzle, i % 2 == 0);
    CheckHint(engine, puzzle);
  }
}

TEST(FuzzTest, ValidPuzzlesWithManyBlanksEnd) {
  std::mt19937 rng(7);
  Engine engine;
  engine.InitGeometry();
  for (int i = 0; i < 40; ++i) {
    // The share kept grows from 0.25 to 1.03. From i = 38 it exceeds 1, so the last two grids are
    // complete, and CheckHint then accepts only an empty hint.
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
    // The solve fails either way, but a guess must be reported exactly when guessing was allowed.
    EXPECT_EQ(engine.GuessUsed(), guessing);
  }
  LoadGridString(engine, empty);
  EXPECT_EQ(engine.FindHint(), "");
}

// Every technique on arbitrary candidate sets, including cells with none left: a technique only
// ever takes candidates away, says whether it took any, and leaves nothing on the singles stack.
TEST(FuzzTest, TechniquesOnArbitraryCandidates) {
  std::mt19937 rng(99);
  // Nine bits, one for each symbol; 0 is a cell with no candidate left.
  std::uniform_int_distribution<int> mask(0, 511);
  Engine engine;
  engine.InitGeometry();
  constexpr int kGrids = 400;
  for (int i = 0; i < kGrids; ++i) {
    // 82 entries let the cell number 1..81 be the index; entry 0 stays unused.
    std::vector<Mask> before(82, 0);
    for (int cell = 1; cell <= 81; ++cell) before[cell] = static_cast<Mask>(mask(rng));
    if (!InSample(i, kGrids)) continue;
    engine.ResetEngine();
    for (int cell = 1; cell <= 81; ++cell) engine.SetCandidates(cell, before[cell]);
    bool changed = false;
    switch (i % 7) {
      case 0:
        changed = engine.ApplyHiddenSingles();
        break;
      case 1:
        changed = engine.ApplyClaiming();
        break;
      case 2:
        changed = engine.ApplyPointing();
        break;
      case 3:
        changed = engine.ApplyHiddenSubsets();
        break;
      case 4:
        changed = engine.ApplySquares();
        break;
      case 5:
        changed = engine.ApplyNakedPairs();
        break;
      default:
        changed = engine.ApplyCellForcing();
        break;
    }
    bool differs = false;
    for (int cell = 1; cell <= 81; ++cell) {
      const Mask after = engine.Candidates(cell);
      // The bits in after that before lacks must be none: before 101 and after 011 would leave
      // 010, an added candidate.
      EXPECT_EQ(after & ~before[cell], 0) << "technique " << i % 7 << " grid " << i << " added "
                                          << "candidates to cell " << cell;
      differs = differs || after != before[cell];
    }
    EXPECT_EQ(changed, differs) << "technique " << i % 7 << " grid " << i;
    EXPECT_EQ(engine.StackCount(), 0);
  }
}

}  // namespace
}  // namespace norvane
