// Every puzzle of the qqwing sets and the hard set (a sample of them in the sanitizer build): a
// solve reported as solved shows a valid solution that keeps the givens, with guessing and
// without.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "solver/grid_check.h"
#include "solver/sample.h"

namespace norvane {
namespace {

using testing::InSample;
using testing::IsValidSolution;
using testing::KeepsGivens;
using testing::ReadPuzzles;

// One run of the corpus test: a puzzle file, the guessing setting and how strict to be. Each run
// loads its puzzles one by one into a single engine, solves them and checks the settled grid. The
// hint test further down works without these cases: it solves each puzzle for its solution, then
// loads it again and compares the hint.
struct CorpusCase {
  const char* file;
  bool guessing;
  // When false, unfinished puzzles are accepted, but those reported as solved are still checked in
  // full.
  bool all_solved;  // every puzzle of the set is finished
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CorpusCase.
void PrintTo(const CorpusCase& c, std::ostream* os) {
  *os << c.file << (c.guessing ? " guessing" : " logic only");
}

class CorpusTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusTest, SolvedGridsAreValidSolutionsOfThePuzzle) {
  const CorpusCase& c = GetParam();
  const auto puzzles = ReadPuzzles(c.file);
  // With no puzzles the loop would check nothing and the test would pass.
  ASSERT_FALSE(puzzles.empty()) << c.file;
  Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(c.guessing);
  int unsolved = 0;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (!InSample(i, puzzles.size())) continue;
    const std::string& puzzle = puzzles[i];
    LoadGridString(engine, puzzle);
    const bool solved = engine.SolveGrid(true);
    EXPECT_EQ(solved, engine.IsSolved()) << puzzle;
    if (!solved) {
      ++unsolved;
      // Giving up is accepted only after a guess was tried where guessing is on, and without one
      // where it is off.
      EXPECT_EQ(engine.GuessUsed(), c.guessing) << puzzle;
      continue;
    }
    const std::string grid = SettledGrid(engine);
    EXPECT_TRUE(IsValidSolution(grid)) << puzzle << " -> " << grid;
    EXPECT_TRUE(KeepsGivens(puzzle, grid)) << puzzle << " -> " << grid;
  }
  if (c.all_solved) {
    EXPECT_EQ(unsolved, 0) << c.file;
  }
}

INSTANTIATE_TEST_SUITE_P(Qqwing, CorpusTest,
                         ::testing::Values(CorpusCase{"qqwing_simple.txt", false, true},
                                           CorpusCase{"qqwing_easy.txt", false, true},
                                           CorpusCase{"qqwing_intermediate.txt", false, true},
                                           CorpusCase{"qqwing_expert.txt", false, false},
                                           CorpusCase{"qqwing_expert.txt", true, true},
                                           CorpusCase{"hard.txt", true, false},
                                           CorpusCase{"hard.txt", false, false}),
                         [](const auto& test_case) {
                           // Test names may hold only letters, digits and underscores, so the
                           // extension goes. The suffix keeps two runs of one file apart:
                           // qqwing_expert_guessing and qqwing_expert_logic.
                           std::string name = test_case.param.file;
                           name = name.substr(0, name.find('.'));
                           return name + (test_case.param.guessing ? "_guessing" : "_logic");
                         });

}  // namespace
}  // namespace norvane

namespace norvane {
namespace {

// qqwing's puzzles have one solution, so every hint must name an empty cell and that cell's
// symbol in the solution.
TEST(CorpusHintTest, HintsAgreeWithTheOneSolution) {
  Engine engine;
  engine.InitGeometry();
  for (const char* file : {"qqwing_simple.txt", "qqwing_intermediate.txt", "qqwing_expert.txt"}) {
    int found = 0;
    const auto puzzles = ReadPuzzles(file);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      if (!InSample(i, puzzles.size())) continue;
      const std::string& puzzle = puzzles[i];
      LoadGridString(engine, puzzle);
      ASSERT_TRUE(engine.SolveGrid(true)) << puzzle;
      const std::string solution = SettledGrid(engine);
      // The solve has filled the grid, so the puzzle is loaded afresh for the hint to start from
      // its givens.
      LoadGridString(engine, puzzle);
      const std::string hint = engine.FindHint();
      // Having no hint is allowed for a single puzzle; the count after the loop demands at least
      // one per file.
      if (hint.empty()) continue;
      ++found;
      ASSERT_EQ(hint.size(), 4u) << puzzle;
      // Three characters of cell number, then the symbol: "0415" gives cell 41, looked up at index
      // 40, and symbol 5.
      const int cell = std::stoi(hint.substr(0, 3));
      ASSERT_GE(cell, 1);
      ASSERT_LE(cell, 81);
      EXPECT_EQ(puzzle[cell - 1], '0') << puzzle << " hint " << hint;
      EXPECT_EQ(hint[3], solution[cell - 1]) << puzzle << " hint " << hint;
      EXPECT_TRUE(engine.GuessingAllowed());
    }
    EXPECT_GT(found, 0) << file;
  }
}

}  // namespace
}  // namespace norvane
