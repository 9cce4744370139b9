// The kept game's text: the writer's layout, what the reader accepts and every kind of damage it
// refuses. Cases use a 4 x 4 grid (block size 2, symbols 1..4) so that each line reads at once.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>

#include "game/kept_game.h"

namespace norvane {
namespace {

//   row 1: 1 2 3 .      cell 4 empty in the program's ink
//   row 2: . . . .      cell 5 notes 3 and 4 (bits 2 and 3: c)
//   row 3: . . . .
//   row 4: . . . 4      givens: the 1 and the 2
//   reset: the 1, 2 and 3 (a hint entered the 3)
const QByteArray kText =
    "NorvaneGame 2\n"
    "symbols 1230000000000004\n"
    "inks BBBPBBBBBBBBBBBB\n"
    "notes 0 0 0 0 c 0 0 0 0 0 0 0 0 0 0 0\n"
    "givens 1200000000000000\n"
    "reset 1230000000000000\n"
    "level Level : 2\n"
    "elapsed 754000\n"
    "clock running\n"
    "hints 2\n"
    "checks 1\n"
    "solver player\n";

// The same game as the first version kept it: one grid for the givens and Reset, no clock,
// checks or solver.
const QByteArray kFirstVersionText =
    "NorvaneGame 1\n"
    "symbols 1230000000000004\n"
    "inks BBBPBBBBBBBBBBBB\n"
    "notes 0 0 0 0 c 0 0 0 0 0 0 0 0 0 0 0\n"
    "givens 1200000000000000\n"
    "level Level : 2\n"
    "elapsed 754000\n"
    "hints 2\n";

// The same game as kText, built in memory. The writer, reader and edge tests all lean on this
// pair, so a change to one must be made in the other, and in kFirstVersionText where it shares the
// line.
KeptGame KnownGame() {
  KeptGame game;
  // Sixteen cells make the 4 x 4 grid. The inks not set below stay as Empty leaves them, and kText
  // expects those to be black (B).
  game.state = PuzzleState::Empty(16);
  game.state.symbols = QStringLiteral("1230000000000004");
  // The arrays count from 0 and the cells from 1, so index 3 is cell 4, the P in the inks line.
  game.state.inks[3] = Ink::Program;
  // Bit d - 1 stands for digit d: 0xc is 4 + 8, bits 2 and 3, so digits 3 and 4 in cell 5.
  game.state.notes[4] = 0xc;
  game.state.givens = QStringLiteral("1200000000000000");
  game.state.reset = QStringLiteral("1230000000000000");
  game.state.level = QStringLiteral("Level : 2");
  // In order: milliseconds played, started, finished, hints, checks, solved by the program.
  // Started but not finished is what the text calls "clock running", and the last false is "solver
  // player".
  game.session = {754000, true, false, 2, 1, false};
  return game;
}

// kText with the line starting with key replaced by line ("" drops the line).
QByteArray WithLine(const QByteArray& key, const QByteArray& line) {
  // A key that matches no line gives kText back unchanged. The reader accepts that text, so a
  // mistyped key in a damage case makes the case fail instead of passing unnoticed.
  QByteArray text;
  for (const QByteArray& old : kText.split('\n')) {
    // kText ends with a line end, so split gives an empty last piece. Kept, it would add an empty
    // line, which is refused in itself, and every case built here would be refused for the wrong
    // reason.
    if (old.isEmpty()) continue;
    // The blank belongs to the match, so a key that is only the beginning of a longer one would
    // not be taken for it.
    if (old.startsWith(key + ' ')) {
      // The replacement may hold line ends of its own: "hints 2\nhints 2" puts two lines in place
      // of one, which is how repeated, unknown and misplaced lines are made.
      if (!line.isEmpty()) text += line + '\n';
    } else {
      text += old + '\n';
    }
  }
  return text;
}

TEST(KeptGameTest, WritesTheDocumentedLayout) {
  // Compared as whole texts, so the order of the lines, the blanks and the last line end count
  // too. Standard strings make a failure print readably.
  EXPECT_EQ(WriteKeptGame(KnownGame()).toStdString(), kText.toStdString());
}

// A first-version game comes back with its time running on, its givens as its reset point, and
// no checks; a solved one with its time frozen.
TEST(KeptGameTest, ReadsTheFirstVersion) {
  const std::optional<KeptGame> read = ReadKeptGame(kFirstVersionText, 2);
  ASSERT_TRUE(read.has_value());
  KeptGame expected = KnownGame();
  // The old text has no reset line, so the 3 that KnownGame has in its reset point is gone and
  // 1200000000000000 is expected for both grids.
  expected.state.reset = expected.state.givens;
  // Only the checks differ from KnownGame, 0 for 1, as the old text has no line for them. The
  // clock is expected to be running although no line says so.
  expected.session = {754000, true, false, 2, 0, false};
  EXPECT_EQ(*read, expected);

  QByteArray solved = kFirstVersionText;
  // A full and valid grid, rows 1234, 3412, 2143 and 4321, which keeps the givens 1 and 2 in their
  // cells.
  solved.replace("symbols 1230000000000004", "symbols 1234341221434321");
  solved.replace("inks BBBPBBBBBBBBBBBB", "inks BBBBBBBBBBBBBBBB");
  // Cell 5 now holds a 3, and a note in a filled cell is refused, so its notes must go or the text
  // would not be read at all.
  solved.replace("notes 0 0 0 0 c 0", "notes 0 0 0 0 0 0");
  const std::optional<KeptGame> finished = ReadKeptGame(solved, 2);
  ASSERT_TRUE(finished.has_value()) << solved.toStdString();
  // The first version has no clock line, so the reader can know this only from the grid. The
  // unsolved text above must come back unfinished.
  EXPECT_TRUE(finished->session.finished);
}

// The notes of a 9 x 9 grid hold digits 1 to 9: bit 9 (a tenth digit) is refused, bit 8 taken.
TEST(KeptGameTest, NotesStopAtTheAlphabetsLastDigit) {
  KeptGame game;
  game.state = PuzzleState::Empty(81);
  // 0x1ff sets bits 0 to 8, the digits 1 to 9, which is every note a cell of this grid can hold.
  game.state.notes[0] = 0x1ff;
  QByteArray text = WriteKeptGame(game);
  // The text must be accepted before it is damaged, so that the refusal below can come only from
  // the added bit.
  ASSERT_TRUE(ReadKeptGame(text, 3).has_value()) << text.toStdString();
  // 3ff is 1ff with bit 9 added. Notes are written in small hexadecimal letters without a prefix,
  // and if the pattern did not match, the text would stay valid and the last check would fail.
  text.replace("notes 1ff ", "notes 3ff ");
  EXPECT_FALSE(ReadKeptGame(text, 3).has_value()) << text.toStdString();
}

TEST(KeptGameTest, ReadsTheDocumentedLayout) {
  const std::optional<KeptGame> read = ReadKeptGame(kText, 2);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, KnownGame());
}

TEST(KeptGameTest, TakesTheKeysInAnyOrder) {
  QList<QByteArray> lines = kText.split('\n');
  // Drops the empty piece after the last line end, which the reversal would otherwise move up to
  // just below the magic line.
  lines.removeLast();
  // The reversal starts at the second line because the magic line must stay first; only the key
  // lines may move.
  std::reverse(lines.begin() + 1, lines.end());
  // join puts line ends only between the lines, so the last one is added back; a text without it
  // is refused.
  const std::optional<KeptGame> read = ReadKeptGame(lines.join('\n') + '\n', 2);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, KnownGame());
}

