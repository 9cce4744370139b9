// SolveGrid: the ladder, the method trail, the solved test, guessing and the final report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

// Puzzles from the data files, picked for what their solve needs.
const std::string kHintsOnlyPuzzle = ReadPuzzles("qqwing_easy.txt")[0];         // trail "12"
const std::string kClaimingPuzzle = ReadPuzzles("qqwing_intermediate.txt")[0];  // trail "1232"
const std::string kGuessingPuzzle = ReadPuzzles("qqwing_expert.txt")[42];       // solved by a guess
const std::string kExhaustingPuzzle = ReadPuzzles("hard.txt")[0];               // guesses run out

int Count(const std::vector<std::string>& texts, const std::string& part) {
  int n = 0;
  for (const auto& t : texts)
    if (t.find(part) != std::string::npos) ++n;
  return n;
}

bool KeepsGivens(std::string_view puzzle, std::string_view grid) {
  for (int i = 0; i < 81; ++i)
    if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != grid[i]) return false;
  return true;
}

class SolveTest : public EngineTest {
 protected:
  // The guesses of the trace, as "cell:symbol".
  std::vector<std::string> Guesses() const {
    std::vector<std::string> guesses;
    for (const auto& s : Steps())
      if (s.rfind("Guessing ", 0) == 0)
        guesses.push_back(s.substr(s.find('[') + 1, 2) + ":" + s.substr(9, 1));
    return guesses;
  }
  // Every candidate of every open cell, cell by cell, as "cell:symbol".
  std::vector<std::string> GuessOrder() const {
    std::vector<std::string> order;
    for (int cell = 1; cell <= 81; ++cell) {
      const std::string c = engine.CandidateString(cell);
      if (c.size() < 2) continue;
      for (char s : c) order.push_back(engine.CellLabel(cell) + ":" + s);
    }
    return order;
  }
};

TEST_F(SolveTest, FullGridIsSolvedBySettlingTheGivens) {
  LoadPuzzle(kSolution);
  EXPECT_TRUE(engine.SolveGrid(false));
  EXPECT_EQ(engine.MethodTrail(), "1");
  EXPECT_FALSE(engine.GuessUsed());
  EXPECT_EQ(SettledGrid(), kSolution);
  EXPECT_EQ(engine.TechniqueNumber(), StepKind::kEnd);
  // Busy display, one yield per pass, busy display cleared.
  EXPECT_EQ(host.events, (Texts{"progress:Attempting to solve - Please wait|1|0", "yield", "yield",
                                "progress:|0|0", "yield"}));
  ASSERT_GE(host.traces.size(), 2u);
  EXPECT_EQ(host.traces[host.traces.size() - 2],
            "\r\nnumber of possible solution is 1\r\nLast status");
  EXPECT_TRUE(IsGridPicture(host.traces.back()));
  EXPECT_EQ(Count(host.traces, "Last status"), 1);
}

TEST_F(SolveTest, QuietSolveShowsNoBusyDisplay) {
  LoadPuzzle(kSolution);
  EXPECT_TRUE(engine.SolveGrid(true));
  EXPECT_EQ(host.events, (Texts{"yield"}));
}

TEST_F(SolveTest, MethodTrailListsTheTechniquesInOrderOfUse) {
  const std::pair<std::string, std::string> cases[] = {
      {kHintsOnlyPuzzle, "12"}, {kClaimingPuzzle, "1232"}, {kHintsOnlyPuzzle, "12"}};
  for (const auto& [puzzle, trail] : cases) {
    SCOPED_TRACE(puzzle);
    LoadPuzzle(puzzle);  // each solve starts from an empty trail
    EXPECT_TRUE(engine.SolveGrid(true));
    EXPECT_EQ(engine.MethodTrail(), trail);
    EXPECT_TRUE(IsValidSolution(SettledGrid()));
    EXPECT_TRUE(KeepsGivens(puzzle, SettledGrid()));
  }
}

TEST_F(SolveTest, HeadingsFollowTheTrail) {
  LoadPuzzle(kClaimingPuzzle);
  ASSERT_TRUE(engine.SolveGrid(true));
  std::string headings;
  for (const auto& t : host.traces)
    if (t.rfind("\r\nSolving using method ", 0) == 0) headings += t[23];
  // Only rungs that progress report here, so the headings name the same techniques as the trail.
  EXPECT_EQ(headings, "1232");
  EXPECT_EQ(Count(host.traces, "Last status"), 1);
}

