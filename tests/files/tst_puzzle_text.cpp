// Reading a puzzle from pasted text: the forms people exchange, text that holds no puzzle, and
// the properties the reading keeps over a seeded set of generated texts.
#include <QtTest>
#include <random>

#include "../common/framed_puzzle.h"
#include "../common/paste_properties.h"
#include "files/puzzle_text.h"

namespace {

using norvane::test::Framed;

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

// The puzzle as nine lines, each row's cells joined by separator, every line ended by end.
QString Rows(const QString& grid, const QString& separator, const QString& end = "\n") {
  QString text;
  // Always writes nine line ends. A shorter grid gives empty lines at the end, as mid() returns
  // nothing past its end.
  for (int row = 0; row < 9; ++row) {
    QStringList cells;
    for (QChar c : grid.mid(row * 9, 9)) cells << c;
    text += cells.join(separator) + end;
  }
  return text;
}

QString Dotted(const QString& grid) {
  // replace() works in place, so it is given a copy and the caller's grid keeps its zeros.
  return QString(grid).replace(QLatin1Char('0'), QLatin1Char('.'));
}

// In a QString the mark is the single character U+FEFF, not the three bytes it takes in a UTF-8
// file.
const QChar kByteOrderMark(QChar::ByteOrderMark);

// A random grid string: each cell "0" .. "9", about half of them empty.
QString RandomGrid(std::mt19937& random) {
  QString grid;
  // The digits are drawn cell by cell without regard to Sudoku rules, so a row may repeat one;
  // these texts are about layout only.
  for (int k = 0; k < 81; ++k)
    grid += QLatin1Char(random() % 2 == 0 ? '0' : static_cast<char>('1' + random() % 9));
  return grid;
}

// The grid in one of the layouts people paste, chosen by random.
QString RandomLayout(const QString& grid, std::mt19937& random) {
  // Drawn even for the layouts that do not use it. All texts come from one random sequence, so
  // adding or removing a draw here changes every text after it.
  const QString end = random() % 2 == 0 ? QStringLiteral("\n") : QStringLiteral("\r\n");
  switch (random() % 6) {
    case 0:
      return grid;
    case 1:
      return Dotted(grid) + end;
    case 2:
      return Rows(grid, "", end);
    case 3:
      return Rows(Dotted(grid), " ", end);
    case 4:
      return Framed(grid);
    default:
      return grid + end + QStringLiteral("Solution:") + end + grid + end;
  }
}

// text with a few characters put in, taken out or replaced at random places, the characters
// drawn from those the reading treats in a special way and a few it refuses.
QString Edited(QString text, std::mt19937& random) {
  // The last item is one character outside the BMP but two QChars. Since edits draw single QChars,
  // they can put in half of a surrogate pair, which the reading has to cope with.
  static const QString kAlphabet = QStringLiteral("0123456789.|-+ \t\r\nx_") + kByteOrderMark +
                                   QChar(0x00A0) + QString::fromUtf8("\xF0\x9F\x98\x80");
  // Zero to three edits, so about a quarter of the texts stay as laid out. The check for an empty
  // text guards the remainder below from a division by zero.
  const int edits = static_cast<int>(random() % 4);
  for (int n = 0; n < edits && !text.isEmpty(); ++n) {
    const qsizetype at = static_cast<qsizetype>(random() % text.size());
    const QChar c = kAlphabet[random() % kAlphabet.size()];
    switch (random() % 3) {
      case 0:
        text.insert(at, c);
        break;
      case 1:
        text.remove(at, 1);
        break;
      default:
        text[at] = c;
        break;
    }
  }
  return text;
}

// Texts near the forms the reading accepts, so that accepted and refused texts both come up:
// a random grid in a random layout, sometimes behind a byte-order mark, sometimes padded past
// the length limit, then a few random edits.
QString GeneratedText(std::mt19937& random) {
  QString text = RandomLayout(RandomGrid(random), random);
  if (random() % 8 == 0) text.prepend(kByteOrderMark);
  // The text already holds a grid of 81 cells, so the padding always takes it past the limit, and
  // the three edits at most cannot bring it back under.
  if (random() % 50 == 0) text.append(QString(norvane::kPastedTextLimit, QLatin1Char(' ')));
  return Edited(text, random);
}

}  // namespace

class TestPuzzleText : public QObject {
  Q_OBJECT

 private slots:
  void accepted_data();
  void accepted();
  void refused_data();
  void refused();
  void generatedTextsKeepTheProperties();
};

