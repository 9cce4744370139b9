// The backtracking count of solutions (engine/solution_count.h and its QString form): known
// counts, the limit, the step budget to the step, the first solution it gives, and agreement
// with the engine's solve where the technique ladder alone proves a puzzle unique.
#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "game/solution_count.h"

namespace norvane {
namespace {

const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Whether solution fills every cell of a grid of block size b so that each row, column and
// block holds every symbol once, and keeps every filled cell of grid.
bool Solves(const std::string& solution, const std::string& grid, int b) {
  const int n = b * b;
  if (static_cast<int>(solution.size()) != n * n) return false;
  for (int i = 0; i < n * n; ++i)
    if (grid[i] != '0' && grid[i] != solution[i]) return false;
  for (int u = 0; u < n; ++u) {
    std::set<char> row, column, block;
    for (int p = 0; p < n; ++p) {
      row.insert(solution[u * n + p]);
      column.insert(solution[p * n + u]);
      block.insert(solution[(u / b * b + p / b) * n + u % b * b + p % b]);
    }
    if (row.size() != std::size_t(n) || column.size() != std::size_t(n) ||
        block.size() != std::size_t(n))
      return false;
  }
  return true;
}

std::string Changed(std::string grid, int k, char symbol) {
  grid[k - 1] = symbol;
  return grid;
}

struct CountCase {
  const char* name;
  std::string grid;
  int blockSize;
  int limit;
  long budget;
  int found;
  bool finished;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class SolutionCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(SolutionCountTest, CountsAndGivesTheFirstSolutionFound) {
  const CountCase& c = GetParam();
  const SolutionCount count = CountSolutions(c.grid, c.blockSize, c.limit, c.budget);
  EXPECT_EQ(count.found, c.found);
  EXPECT_EQ(count.finished, c.finished);
  EXPECT_LE(count.steps, c.budget);
  if (c.found == 0) {
    EXPECT_EQ(count.first, "");
  } else {
    EXPECT_TRUE(Solves(count.first, c.grid, c.blockSize)) << count.first;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolutionCountTest,
    ::testing::Values(
        CountCase{"UniquePuzzle", kPuzzle, 3, 2, 1000000, 1, true},
        CountCase{"EmptyGridStopsAtTheLimit", std::string(81, '0'), 3, 2, 1000000, 2, true},
        CountCase{"ClashingGivens", Changed(kPuzzle, 3, '5'), 3, 2, 1000000, 0, true},
        CountCase{"OneGivenTooMany", Changed(kPuzzle, 3, '1'), 3, 2, 1000000, 0, true},
        CountCase{"EveryFourByFourGrid", std::string(16, '0'), 2, 1000, 1000000, 288, true},
        CountCase{"OneByOne", "0", 1, 5, 100, 1, true},
        CountCase{"OutOfBudget", std::string(81, '0'), 3, 2, 10, 0, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Emptying a cell of a puzzle with one solution: a second solution exists exactly when one has
// another symbol there, which HasSolutionWithout finds and the count up to two confirms.
TEST(SolutionCountTest, ASolutionWithoutASymbolAgreesWithTheCount) {
  for (int cell = 1; cell <= 81; ++cell) {
    if (kPuzzle[cell - 1] == '0') continue;
    std::string fewer = kPuzzle;
    fewer[cell - 1] = '0';
    const bool second = CountSolutions(fewer, 3, 2).found == 2;
    EXPECT_EQ(norvane::HasSolutionWithout(fewer, 3, cell, kPuzzle[cell - 1]), second) << cell;
  }
  // With the symbol kept out of an empty cell of a grid that has no other: none.
  std::string open = kSolution;
  open[40] = '0';
  EXPECT_FALSE(norvane::HasSolutionWithout(open, 3, 41, kSolution[40]));
  EXPECT_TRUE(norvane::HasSolutionWithout(open, 3, 41, '0'));  // nothing kept out
}

TEST(SolutionCountTest, TheUniqueSolutionIsTheFirst) {
  EXPECT_EQ(CountSolutions(kPuzzle, 3, 2).first, kSolution);
  EXPECT_EQ(CountSolutions(kSolution, 3, 2).first, kSolution);
}

// The first solution does not depend on how many the count goes on to look for.
TEST(SolutionCountTest, TheFirstSolutionDoesNotDependOnTheLimit) {
  const std::string open = std::string(27, '0') + kSolution.substr(27);
  const std::string grid = Changed(Changed(open, 80, '0'), 81, '0');
  for (const std::string& g : {std::string(81, '0'), grid}) {
    EXPECT_EQ(CountSolutions(g, 3, 1).first, CountSolutions(g, 3, 1000).first) << g;
  }
}

// A budget of exactly the steps an unlimited count takes finishes it; one step less does not.
TEST(SolutionCountTest, TheBudgetIsCountedToTheStep) {
  for (const std::string& grid : {kPuzzle, testing::ReadPuzzles("hard.txt")[0]}) {
    const SolutionCount whole = CountSolutions(grid, 3, 2);
    ASSERT_TRUE(whole.finished);
    ASSERT_GT(whole.steps, 1);
    const SolutionCount exact = CountSolutions(grid, 3, 2, whole.steps);
    EXPECT_TRUE(exact.finished);
    EXPECT_EQ(exact.found, whole.found);
    EXPECT_EQ(exact.first, whole.first);
    const SolutionCount cut = CountSolutions(grid, 3, 2, whole.steps - 1);
    EXPECT_FALSE(cut.finished);
    EXPECT_EQ(cut.steps, whole.steps - 1);
  }
}

// The QString form reads one character a cell: a character beyond Latin-1 is an empty cell and
// moves no other cell.
TEST(SolutionCountTest, TheQStringFormReadsOneCharacterACell) {
  QString wide = QString::fromStdString(kPuzzle);
  wide[0] = QChar(0x20AC);  // the euro sign where A1 holds 5
  const SolutionCount fromWide = CountSolutions(wide, 3, 2, kUnlimitedSteps);
  const SolutionCount fromEmpty = CountSolutions(Changed(kPuzzle, 1, '0'), 3, 2);
  EXPECT_EQ(fromWide.found, fromEmpty.found);
  EXPECT_EQ(fromWide.first, fromEmpty.first);
  EXPECT_EQ(fromWide.steps, fromEmpty.steps);
}

// Where the engine's ladder solves a puzzle without a guess and with no square, the puzzle has
// that one solution: the count must say so and give the same grid. Variants with two givens
// fewer must still be solved by the first solution the count gives.
TEST(SolutionCountAgreementTest, WithTheEnginesSolve) {
  Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(false);
  int proved = 0;
  for (const char* file : {"hard.txt", "qqwing_simple.txt", "qqwing_expert.txt"}) {
    const std::vector<std::string> puzzles = testing::ReadPuzzles(file);
    for (std::size_t i = 0; i < puzzles.size(); i += 50) {
      const std::string& puzzle = puzzles[i];
      const SolutionCount count = CountSolutions(puzzle, 3, 2);
      ASSERT_TRUE(count.finished) << puzzle;
      LoadGridString(engine, puzzle);
      if (engine.SolveGrid(true) && engine.SolutionCount() == 1) {
        ++proved;
        EXPECT_EQ(count.found, 1) << puzzle;
        EXPECT_EQ(count.first, SettledGrid(engine)) << puzzle;
      }
      std::string fewer = puzzle;
      for (std::size_t k = 0, taken = 0; k < fewer.size() && taken < 2; ++k) {
        if (fewer[k] != '0') fewer[k] = '0', ++taken;
      }
      const SolutionCount more = CountSolutions(fewer, 3, 2);
      EXPECT_GE(more.found, 1) << fewer;
      EXPECT_TRUE(Solves(more.first, fewer, 3)) << fewer;
    }
  }
  EXPECT_GT(proved, 0);
}

}  // namespace
}  // namespace norvane
