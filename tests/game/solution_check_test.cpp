// The check against the solution: the engine's solve, what it says of the number of solutions,
// and the cells marked wrong. An engine-free solution counter (the template tools') is the
// oracle of the property test over the puzzle sets.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "game/solution_check.h"
#include "template_checks.h"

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
  std::string solution;
  ASSERT_TRUE(templates::SolveOnce(puzzle.toStdString(), solution));
  const SolutionCheck check = Check(puzzle, puzzle);
  EXPECT_TRUE(engine.GuessUsed());  // the engine's count after a guess proves nothing alone
  EXPECT_EQ(check.status, Status::Unique);
  EXPECT_EQ(check.solution, Q(solution));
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
    ::testing::Values(
        StatusCase{"ContradictoryByLogic", kNoNineForCell9, Status::NoSolution},
        StatusCase{"ClashingGivens", With(kPuzzle, {{3, '5'}}), Status::NoSolution},
        StatusCase{"SquareEmptied", kSquareEmptied, Status::Several},
        StatusCase{"FourGivensTaken", With(kPuzzle, {{1, '0'}, {2, '0'}, {5, '0'}, {10, '0'}}),
                   Status::Several},
        StatusCase{"EmptyGrid", QString(81, QLatin1Char('0')), Status::Several},
        // No single guess solves it; it has one solution, which the engine does not find.
        StatusCase{"GuessesRunOut", Q(testing::ReadPuzzles("hard.txt")[0]), Status::GaveUp}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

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
// the independent count: none -> NoSolution, one -> Unique with that solution (or GaveUp where
// the engine's solve fails), several -> Several.
TEST_F(SolutionCheckTest, AgreesWithAnIndependentCountOverThePuzzleSets) {
  std::vector<std::string> puzzles = testing::ReadPuzzles("hard.txt");
  for (const char* file : {"qqwing_simple.txt", "qqwing_intermediate.txt", "qqwing_expert.txt"}) {
    const std::vector<std::string> set = testing::ReadPuzzles(file);
    for (std::size_t i = 0; i < set.size(); i += 97) puzzles.push_back(set[i]);
  }
  int seen[4] = {};
  for (const std::string& base : puzzles) {
    const std::size_t first = base.find_first_not_of('0');
    const std::size_t second = base.find_first_not_of('0', first + 1);
    std::string fewer = base, wrong = base;
    fewer[first] = fewer[second] = '0';
    const std::size_t open = base.find('0');
    wrong[open] = base[open] == '9' ? '1' : '9';  // may clash, may not: both are fine here
    for (const std::string& puzzle : {base, fewer, wrong}) {
      const int count = templates::CountSolutions(puzzle, 2);
      const SolutionCheck check = Check(Q(puzzle), Q(puzzle));
      ++seen[static_cast<int>(check.status)];
      if (count == 0) {
        EXPECT_EQ(check.status, Status::NoSolution) << puzzle;
      } else if (count >= 2) {
        EXPECT_EQ(check.status, Status::Several) << puzzle;
      } else if (check.status == Status::Unique) {
        std::string solution;
        ASSERT_TRUE(templates::SolveOnce(puzzle, solution));
        EXPECT_EQ(check.solution, Q(solution)) << puzzle;
      } else {
        EXPECT_EQ(check.status, Status::GaveUp) << puzzle;
        engine.SetGuessingAllowed(true);
        LoadGridString(engine, puzzle);
        EXPECT_FALSE(engine.SolveGrid(true)) << puzzle;  // only where the engine gives up
      }
    }
  }
  // The sample reaches every outcome.
  for (const int n : seen) EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace norvane