void TestPuzzleText::accepted_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("cells");
  QTest::newRow("one line") << kPuzzle << kPuzzle;
  QTest::newRow("one line, final LF") << kPuzzle + "\n" << kPuzzle;
  QTest::newRow("one line, final CR LF") << kPuzzle + "\r\n" << kPuzzle;
  QTest::newRow("one line, dots") << Dotted(kPuzzle) << kPuzzle;
  // The first 40 cells have dots for empty ones and the other 41 keep zeros; both must come out as
  // "0".
  QTest::newRow("one line, dots and zeros mixed")
      << Dotted(kPuzzle.left(40)) + kPuzzle.mid(40) << kPuzzle;
  QTest::newRow("one line, blanks around and between")
      << "  " + kPuzzle.left(27) + " \t " + kPuzzle.mid(27) + "  \n\n"
      << kPuzzle;
  QTest::newRow("nine lines of nine") << Rows(kPuzzle, "") << kPuzzle;
  QTest::newRow("nine lines, no final line end") << Rows(kPuzzle, "").chopped(1) << kPuzzle;
  QTest::newRow("nine lines, blanks between (file layout)")
      << Rows(kPuzzle, " ", "\r\n") << kPuzzle;
  QTest::newRow("nine lines, CR only") << Rows(kPuzzle, "", "\r") << kPuzzle;
  QTest::newRow("nine lines, dots") << Rows(Dotted(kPuzzle), "") << kPuzzle;
  QTest::newRow("framed") << Framed(kPuzzle) << kPuzzle;
  // Puts an empty line after each frame line that is followed by cells; empty lines must not count
  // as rows.
  QTest::newRow("framed, blank lines between bands")
      << Framed(kPuzzle).replace(QStringLiteral("+\n|"), QStringLiteral("+\n\n|")) << kPuzzle;
  QTest::newRow("empty grid") << QString(81, QLatin1Char('.')) << QString(81, QLatin1Char('0'));
  // A first line of exactly 81 cells is the whole puzzle and what follows is not looked at. With
  // 80 or 82 cells this does not apply, as the rows in refused_data() show.
  QTest::newRow("a line of 81, then other lines") << kPuzzle + "\n" + Rows(kPuzzle, " ") << kPuzzle;
  QTest::newRow("a line of 81, then text") << kPuzzle + "\r\nSolution:\r\nhard, 5 stars\r\n"
                                           << kPuzzle;
  QTest::newRow("a frame line, a line of 81, then text")
      << "+----+\n| " + Dotted(kPuzzle) + " |\n+----+\nfrom a forum" << kPuzzle;
  QTest::newRow("byte-order mark, one line") << kByteOrderMark + kPuzzle << kPuzzle;
  QTest::newRow("byte-order mark, nine lines")
      << kByteOrderMark + Rows(kPuzzle, " ", "\r\n") << kPuzzle;
  // More than long enough on its own; cutting it to the limit in the next row gives exactly 8192
  // characters, the longest text that is accepted.
  const QString longest = Framed(kPuzzle) + QString(norvane::kPastedTextLimit, QLatin1Char(' '));
  QTest::newRow("padded with blanks to the length limit")
      << longest.left(norvane::kPastedTextLimit) << kPuzzle;
}

void TestPuzzleText::accepted() {
  QFETCH(QString, text);
  QFETCH(QString, cells);
  const norvane::PastedPuzzle read = norvane::ReadPastedPuzzle(text);
  QVERIFY2(read.ok, qPrintable(read.problem));
  QCOMPARE(read.cells, cells);
  QVERIFY(read.problem.isEmpty());
}