TEST_F(SolveTest, BusyDisplayIsClearedAlsoWhenTheSolveFails) {
  LoadPuzzle(kExhaustingPuzzle);
  engine.SetGuessingAllowed(false);
  host.tracing = false;
  EXPECT_FALSE(engine.SolveGrid(false));
  ASSERT_GE(host.events.size(), 4u);
  EXPECT_EQ(host.events.front(), "progress:Attempting to solve - Please wait|1|0");
  EXPECT_EQ(host.events[host.events.size() - 2], "progress:|0|0");
  EXPECT_EQ(host.events.back(), "yield");
}

TEST_F(SolveTest, StalledLadderWithoutGuessingLeavesTheStalledState) {
  LoadPuzzle(kExhaustingPuzzle);
  engine.SetGuessingAllowed(false);
  EXPECT_FALSE(engine.SolveGrid(true));
  EXPECT_FALSE(engine.GuessUsed());
  EXPECT_TRUE(Guesses().empty());
  EXPECT_EQ(Steps().back(), "\r\nminimum possible solution is 1\r\nLast status");
  // No rung makes progress on what is left.
  host.tracing = false;
  const auto stalled = AllCandidates();
  const int score = engine.DifficultyScore();
  EXPECT_FALSE(engine.ApplyHiddenSingles() || engine.ApplyClaiming() || engine.ApplyPointing() ||
               engine.ApplyHiddenSubsets() || engine.ApplySquares() || engine.ApplyNakedPairs() ||
               engine.ApplyCellForcing());
  EXPECT_EQ(AllCandidates(), stalled);
  EXPECT_EQ(engine.DifficultyScore(), score);
}

class GuessesRunOutTest : public SolveTest, public ::testing::WithParamInterface<int> {};

// Two puzzles that no single guess solves; in the second the last open cell of the base is I9,
// so the last guess moves the guess cell past the end of the grid.
TEST_P(GuessesRunOutTest, LeaveTheGuessBase) {
  const std::string puzzle = ReadPuzzles("hard.txt")[GetParam()];
  // The base is where the ladder first stalls: the outcome of the same solve without guessing.
  LoadPuzzle(puzzle);
  engine.SetGuessingAllowed(false);
  host.tracing = false;
  ASSERT_FALSE(engine.SolveGrid(true));
  const auto base = AllCandidates();
  const int base_score = engine.DifficultyScore();
  const int base_to_go = engine.CellsToGo();
  const auto base_count = engine.SolutionCount();
  const auto order = GuessOrder();
  if (GetParam() == 1) {
    ASSERT_EQ(order.back().substr(0, 2), "I9");
  }

  LoadPuzzle(puzzle);
  engine.SetGuessingAllowed(true);
  host.tracing = true;
  ClearTrace();
  EXPECT_FALSE(engine.SolveGrid(true));
  EXPECT_TRUE(engine.GuessUsed());
  EXPECT_EQ(Guesses(), order);  // every candidate of every open cell, each from the base
  EXPECT_EQ(AllCandidates(), base);
  EXPECT_EQ(engine.DifficultyScore(), base_score);
  EXPECT_EQ(engine.CellsToGo(), base_to_go);
  EXPECT_EQ(engine.SolutionCount(), base_count);
  // The guessing heading leads guess reports only.
  EXPECT_GE(Count(host.traces, "\r\nSolving using guessing\r\nGuessing "), 1);
  EXPECT_EQ(Count(host.traces, "Solving using guessing"),
            Count(host.traces, "Solving using guessing\r\nGuessing "));
  EXPECT_EQ(Count(host.traces, "Last status"), 1);
  EXPECT_EQ(Steps().back(), "\r\nminimum possible solution is 1\r\nLast status");
}

INSTANTIATE_TEST_SUITE_P(HardPuzzles, GuessesRunOutTest, ::testing::Values(0, 1),
                         [](const auto& test_case) {
                           return "HardTxtLine" + std::to_string(test_case.param + 1);
                         });

TEST_F(SolveTest, GuessesFollowTheBaseCellByCellUntilOneSolves) {
  LoadPuzzle(kGuessingPuzzle);
  engine.SetGuessingAllowed(false);
  ASSERT_FALSE(engine.SolveGrid(true));
  const auto order = GuessOrder();

  LoadPuzzle(kGuessingPuzzle);
  engine.SetGuessingAllowed(true);
  ClearTrace();
  EXPECT_TRUE(engine.SolveGrid(true));
  EXPECT_TRUE(engine.GuessUsed());
  // Guessing notes nothing in the trail.
  EXPECT_EQ(engine.MethodTrail().find_first_not_of("12345678"), std::string::npos);
  const auto guesses = Guesses();
  ASSERT_GE(guesses.size(), 4u);  // this puzzle tries more than one cell's candidates
  ASSERT_LE(guesses.size(), order.size());
  EXPECT_EQ(guesses, std::vector<std::string>(order.begin(), order.begin() + guesses.size()));
  EXPECT_NE(guesses.front().substr(0, 2), guesses.back().substr(0, 2));
  EXPECT_TRUE(IsValidSolution(SettledGrid()));
  EXPECT_TRUE(KeepsGivens(kGuessingPuzzle, SettledGrid()));
  EXPECT_EQ(Steps().back(), "\r\nminimum possible solution is 1\r\nLast status");
}

