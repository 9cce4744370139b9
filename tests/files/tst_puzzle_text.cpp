// Reading a puzzle from pasted text: the forms people exchange, and text that holds no puzzle.
#include <QtTest>

#include "../common/framed_puzzle.h"
#include "files/puzzle_text.h"

namespace {

using norvane::test::Framed;

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

// The puzzle as nine lines, each row's cells joined by separator, every line ended by end.
QString Rows(const QString& grid, const QString& separator, const QString& end = "\n") {
  QString text;
  for (int row = 0; row < 9; ++row) {
    QStringList cells;
    for (QChar c : grid.mid(row * 9, 9)) cells << c;
    text += cells.join(separator) + end;
  }
  return text;
}

QString Dotted(const QString& grid) {
  return QString(grid).replace(QLatin1Char('0'), QLatin1Char('.'));
}

}  // namespace

class TestPuzzleText : public QObject {
  Q_OBJECT

 private slots:
  void accepted_data();
  void accepted();
  void refused_data();
  void refused();
};

void TestPuzzleText::accepted_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("cells");
  QTest::newRow("one line") << kPuzzle << kPuzzle;
  QTest::newRow("one line, final LF") << kPuzzle + "\n" << kPuzzle;
  QTest::newRow("one line, final CR LF") << kPuzzle + "\r\n" << kPuzzle;
  QTest::newRow("one line, dots") << Dotted(kPuzzle) << kPuzzle;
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
  QTest::newRow("framed, blank lines between bands")
      << Framed(kPuzzle).replace(QStringLiteral("+\n|"), QStringLiteral("+\n\n|")) << kPuzzle;
  QTest::newRow("empty grid") << QString(81, QLatin1Char('.')) << QString(81, QLatin1Char('0'));
}

void TestPuzzleText::accepted() {
  QFETCH(QString, text);
  QFETCH(QString, cells);
  const norvane::PastedPuzzle read = norvane::ReadPastedPuzzle(text);
  QVERIFY2(read.ok, qPrintable(read.problem));
  QCOMPARE(read.cells, cells);
  QVERIFY(read.problem.isEmpty());
}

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
  QTest::newRow("a control character") << kPuzzle.left(80) + QChar(0x01)
                                       << "It holds the character U+0001, which is neither a "
                                          "digit nor a dot.";
  QTest::newRow("NUL") << kPuzzle.left(80) + QChar(0)
                       << "It holds the character U+0000, which is neither a digit nor a dot.";
  QTest::newRow("a character outside the BMP")
      << kPuzzle.left(80) + QString::fromUtf8("\xF0\x9F\x98\x80")
      << QString::fromUtf8("It holds \"\xF0\x9F\x98\x80\", which is neither a digit nor a dot.");
  QTest::newRow("one cell short") << kPuzzle.left(80) << "Its one line holds 80 cells, not 81.";
  QTest::newRow("one cell over") << kPuzzle + "1"
                                 << "Its one line holds 82 cells, not 81.";
  QTest::newRow("eight rows") << Rows(kPuzzle.left(72), "")
                              << "It holds 8 lines of cells, not 1 or 9.";
  QTest::newRow("ten rows") << Rows(kPuzzle, "") + "123456789"
                            << "It holds 10 lines of cells, not 1 or 9.";
  QTest::newRow("three lines of 27")
      << kPuzzle.left(27) + "\n" + kPuzzle.mid(27, 27) + "\n" + kPuzzle.mid(54)
      << "It holds 3 lines of cells, not 1 or 9.";
  QString shortRow = Rows(kPuzzle, "");
  shortRow.remove(30, 1);  // a cell of row 4
  QString moved = shortRow;
  moved.insert(0, QLatin1Char('1'));  // ... and one more in row 1: still 81 cells
  QTest::newRow("a short row") << shortRow << "Row 4 holds 8 cells, not 9.";
  QTest::newRow("81 cells, rows of 10 and 8") << moved << "Row 1 holds 10 cells, not 9.";
}

void TestPuzzleText::refused() {
  QFETCH(QString, text);
  QFETCH(QString, problem);
  const norvane::PastedPuzzle read = norvane::ReadPastedPuzzle(text);
  QVERIFY(!read.ok);
  QCOMPARE(read.problem, problem);
  QVERIFY(read.cells.isEmpty());
}

QTEST_APPLESS_MAIN(TestPuzzleText)
#include "tst_puzzle_text.moc"