// The messages are compared word for word, so a change of wording in the reader needs the same
// change here.
void TestPuzzleText::refused_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("problem");
  QTest::newRow("nothing") << QString() << "It holds no cells.";
  QTest::newRow("only blanks and frame") << " \n+---+\n | \n"
                                         << "It holds no cells.";
  QTest::newRow("a word") << "hello"
                          << "It holds \"h\", which is neither a digit nor a dot.";
  QTest::newRow("letter in the grid") << kPuzzle.left(80) + "x"
                                      << "It holds \"x\", which is neither a digit nor a dot.";
  QTest::newRow("other placeholder") << QString(kPuzzle).replace(QLatin1Char('0'), QLatin1Char('_'))
                                     << "It holds \"_\", which is neither a digit nor a dot.";
  // A character that cannot be shown is named by its code point instead of being quoted.
  QTest::newRow("a control character") << kPuzzle.left(80) + QChar(0x01)
                                       << "It holds the character U+0001, which is neither a "
                                          "digit nor a dot.";
  // The text is read by its length, so a NUL is one more refused character and does not end it
  // after 80 cells.
  QTest::newRow("NUL") << kPuzzle.left(80) + QChar(0)
                       << "It holds the character U+0000, which is neither a digit nor a dot.";
  // The two halves of the surrogate pair must be quoted together as one character, not as a broken
  // half.
  QTest::newRow("a character outside the BMP")
      << kPuzzle.left(80) + QString::fromUtf8("\xF0\x9F\x98\x80")
      << QString::fromUtf8("It holds \"\xF0\x9F\x98\x80\", which is neither a digit nor a dot.");
  QTest::newRow("one cell short") << kPuzzle.left(80) << "Its one line holds 80 cells, not 81.";
  QTest::newRow("one cell over") << kPuzzle + "1"
                                 << "Its one line holds 82 cells, not 81.";
  // 72 cells fill eight rows, and Rows() adds a ninth, empty line. The message says 8, so lines
  // without cells are not counted.
  QTest::newRow("eight rows") << Rows(kPuzzle.left(72), "")
                              << "It holds 8 lines of cells, not 1 or 9.";
  QTest::newRow("ten rows") << Rows(kPuzzle, "") + "123456789"
                            << "It holds 10 lines of cells, not 1 or 9.";
  QTest::newRow("three lines of 27")
      << kPuzzle.left(27) + "\n" + kPuzzle.mid(27, 27) + "\n" + kPuzzle.mid(54)
      << "It holds 3 lines of cells, not 1 or 9.";
  // Each row takes 10 characters here, 9 cells and the line end, so index 30 is the first cell of
  // row 4.
  QString shortRow = Rows(kPuzzle, "");
  shortRow.remove(30, 1);  // a cell of row 4
  QString moved = shortRow;
  // Rows 1 and 4 now hold 10 and 8 cells. The total of 81 is right, so each row must be counted,
  // and the first wrong one is reported.
  moved.insert(0, QLatin1Char('1'));  // ... and one more in row 1: still 81 cells
  QTest::newRow("a short row") << shortRow << "Row 4 holds 8 cells, not 9.";
  QTest::newRow("81 cells, rows of 10 and 8") << moved << "Row 1 holds 10 cells, not 9.";
  QTest::newRow("a letter in the line of 81")
      << kPuzzle.left(80) + "x\n" + kPuzzle
      << "It holds \"x\", which is neither a digit nor a dot.";
  QTest::newRow("a line of 80, then more lines")
      << kPuzzle.left(80) + "\n" + kPuzzle << "It holds 2 lines of cells, not 1 or 9.";
  QTest::newRow("a line of 82, then more lines")
      << kPuzzle + "1\n" + kPuzzle << "It holds 2 lines of cells, not 1 or 9.";
  QTest::newRow("byte-order mark not at the start")
      << kPuzzle.left(40) + kByteOrderMark + kPuzzle.mid(40)
      << "It holds the character U+FEFF, which is neither a digit nor a dot.";
  // Just one mark is dropped at the start; the second is an ordinary character and is refused.
  QTest::newRow("two byte-order marks") << QString(2, kByteOrderMark) + kPuzzle
                                        << "It holds the character U+FEFF, which is neither a "
                                           "digit nor a dot.";
  // 81 cells and 8192 - 80 = 8112 blanks make 8193 characters. Together with the padded row in
  // accepted_data() this fixes the limit from both sides.
  QTest::newRow("one character over the length limit")
      << kPuzzle + QString(norvane::kPastedTextLimit - 80, QLatin1Char(' '))
      << "It is too long to be a puzzle: 8193 characters, more than 8192.";
  // The length comes before any look at the cells; otherwise the message would be about one line
  // with too many of them.
  QTest::newRow("a million digits") << QString(1'000'000, QLatin1Char('1'))
                                    << "It is too long to be a puzzle: 1000000 characters, more "
                                       "than 8192.";
}

void TestPuzzleText::refused() {
  QFETCH(QString, text);
  QFETCH(QString, problem);
  const norvane::PastedPuzzle read = norvane::ReadPastedPuzzle(text);
  QVERIFY(!read.ok);
  QCOMPARE(read.problem, problem);
  QVERIFY(read.cells.isEmpty());
}

// The properties of paste_properties.h over texts generated from a fixed seed; a failure names
// the text's number and the text.
void TestPuzzleText::generatedTextsKeepTheProperties() {
  // std::mt19937 gives the same numbers on every platform for the same seed, so a text number from
  // a failure leads to the same text on the next run.
  std::mt19937 random(20261215);
  int accepted = 0;
  for (int n = 0; n < 4000; ++n) {
    const QString text = GeneratedText(random);
    // The second draw gives the property check a random value of its own for each text, also from
    // the fixed sequence.
    const QString broken = norvane::test::BrokenPasteProperty(text, random());
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("text %1 \"%2\": %3").arg(n).arg(text.left(400), broken)));
    if (norvane::ReadPastedPuzzle(text).ok) ++accepted;
  }
  // The properties of accepted texts were tried as well as those of refused ones.
  QVERIFY2(accepted > 400 && accepted < 3600, qPrintable(QString::number(accepted)));
}

QTEST_APPLESS_MAIN(TestPuzzleText)
#include "tst_puzzle_text.moc"
