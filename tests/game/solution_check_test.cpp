// The check against the solution: the engine's solve, what it says of the number of solutions,
// the backtracking count where the solve leaves the question open, and the cells marked wrong.
// The count of solutions is the oracle of the property test over the puzzle sets; a solution
// is checked against the rules on its own.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "engine/solution_count.h"
#include "game/solution_check.h"
#include "solver/grid_check.h"

namespace norvane {
namespace {

using Status = SolutionCheck::Status;

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");

QString With(QString grid, const std::vector<std::pair<int, char>>& cells) {
  for (const auto& [k, symbol] : cells) grid[k - 1] = QLatin1Char(symbol);
  return grid;
}

QString Q(const std::string& grid) {
  return QString::fromStdString(grid);
}

class SolutionCheckTest : public ::testing::Test {
 protected:
  SolutionCheckTest() { engine.InitGeometry(); }
  SolutionCheck Check(const QString& puzzle, const QString& shown) {
    return CheckAgainstSolution(engine, puzzle, shown);
  }
  Engine engine;
};

TEST_F(SolutionCheckTest, FindsTheWrongEntriesOfAUniquePuzzle) {
  // 3 and 12 are wrong (the solution has 4 and 2 there), 4 and 7 right.
  const QString shown = With(kPuzzle, {{12, '4'}, {4, '6'}, {3, '1'}, {7, '9'}});
  const SolutionCheck check = Check(kPuzzle, shown);
  EXPECT_EQ(check.status, Status::Unique);
  EXPECT_EQ(check.solution, kSolution);
  EXPECT_EQ(check.wrongCells, (std::vector<int>{3, 12}));
}

TEST_F(SolutionCheckTest, ARightPartialGridHasNoWrongCell) {
  for (const QString& shown :
       {kPuzzle, With(kPuzzle, {{4, '6'}, {7, '9'}, {81, '9'}}), kSolution}) {
    const SolutionCheck check = Check(kPuzzle, shown);
    EXPECT_EQ(check.status, Status::Unique);
    EXPECT_EQ(check.solution, kSolution);
    EXPECT_TRUE(check.wrongCells.empty()) << shown.toStdString();
  }
}

TEST_F(SolutionCheckTest, AUniquePuzzleSolvedByAGuess) {
  const QString puzzle = Q(testing::ReadPuzzles("qqwing_expert.txt")[42]);
  const SolutionCheck check = Check(puzzle, puzzle);
  EXPECT_TRUE(engine.GuessUsed());  // the engine's count after a guess proves nothing alone
  EXPECT_EQ(check.status, Status::Unique);
  EXPECT_EQ(check.solution, Q(SettledGrid(engine)));  // the grid the engine's guess solved
}

struct StatusCase {
  const char* name;
  QString puzzle;
  Status status;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}

class SolutionStatusTest : public SolutionCheckTest,
                           public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SolutionStatusTest, SaysWhatIsKnown) {
  const StatusCase& c = GetParam();
  const SolutionCheck check = Check(c.puzzle, c.puzzle);
  EXPECT_EQ(check.status, c.status);
  EXPECT_TRUE(check.solution.isEmpty());  // only a unique solution is given
  EXPECT_TRUE(check.wrongCells.empty());
}

// Row 1 lacks only a 9, which cell 9 cannot take: cell 18, in its column and block, holds it.
const QString kNoNineForCell9 = With(
    QString(81, QLatin1Char('0')),
    {{1, '1'}, {2, '2'}, {3, '3'}, {4, '4'}, {5, '5'}, {6, '6'}, {7, '7'}, {8, '8'}, {18, '9'}});
// D6, D9, E6 and E9 hold 1 3 / 3 1: emptied, they fit either way round (the engine's square).
const QString kSquareEmptied = With(kSolution, {{33, '0'}, {36, '0'}, {42, '0'}, {45, '0'}});

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionStatusTest,
    ::testing::Values(StatusCase{"ContradictoryByLogic", kNoNineForCell9, Status::NoSolution},
                      StatusCase{"ClashingGivens", With(kPuzzle, {{3, '5'}}), Status::NoSolution},
                      StatusCase{"SquareEmptied", kSquareEmptied, Status::Several},
                      StatusCase{"FourGivensTaken",
                                 With(kPuzzle, {{1, '0'}, {2, '0'}, {5, '0'}, {10, '0'}}),
                                 Status::Several},
                      StatusCase{"EmptyGrid", QString(81, QLatin1Char('0')), Status::Several}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// hard.txt's first puzzle: no single guess solves it, so the engine's solve fails, yet the count
// finds its one solution (in about 12,000 steps): the check marks the wrong entries against it.
TEST_F(SolutionCheckTest, AUniquePuzzleTheEngineCannotSolveIsCheckedAgainstTheCountsSolution) {
  const std::string puzzle = testing::ReadPuzzles("hard.txt")[0];
  engine.SetGuessingAllowed(true);
  LoadGridString(engine, puzzle);
  ASSERT_FALSE(engine.SolveGrid(true));

  const std::size_t a = puzzle.find('0');
  const std::size_t b = puzzle.find('0', a + 1);
  const SolutionCheck right = Check(Q(puzzle), Q(puzzle));
  ASSERT_EQ(right.status, Status::Unique);
  const std::string solution = right.solution.toStdString();
  EXPECT_TRUE(testing::IsValidSolution(solution) && testing::KeepsGivens(puzzle, solution))
      << solution;
  EXPECT_TRUE(right.wrongCells.empty());

  std::string shown = puzzle;
  shown[a] = solution[a];                     // right
  shown[b] = solution[b] == '9' ? '1' : '9';  // wrong
  const SolutionCheck check = Check(Q(puzzle), Q(shown));
  EXPECT_EQ(check.status, Status::Unique);
  EXPECT_EQ(check.solution, right.solution);
  EXPECT_EQ(check.wrongCells, std::vector<int>{static_cast<int>(b) + 1});
}

// The check gives up only when the count runs out of steps before it is decided: one step short
// of what the count needs, and not with exactly that many.
TEST_F(SolutionCheckTest, GivesUpOnlyWhenTheCountRunsOutOfSteps) {
  const std::string puzzle = testing::ReadPuzzles("hard.txt")[0];
  const long needed = CountSolutions(puzzle, 3, 2).steps;
  const SolutionCheck cut = CheckAgainstSolution(engine, Q(puzzle), Q(puzzle), needed - 1);
  EXPECT_EQ(cut.status, Status::GaveUp);
  EXPECT_TRUE(cut.solution.isEmpty());
  EXPECT_TRUE(cut.wrongCells.empty());
  const SolutionCheck enough = CheckAgainstSolution(engine, Q(puzzle), Q(puzzle), needed);
  EXPECT_EQ(enough.status, Status::Unique);
  EXPECT_LT(needed, kSolutionCountBudget);  // the check's own budget decides this puzzle
}

TEST_F(SolutionCheckTest, TheSquareIsTheEnginesOwnCount) {
  Check(kSquareEmptied, kSquareEmptied);
  EXPECT_EQ(engine.SolutionCount(), 2);
  EXPECT_FALSE(engine.GuessUsed());
}

// Counts the hooks the engine calls.
class CountingHost : public EngineHost {
 public:
  void Yield() override { ++yields; }
  void ShowProgress(std::string_view, bool, int) override { ++progress; }
  int yields = 0;
  int progress = 0;
};

TEST_F(SolutionCheckTest, LeavesTheHostAndTheGuessingSettingAsTheyWere) {
  CountingHost host;
  engine.SetHost(&host);
  for (const bool guessing : {false, true}) {
    engine.SetGuessingAllowed(guessing);
    host.yields = 0;
    EXPECT_EQ(Check(kPuzzle, kPuzzle).status, Status::Unique);
    EXPECT_EQ(engine.GuessingAllowed(), guessing);
    EXPECT_GT(host.yields, 0);    // the host stayed in place through the solve
    EXPECT_EQ(host.progress, 0);  // a quiet solve: no busy display
  }
  host.yields = 0;
  engine.SolveGrid(true);
  EXPECT_GT(host.yields, 0);  // and still is afterwards
  engine.SetHost(nullptr);
}

// Every puzzle of a sample of the sets, and variants with fewer givens or a wrong given, against
// the count: none -> NoSolution, one -> Unique with that solution (whether the engine's solve
// finds it or not), several -> Several.
TEST_F(SolutionCheckTest, AgreesWithTheCountOverThePuzzleSets) {
  std::vector<std::string> puzzles = testing::ReadPuzzles("hard.txt");
  for (const char* file : {"qqwing_simple.txt", "qqwing_intermediate.txt", "qqwing_expert.txt"}) {
    const std::vector<std::string> set = testing::ReadPuzzles(file);
    for (std::size_t i = 0; i < set.size(); i += 97) puzzles.push_back(set[i]);
  }
  int seen[4] = {};
  int engineFailed = 0;  // unique puzzles the engine's solve fails on
  for (const std::string& base : puzzles) {
    const std::size_t first = base.find_first_not_of('0');
    const std::size_t second = base.find_first_not_of('0', first + 1);
    std::string fewer = base, wrong = base;
    fewer[first] = fewer[second] = '0';
    const std::size_t open = base.find('0');
    wrong[open] = base[open] == '9' ? '1' : '9';  // may clash, may not: both are fine here
    for (const std::string& puzzle : {base, fewer, wrong}) {
      const int count = CountSolutions(puzzle, 3, 2).found;
      const SolutionCheck check = Check(Q(puzzle), Q(puzzle));
      ++seen[static_cast<int>(check.status)];
      if (count == 0) {
        EXPECT_EQ(check.status, Status::NoSolution) << puzzle;
      } else if (count >= 2) {
        EXPECT_EQ(check.status, Status::Several) << puzzle;
      } else {
        EXPECT_EQ(check.status, Status::Unique) << puzzle;
        const std::string solution = check.solution.toStdString();
        EXPECT_TRUE(testing::IsValidSolution(solution) && testing::KeepsGivens(puzzle, solution))
            << puzzle;
        engine.SetGuessingAllowed(true);
        LoadGridString(engine, puzzle);
        if (!engine.SolveGrid(true)) ++engineFailed;
      }
    }
  }
  // The sample reaches every outcome of a decided count, and unique puzzles the engine fails on.
  EXPECT_GT(seen[static_cast<int>(Status::Unique)], 0);
  EXPECT_GT(seen[static_cast<int>(Status::NoSolution)], 0);
  EXPECT_GT(seen[static_cast<int>(Status::Several)], 0);
  EXPECT_EQ(seen[static_cast<int>(Status::GaveUp)], 0);
  EXPECT_GT(engineFailed, 0);
}

}  // namespace
}  // namespace norvane
