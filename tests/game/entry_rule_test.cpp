/*
 * Checks what becomes of a text typed into a cell: it is placed, refused because a unit already
 * shows the symbol, or clears the cell, and the focus moves on. One small grid serves these cases
 * and the lists of symbols still possible in a cell. The shared units and the symbols for each
 * block size are checked by themselves. Cells are numbered from 1 in the calls, while the grid's
 * string is indexed from 0, so cell 1 is grid[0].
 */
#include "game/entry_rule.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

// Row A holds 1 at A1 and 2 at A9, column 5 holds 3 at E5, the top-left block 4 at C3.
QString Grid() {
  // An index is nine times the row plus the column, both from 0: C3 is 2 * 9 + 2 = 20.
  QString grid(81, QLatin1Char('0'));
  grid[0] = QLatin1Char('1');   // A1
  grid[8] = QLatin1Char('2');   // A9
  grid[40] = QLatin1Char('3');  // E5
  grid[20] = QLatin1Char('4');  // C3
  return grid;
}

struct EntryCase {
  const char* name;
  int cell;
  const char* text;
  EntryVerdict verdict;
  char symbol;
  int nextFocus;
};

// gtest finds this by its name and the argument's namespace, and prints the case's name instead of
// its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class EntryRuleTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryRuleTest, GivesTheVerdict) {
  const EntryCase& c = GetParam();
  const EntryCheck check = CheckEntry(Grid(), c.cell, QString::fromLatin1(c.text), 3);
  EXPECT_EQ(check.verdict, c.verdict);
  EXPECT_EQ(check.symbol, QLatin1Char(c.symbol));
  EXPECT_EQ(check.nextFocus, c.nextFocus);
}

// Cell 11 is B2, which shares only the block with the 4 at C3. Cell 1 shows 1 itself, and its own
// symbol doesn't stand in the way of typing it again. The focus goes on by one even after a
// refusal, and from 81 back to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryRuleTest,
    ::testing::Values(EntryCase{"FreeSymbolStays", 2, "5", EntryVerdict::Placed, '5', 3},
                      EntryCase{"SymbolOfTheRow", 5, "2", EntryVerdict::Refused, '0', 6},
                      EntryCase{"SymbolOfTheColumn", 5, "3", EntryVerdict::Refused, '0', 6},
                      EntryCase{"SymbolOfTheBlock", 11, "4", EntryVerdict::Refused, '0', 12},
                      EntryCase{"OwnSymbolAgain", 1, "1", EntryVerdict::Placed, '1', 2},
                      EntryCase{"OtherSymbolOverOwn", 1, "7", EntryVerdict::Placed, '7', 2},
                      EntryCase{"ZeroWipes", 2, "0", EntryVerdict::Wiped, '0', 3},
                      EntryCase{"LetterWipes", 2, "a", EntryVerdict::Wiped, '0', 3},
                      EntryCase{"BlankWipes", 2, " ", EntryVerdict::Wiped, '0', 3},
                      EntryCase{"TwoCharactersWipe", 2, "56", EntryVerdict::Wiped, '0', 3},
                      EntryCase{"EmptyTextEmpties", 1, "", EntryVerdict::Emptied, '0', 2},
                      EntryCase{"LastCellMovesToTheFirst", 81, "9", EntryVerdict::Placed, '9', 1}),
    [](const ::testing::TestParamInfo<EntryCase>& c) { return std::string(c.param.name); });

TEST(PossibleSymbolsTest, LeavesOutWhatTheUnitsShowButNotTheCellsOwn) {
  EXPECT_EQ(PossibleSymbols(Grid(), 1, 3), QStringLiteral("1356789"));    // 2 row, 4 block
  EXPECT_EQ(PossibleSymbols(Grid(), 5, 3), QStringLiteral("456789"));     // 1, 2 row; 3 column
  EXPECT_EQ(PossibleSymbols(Grid(), 81, 3), QStringLiteral("13456789"));  // 2 column
}

TEST(PossibleSymbolsTest, NoneWhenTheUnitsShowEverySymbol) {
  QString grid(81, QLatin1Char('0'));
  const QString others = QStringLiteral("12345678");
  // The row takes 1 to 8 and B1 takes the 9, so nothing is left for A1, which is itself empty.
  for (int i = 0; i < 8; ++i) grid[i + 1] = others[i];  // A2 .. A9
  grid[9] = QLatin1Char('9');                           // B1, below A1
  EXPECT_EQ(PossibleSymbols(grid, 1, 3), QString());
}

TEST(SharesUnitTest, RowColumnOrBlock) {
  EXPECT_TRUE(SharesUnit(1, 9, 3));    // A1, A9: the row
  EXPECT_TRUE(SharesUnit(1, 73, 3));   // A1, I1: the column
  EXPECT_TRUE(SharesUnit(1, 21, 3));   // A1, C3: the block
  EXPECT_FALSE(SharesUnit(1, 41, 3));  // A1, E5
  EXPECT_FALSE(SharesUnit(3, 13, 3));  // A3, B4: neighbours across a block edge
}

TEST(SymbolAlphabetTest, FollowsTheBlockSize) {
  EXPECT_EQ(SymbolAlphabetFor(2), QStringLiteral("1234"));
  EXPECT_EQ(SymbolAlphabetFor(3), QStringLiteral("123456789"));
  // A block size of n gives n * n symbols, so after the nine digits seven letters make up sixteen.
  // 0 isn't among them, as it marks an empty cell.
  EXPECT_EQ(SymbolAlphabetFor(4), QStringLiteral("123456789ABCDEFG"));
}

}  // namespace
}  // namespace norvane
