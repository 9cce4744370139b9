// The backtracking count of solutions: known counts, the limit, the budget, and agreement with
// the template tools' counter (a separate implementation) over a sample of the puzzle sets.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "common/puzzle_files.h"
#include "game/solution_count.h"
#include "template_checks.h"

namespace norvane {
namespace {

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

struct CountCase {
  const char* name;
  QString grid;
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

TEST_P(SolutionCountTest, Counts) {
  const CountCase& c = GetParam();
  const SolutionCount count = CountSolutions(c.grid, c.blockSize, c.limit, c.budget);
  EXPECT_EQ(count.found, c.found);
  EXPECT_EQ(count.finished, c.finished);
}

QString Changed(QString grid, int k, char symbol) {
  grid[k - 1] = QLatin1Char(symbol);
  return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolutionCountTest,
    ::testing::Values(CountCase{"UniquePuzzle", kPuzzle, 3, 2, 1000000, 1, true},
                      CountCase{"EmptyGridStopsAtTheLimit", QString(81, QLatin1Char('0')), 3, 2,
                                1000000, 2, true},
                      CountCase{"ClashingGivens", Changed(kPuzzle, 3, '5'), 3, 2, 1000000, 0, true},
                      CountCase{"OneGivenTooMany", Changed(kPuzzle, 3, '1'), 3, 2, 1000000, 0,
                                true},
                      CountCase{"EveryFourByFourGrid", QString(16, QLatin1Char('0')), 2, 1000,
                                1000000, 288, true},
                      CountCase{"OneByOne", QStringLiteral("0"), 1, 5, 100, 1, true},
                      CountCase{"OutOfBudget", QString(81, QLatin1Char('0')), 3, 2, 10, 0, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SolutionCountAgreementTest, WithTheTemplateToolsCounter) {
  for (const char* file : {"hard.txt", "qqwing_simple.txt", "qqwing_expert.txt"}) {
    const std::vector<std::string> puzzles = testing::ReadPuzzles(file);
    for (std::size_t i = 0; i < puzzles.size(); i += 50) {
      std::string fewer = puzzles[i];
      for (std::size_t k = 0, taken = 0; k < fewer.size() && taken < 3; ++k) {
        if (fewer[k] != '0') fewer[k] = '0', ++taken;
      }
      for (const std::string& grid : {puzzles[i], fewer}) {
        const SolutionCount count = CountSolutions(QString::fromStdString(grid), 3, 2, 10000000);
        EXPECT_TRUE(count.finished) << grid;
        EXPECT_EQ(count.found, templates::CountSolutions(grid, 2)) << grid;
      }
    }
  }
}

}  // namespace
}  // namespace norvane