TEST_F(SolveTest, SquareLeavesTwoSolutionsAndTheSmallerSymbolFirst) {
  // D6/D9/E6/E9 hold 1 3 / 3 1 in the solution: with them open either way round fits.
  std::string puzzle(kSolution);
  for (const char* label : {"D6", "D9", "E6", "E9"}) puzzle[Cell(label) - 1] = '0';
  LoadPuzzle(puzzle);
  EXPECT_TRUE(engine.SolveGrid(true));
  EXPECT_EQ(engine.SolutionCount(), 2);
  EXPECT_EQ(engine.MethodTrail(), "16");
  EXPECT_EQ(SettledGrid(), kSolution);
  EXPECT_EQ(Count(Steps(), "Found square from [D6] to [E9]"), 1);
  EXPECT_EQ(Steps().back(), "\r\nnumber of possible solution is 2\r\nLast status");

  LoadPuzzle(kSolution);  // each solve counts from 1 again
  EXPECT_TRUE(engine.SolveGrid(true));
  EXPECT_EQ(engine.SolutionCount(), 1);
}

struct SolvedCase {
  const char* name;
  const char* grid;
  bool solved;
};

void PrintTo(const SolvedCase& c, std::ostream* os) {
  *os << (c.solved ? "solved" : "not solved");
}

const SolvedCase kSolvedCases[] = {
    {"Solution",
     "534678912672195348198342567859761423426853791713924856961537284287419635"
     "345286179",
     true},
    {"CellWithTwoCandidates", "x", false},
    {"CellWithNoCandidate", "", false},
    // Every row is a permutation, but the columns repeat.
    {"ColumnsRepeat",
     "123456789123456789123456789123456789123456789123456789123456789123456789"
     "123456789",
     false},
    // Rows and columns are permutations, but the blocks repeat.
    {"BlocksRepeat",
     "123456789234567891345678912456789123567891234678912345789123456891234567"
     "912345678",
     false},
};

class IsSolvedTest : public EngineTest, public ::testing::WithParamInterface<SolvedCase> {};

TEST_P(IsSolvedTest, DemandsEveryUnitToHoldEverySymbolOnce) {
  const SolvedCase& c = GetParam();
  const std::string grid = c.grid;
  if (grid.size() == 81) {
    SetAllCells(grid);
  } else {
    SetAllCells(kSolution);
    Set("A1", grid == "x" ? "56" : "");  // A1 holds 5 in the solution
  }
  EXPECT_EQ(engine.IsSolved(), c.solved);
}

INSTANTIATE_TEST_SUITE_P(Grids, IsSolvedTest, ::testing::ValuesIn(kSolvedCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(EngineTest, IsSolvedRejectsACompleteGridThatChangesAGiven) {
  LoadPuzzle(std::string(kSolution).replace(0, 1, "6"));  // A1 holds 5 in the solution
  SetAllCells(kSolution);
  EXPECT_FALSE(engine.IsSolved());
}

TEST_F(SolveTest, PuzzleWithoutSolutionNeverReportsAGridThatDropsAGiven) {
  // No two givens conflict, yet no grid completes it: settling the givens alone fills every
  // cell, with the 1 of H5 and the 4 of H6 changing places.
  const std::string puzzle =
      "980700062354826970260190805648352719013968520592007683429683157805214306130579200";
  for (const bool guessing : {true, false}) {
    LoadPuzzle(puzzle);
    engine.SetGuessingAllowed(guessing);
    EXPECT_FALSE(engine.SolveGrid(true)) << guessing;
  }
}

TEST_F(EngineTest, IsSolvedRejectsAnEmptyCellInAnOtherwiseCompleteRow) {
  // Row A holds 2..9 and an empty cell; the other rows are complete.
  SetAllCells("023456789456789123789123456234567891567891234891234567345678912678912345912345678");
  Set("A1", "");
  EXPECT_FALSE(engine.IsSolved());
}

}  // namespace
}  // namespace norvane::testing