TEST(KeptGameTest, RefusesABlockSizeWithoutAnAlphabet) {
  // The round trips cover the sizes 2, 3 and 4; 0 and 5 lie just outside. kText is valid for size
  // 2, so the size alone causes the refusal.
  EXPECT_FALSE(ReadKeptGame(kText, 0).has_value());
  EXPECT_FALSE(ReadKeptGame(kText, 5).has_value());
  EXPECT_FALSE(ReadKeptGame(kText, 3).has_value());  // 16 cells are not a 9 x 9 grid
}

// Values at the edges of what is accepted, each read back as it was written.
struct EdgeCase {
  // Also becomes part of the test's name, so it must be unique in its list and hold only letters
  // and digits (GoogleTest takes no blanks or punctuation there).
  const char* name;
  // Applied to a fresh KnownGame, so a case states only what differs from it and no case affects
  // another.
  std::function<void(KeptGame&)> change;
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace as
// EdgeCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class KeptGameEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(KeptGameEdgeTest, IsAcceptedAndReadBack) {
  KeptGame game = KnownGame();
  GetParam().change(game);
  // Checks that writer and reader agree, not what the text looks like; WritesTheDocumentedLayout
  // fixes that.
  const std::optional<KeptGame> read = ReadKeptGame(WriteKeptGame(game), 2);
  ASSERT_TRUE(read.has_value()) << WriteKeptGame(game).toStdString();
  EXPECT_EQ(*read, game);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, KeptGameEdgeTest,
    ::testing::Values(
        EdgeCase{"EmptyLevel", [](KeptGame& g) { g.state.level.clear(); }},
        EdgeCase{"LongestLevel",
                 [](KeptGame& g) { g.state.level = QString(64, QLatin1Char('x')); }},
        EdgeCase{"LevelBeyondLatin1",
                 [](KeptGame& g) { g.state.level = QString::fromUtf8("Stufe : \u00e4 \u2713"); }},
        EdgeCase{"LevelWithBlanksAtTheEnds",
                 [](KeptGame& g) { g.state.level = QStringLiteral("  Level :  "); }},
        EdgeCase{"LongestTime", [](KeptGame& g) { g.session.elapsedMs = kKeptElapsedLimit; }},
        EdgeCase{"MostHints", [](KeptGame& g) { g.session.hints = kKeptHintsLimit; }},
        EdgeCase{"MostChecks", [](KeptGame& g) { g.session.checks = kKeptHintsLimit; }},
        EdgeCase{"ClockNotStarted",
                 [](KeptGame& g) { g.session = {0, false, false, 0, 0, false}; }},
        EdgeCase{"ClockStoppedBySolve",
                 [](KeptGame& g) { g.session = {61000, true, true, 0, 0, true}; }},
        EdgeCase{"ResetPointApartFromTheGivens",
                 [](KeptGame& g) { g.state.reset = QStringLiteral("1230000000000004"); }},
        EdgeCase{"NothingYet",
                 [](KeptGame& g) {
                   // Replaces the whole game, so the level and the session go back to their
                   // defaults as well as the grid.
                   g = {PuzzleState::Empty(16), {}};
                 }},
        EdgeCase{"EveryNoteInAnEmptyCell", [](KeptGame& g) { g.state.notes[15 - 1] = 0xf; }},
        // The user may overwrite a given: the givens stay what Reset returns to.
        EdgeCase{"GivenNotShown",
                 [](KeptGame& g) {
                   // Index 1 is cell 2, the given 2: the symbols become 1030000000000004 while the
                   // givens stay 1200000000000000.
                   g.state.symbols[1] = QLatin1Char('0');
                   // Matches what a wipe on the puzzle model leaves, an empty cell in the
                   // program's ink.
                   g.state.inks[1] = Ink::Program;
                 }},
        EdgeCase{"GivenInTheProgramsInk", [](KeptGame& g) { g.state.inks[0] = Ink::Program; }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Damaged input: each must be refused.
struct DamageCase {
  const char* name;
  // The complete bytes given to the reader. A byte array, because some cases hold a NUL or bytes
  // that are not valid UTF-8.
  QByteArray text;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class KeptGameDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(KeptGameDamageTest, IsRefused) {
  // Read with block size 2, for which the undamaged kText is accepted, so the damage is what gets
  // a case refused.
  EXPECT_FALSE(ReadKeptGame(GetParam().text, 2).has_value()) << GetParam().text.toStdString();
}

QByteArray Replaced(QByteArray text, const QByteArray& from, const QByteArray& to) {
  // Works on its own copy, so kText stays whole, and changes every occurrence: the CrLf case
  // relies on that to convert all the line ends. Unlike WithLine it matches anywhere in the text,
  // so the pattern must be specific enough.
  return text.replace(from, to);
}

// A new case should break one rule only, or it proves nothing about the rule it is named after.
// "1230010000000004" repeats the 1 in a block but in no row or column. Level length counts
// characters: 65 of U+00E4 are 130 bytes, yet one character too many. A literal with \0 needs its
// length given, here 15, or it ends at the NUL, and "\xe9" is split from the digits after it,
// which would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Damage, KeptGameDamageTest,
    ::testing::Values(
        // The whole text.
        DamageCase{"Empty", ""}, DamageCase{"OnlyTheMagicLine", "NorvaneGame 2\n"},
        DamageCase{"WrongMagic", Replaced(kText, "NorvaneGame", "NorvaneGam")},
        DamageCase{"WrongVersion", Replaced(kText, "NorvaneGame 2", "NorvaneGame 3")},
        DamageCase{"FirstVersionWithSecondVersionKeys",
                   Replaced(kText, "NorvaneGame 2", "NorvaneGame 1")},
        DamageCase{"MagicNotFirst", WithLine("hints", "hints 2\nNorvaneGame 2")},
        DamageCase{"NoLineEndAtTheEnd", kText.chopped(1)},
        DamageCase{"CrLfLineEnds", Replaced(kText, "\n", "\r\n")},
        DamageCase{"EmptyLine", kText + "\n"}, DamageCase{"TextAfterTheLastLine", kText + "x"},
        DamageCase{"OverTheSizeBound", kText + QByteArray(kKeptGameSizeLimit, ' ')},
        // Keys.
        DamageCase{"MissingKey", WithLine("hints", "")},
        DamageCase{"RepeatedKey", WithLine("hints", "hints 2\nhints 2")},
        DamageCase{"UnknownKey", WithLine("hints", "hints 2\ncolour 5")},
        DamageCase{"KeyInCapitals", Replaced(kText, "symbols", "Symbols")},
        DamageCase{"KeyWithoutBlank", WithLine("hints", "hints")},
        DamageCase{"TabForBlank", WithLine("hints", "hints\t2")},
        // Symbols and givens.
        DamageCase{"SymbolsShort", WithLine("symbols", "symbols 123000000000000")},
        DamageCase{"SymbolsLong", WithLine("symbols", "symbols 12300000000000040")},
        DamageCase{"SymbolOutsideTheAlphabet", WithLine("symbols", "symbols 1250000000000004")},
        DamageCase{"DotForEmpty", WithLine("symbols", "symbols 123.000000000004")},
        DamageCase{"BlankForEmpty", WithLine("symbols", "symbols 123 000000000004")},
        DamageCase{"Latin1Symbol", WithLine("symbols",
                                            "symbols 123\xe9"
                                            "000000000004")},
        DamageCase{"SymbolTwiceInARow", WithLine("symbols", "symbols 1231000000000004")},
        DamageCase{"SymbolTwiceInAColumn", WithLine("symbols", "symbols 1230000000001004")},
        DamageCase{"SymbolTwiceInABlock", WithLine("symbols", "symbols 1230010000000004")},
        DamageCase{"GivensShort", WithLine("givens", "givens 12")},
        DamageCase{"GivenTwiceInARow", WithLine("givens", "givens 1210000000000000")},
        DamageCase{"GivenOutsideTheAlphabet", WithLine("givens", "givens 1900000000000000")},
        DamageCase{"ResetLong", WithLine("reset", "reset 12300000000000000")},
        DamageCase{"ResetSymbolTwiceInABlock", WithLine("reset", "reset 1230100000000000")},
        // Inks.
        DamageCase{"InkUnknown", WithLine("inks", "inks BBBXBBBBBBBBBBBB")},
        DamageCase{"InkInSmallLetters", WithLine("inks", "inks bbbpbbbbbbbbbbbb")},
        DamageCase{"InksShort", WithLine("inks", "inks BBBPBBBBBBBBBBB")},
        // Notes.
        DamageCase{"NotesFew", WithLine("notes", "notes 0 0 0 0 c 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NotesMany", WithLine("notes", "notes 0 0 0 0 c 0 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteOutsideTheAlphabet",
                   WithLine("notes", "notes 0 0 0 0 1c 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteInAFilledCell", WithLine("notes", "notes 1 0 0 0 c 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteInCapitals", WithLine("notes", "notes 0 0 0 0 C 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteWithLeadingZero",
                   WithLine("notes", "notes 0 0 0 0 0c 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteWithPrefix", WithLine("notes", "notes 0 0 0 0 0xc 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NoteNegative", WithLine("notes", "notes 0 0 0 0 -1 0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NotesTwoBlanks", WithLine("notes", "notes 0 0 0 0 c  0 0 0 0 0 0 0 0 0 0 0")},
        DamageCase{"NotesCommas", WithLine("notes", "notes 0,0,0,0,c,0,0,0,0,0,0,0,0,0,0,0")},
        // Level.
        DamageCase{"LevelTooLong", WithLine("level", "level " + QByteArray(65, 'x'))},
        DamageCase{"LevelTooLongInCharacters",
                   WithLine("level", "level " + QString(65, QChar(0xe4)).toUtf8())},
        DamageCase{"LevelWithTab", WithLine("level", "level Level\t2")},
        DamageCase{"LevelWithNul", WithLine("level", QByteArray("level Level \0 2", 15))},
        DamageCase{"LevelWithDelete", WithLine("level", "level Level \x7f")},
        DamageCase{"LevelWithC1Control", WithLine("level", "level Level \xc2\x85")},
        DamageCase{"LevelNotUtf8", WithLine("level", "level Level \xff")},
        DamageCase{"LevelWithEncodedSurrogate", WithLine("level", "level \xed\xa0\x80")},
        DamageCase{"LevelMissingItsBlank", WithLine("level", "level")},
        // Time and hints.
        DamageCase{"ElapsedNegative", WithLine("elapsed", "elapsed -1")},
        DamageCase{"ElapsedWithPlus", WithLine("elapsed", "elapsed +5")},
        DamageCase{"ElapsedLeadingZero", WithLine("elapsed", "elapsed 0754000")},
        DamageCase{"ElapsedExponent", WithLine("elapsed", "elapsed 7e5")},
        DamageCase{"ElapsedEmpty", WithLine("elapsed", "elapsed ")},
        DamageCase{"ElapsedBlankAfter", WithLine("elapsed", "elapsed 754000 ")},
        DamageCase{"ElapsedOverAYear",
                   WithLine("elapsed", "elapsed " + QByteArray::number(kKeptElapsedLimit + 1))},
        DamageCase{"ElapsedOverflowing", WithLine("elapsed", "elapsed 99999999999999999999")},
        DamageCase{"HintsNegative", WithLine("hints", "hints -2")},
        DamageCase{"HintsTooMany",
                   WithLine("hints", "hints " + QByteArray::number(kKeptHintsLimit + 1))},
        DamageCase{"HintsNotANumber", WithLine("hints", "hints two")},
        DamageCase{"ChecksNegative", WithLine("checks", "checks -1")},
        DamageCase{"ClockUnknownWord", WithLine("clock", "clock paused")},
        DamageCase{"ClockInCapitals", WithLine("clock", "clock Running")},
        DamageCase{"SolverUnknownWord", WithLine("solver", "solver nobody")},
        DamageCase{"SolverEmpty", WithLine("solver", "solver ")}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace norvane
