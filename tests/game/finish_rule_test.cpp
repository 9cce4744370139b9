/*
 * Checks that a grid counts as solved only when it is full, correct and still shows its givens, by
 * spoiling one known solution in a different way for each case.
 */
#include "game/finish_rule.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

PuzzleState Shown(const QString& symbols, const QString& givens) {
  PuzzleState state = PuzzleState::Empty(81);
  state.symbols = symbols;
  state.givens = givens;
  return state;
}

TEST(IsSolvedGrid, OnlyAFullCorrectGridWithItsGivensCounts) {
  QString oneEmpty = kSolution;
  // E5 isn't a given of the puzzle, so the empty cell alone has to decide.
  oneEmpty[40] = QLatin1Char('0');
  QString lastEmpty = kSolution;
  lastEmpty[80] = QLatin1Char('0');
  QString firstEmpty = kSolution;
  firstEmpty[0] = QLatin1Char('0');
  QString swappedRow = kSolution;  // rows still hold every symbol; columns no longer do
  // The first column now has 3 at both ends. The block keeps its symbols too, since both cells lie
  // in it. The case goes without givens, because the puzzle's own 5 and 3 stand in these cells and
  // would reject the grid first.
  std::swap(swappedRow[0], swappedRow[1]);
  QString otherGivens = kPuzzle;
  // The solution has 4 there.
  otherGivens[2] = QLatin1Char('1');  // a given the grid does not show
  const struct {
    const char* name;
    QString symbols;
    QString givens;
    bool solved;
  } cases[] = {
      {"solved", kSolution, kPuzzle, true},
      {"solved, typed without givens", kSolution, QString(81, QLatin1Char('0')), true},
      {"one cell empty", oneEmpty, kPuzzle, false},
      {"only the last cell empty", lastEmpty, kPuzzle, false},
      {"only the first cell empty, typed", firstEmpty, QString(81, QLatin1Char('0')), false},
      {"a symbol twice in columns", swappedRow, QString(81, QLatin1Char('0')), false},
      {"a given overwritten", kSolution, otherGivens, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSolvedGrid(Shown(c.symbols, c.givens), 3), c.solved) << c.name;
  }
}

}  // namespace
}  // namespace norvane
