// The puzzle as text through the real window: Copy puzzle and Paste puzzle from the Edit menu
// and their keys, next to the usual copy and paste inside a cell.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "files/open_save_dialog.h"
#include "ui/commands_fixture.h"

using norvane::BoxIcon;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

const QString kEmptyGrid(81, QLatin1Char('0'));

// The grid as nine lines; with framed set, in the frame puzzle sites print, dots for empty cells.
QString NineLines(const QString& grid, bool framed) {
  const QString rule = QStringLiteral("------+-------+------\n");
  QString text;
  for (int row = 0; row < 9; ++row) {
    QStringList cells;
    for (int column = 0; column < 9; ++column) {
      const QChar c = grid[row * 9 + column];
      cells << (framed && c == QLatin1Char('0') ? QStringLiteral(".") : QString(c));
      if (framed && (column == 2 || column == 5)) cells << QStringLiteral("|");
    }
    text += cells.join(framed ? QStringLiteral(" ") : QString()) + QLatin1Char('\n');
    if (framed && (row == 2 || row == 5)) text += rule;
  }
  return text;
}

// kPuzzle with a second 5 in row 1 (cell 9): the entry check drops it.
QString WithClash() {
  QString grid = kPuzzle;
  grid[8] = QLatin1Char('5');
  return grid;
}

}  // namespace

class TestCopyPaste : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() {
    norvane::SetFileDialogResponder({});
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void copyPuzzlePutsOneLine_data();
  void copyPuzzlePutsOneLine();
  void pastePuzzleFillsAndRates_data();
  void pastePuzzleFillsAndRates();
  void pasteFillsTheGridAsOpenDoes();
  void pasteRefusesWhatIsNoPuzzle_data();
  void pasteRefusesWhatIsNoPuzzle();
  void pasteWaitsForARunningSolve();
  void copyAndPasteInACellKeepTheirMeaning();
  void pasteTakesAFirstLineOfAGrid_data();
  void pasteTakesAFirstLineOfAGrid();
  void openDropsAByteOrderMark_data();
  void openDropsAByteOrderMark();
  void hugePasteIsRefusedUnread();

 private:
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

void TestCopyPaste::copyPuzzlePutsOneLine_data() {
  QTest::addColumn<QString>("grid");
  QTest::newRow("puzzle") << kPuzzle;
  QTest::newRow("empty grid") << kEmptyGrid;
  QTest::newRow("full grid") << kSolution;
}

void TestCopyPaste::copyPuzzlePutsOneLine() {
  QFETCH(QString, grid);
  Enter(grid);
  SetClipboard(QStringLiteral("old text"));
  Cell(40)->setFocus();
  Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), grid);
  QCOMPARE(Shown(), grid);
  QCOMPARE(Item("mnuCopyPuzzle")->text(), QStringLiteral("Copy puzzle"));
}

void TestCopyPaste::pastePuzzleFillsAndRates_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("one line") << kPuzzle;
  QTest::newRow("one line with dots")
      << QString(kPuzzle).replace(QLatin1Char('0'), QLatin1Char('.')) + "\r\n";
  QTest::newRow("nine lines of nine") << NineLines(kPuzzle, false);
  QTest::newRow("nine framed lines") << NineLines(kPuzzle, true);
  QTest::newRow("the program's 9-line file layout")
      << NineLines(kPuzzle, false).replace(QRegularExpression("(\\d)(?=\\d)"), "\\1 ");
}

// The puzzle stands in the grid in black, rated, as one undo step; the cell that had the focus
// loses nothing to the paste keys.
void TestCopyPaste::pastePuzzleFillsAndRates() {
  QFETCH(QString, text);
  Enter(kSolution);
  Window().Puzzle().SetLevel(QStringLiteral("Level : 6"));
  SetClipboard(text);
  Cell(5)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Shown(), kPuzzle);
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != QLatin1Char('0')) QCOMPARE(Cell(k)->TextColour(), 0u);
  }
  QVERIFY2(QRegularExpression("^Level : [1-7]$").match(Level()).hasMatch(), qPrintable(Level()));
  QVERIFY(Boxes().platform.isEmpty());
  QCOMPARE(Window().Puzzle().StepCount(), 1);
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo Paste puzzle"));
  QCOMPARE(QGuiApplication::clipboard()->text(), text);  // the paste leaves the clipboard as is
}

// The same puzzle pasted and opened from a file: the same cells, colours and level, the clashing
// given dropped silently both times.
void TestCopyPaste::pasteFillsTheGridAsOpenDoes() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("clash.sud"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(WithClash().toLatin1() + "\r\n");
  file.close();
  norvane::SetFileDialogResponder([path](bool, const QString&) { return path; });
  Click(norvane::ToolButton::Open);
  const Look opened = Seen();
  QCOMPARE(opened.cells, kPuzzle);

  Close();
  Open();  // a fresh program: the same generator, so the same rating
  SetClipboard(WithClash());
  Item("mnuPastePuzzle")->trigger();
  ExpectLook(opened);
  QVERIFY(Boxes().platform.isEmpty());
}

void TestCopyPaste::pasteRefusesWhatIsNoPuzzle_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("problem");
  QTest::newRow("a word") << "hello"
                          << "It holds \"h\", which is neither a digit nor a dot.";
  QTest::newRow("empty clipboard") << QString() << "It holds no cells.";
  QTest::newRow("80 cells") << kPuzzle.left(80) << "Its one line holds 80 cells, not 81.";
  QTest::newRow("a short row") << NineLines(kPuzzle, true).remove(2, 2)
                               << "Row 1 holds 8 cells, not 9.";
}

// A message that says what is wrong and what would do; the grid, its colours, the level and the
// undo history stay as they were.
void TestCopyPaste::pasteRefusesWhatIsNoPuzzle() {
  QFETCH(QString, text);
  QFETCH(QString, problem);
  Enter(kPuzzle);
  Do().Solve_now();
  Window().Puzzle().SetLevel(QStringLiteral("Level : 2"));
  const Look before = Seen();
  const int steps = Window().Puzzle().StepCount();
  SetClipboard(text);
  Cell(1)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Boxes().platform.size(), 1);
  const norvane::PlatformMessage& box = Boxes().platform[0];
  QCOMPARE(box.text.section(QLatin1Char('\n'), 0, 0),
           QStringLiteral("The clipboard holds no puzzle. ") + problem);
  QVERIFY(box.text.contains(QStringLiteral("one line of 81 characters")));
  QVERIFY(box.text.contains(QStringLiteral("nine lines of nine")));
  QCOMPARE(box.caption, QStringLiteral("Norvane"));
  QCOMPARE(box.icon, BoxIcon::Exclamation);
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().StepCount(), steps);
  QVERIFY(Boxes().balloons.isEmpty());
}

void TestCopyPaste::pasteWaitsForARunningSolve() {
  Enter(kPuzzle);
  SetClipboard(kEmptyGrid);
  bool busy = false;
  QTimer::singleShot(0, this, [&] {  // at the solve's first yield
    busy = Do().Busy();
    Item("mnuPastePuzzle")->trigger();
  });
  Click(norvane::ToolButton::Solve);
  QVERIFY(busy);
  QCOMPARE(Shown(), kSolution);
  QCOMPARE(Level(), QStringLiteral("Level : "));
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Solve"));
}

// Ctrl+C copies the cell's own symbol and Ctrl+V pastes into the cell, through the entry check.
void TestCopyPaste::copyAndPasteInACellKeepTheirMeaning() {
  Enter(kPuzzle);
  Cell(5)->setFocus();
  Cell(5)->selectAll();
  Press(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));

  SetClipboard(QStringLiteral("4"));
  Cell(3)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier);
  QString expected = kPuzzle;
  expected[2] = QLatin1Char('4');
  QCOMPARE(Shown(), expected);
  QCOMPARE(QApplication::focusWidget(), Cell(4));
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo Entry in A3"));
  QVERIFY(Boxes().platform.isEmpty());
}

void TestCopyPaste::pasteTakesAFirstLineOfAGrid_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("81, then the solution") << kPuzzle + "\r\n" + kSolution + "\r\n";
  QTest::newRow("81, then words") << kPuzzle + "\nPuzzle of the day, hard\n";
  QTest::newRow("81, then nine lines") << kPuzzle + "\n" + NineLines(kSolution, true);
  QTest::newRow("byte-order mark, one line") << QChar(QChar::ByteOrderMark) + kPuzzle;
  QTest::newRow("byte-order mark, nine framed lines")
      << QChar(QChar::ByteOrderMark) + NineLines(kPuzzle, true);
}

// A first line of 81 cells is the puzzle, whatever follows, as in a puzzle file; a byte-order
// mark in front is no character of the puzzle.
void TestCopyPaste::pasteTakesAFirstLineOfAGrid() {
  QFETCH(QString, text);
  SetClipboard(text);
  Cell(1)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY(Boxes().platform.isEmpty());
  QVERIFY2(QRegularExpression("^Level : [1-7]$").match(Level()).hasMatch(), qPrintable(Level()));
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo Paste puzzle"));
}

void TestCopyPaste::openDropsAByteOrderMark_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("sud layout") << "marked.sud"
                              << "\xEF\xBB\xBF" + kPuzzle.toLatin1() + "\r\n";
  QByteArray rows;
  for (int row = 0; row < 9; ++row) {
    QByteArrayList values;
    for (const QChar c : kPuzzle.mid(row * 9, 9)) values << QByteArray(1, c.toLatin1());
    rows += values.join(' ') + "\r\n";
  }
  QTest::newRow("row layout") << "marked.txt"
                              << "\xEF\xBB\xBF" + rows;
}

// A file that an editor saved with a UTF-8 byte-order mark opens as the same file without it;
// the same puzzle pasted with the mark gives the same grid, colours and level.
void TestCopyPaste::openDropsAByteOrderMark() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  norvane::SetFileDialogResponder([path](bool, const QString&) { return path; });
  Click(norvane::ToolButton::Open);
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY(Boxes().platform.isEmpty());
  const Look opened = Seen();

  Close();
  Open();  // a fresh program: the same generator, so the same rating
  SetClipboard(QChar(QChar::ByteOrderMark) + kPuzzle);
  Item("mnuPastePuzzle")->trigger();
  ExpectLook(opened);
}

// Far more text than any puzzle layout: refused with the usual message, naming the length, and
// the grid stays as it was.
void TestCopyPaste::hugePasteIsRefusedUnread() {
  Enter(kPuzzle);
  const Look before = Seen();
  const int steps = Window().Puzzle().StepCount();
  SetClipboard(QString(8'000'000, QLatin1Char('1')) + "\n");
  Cell(1)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform[0].text.section(QLatin1Char('\n'), 0, 0),
           QStringLiteral("The clipboard holds no puzzle. It is too long to be a puzzle: 8000001 "
                          "characters, more than 8192."));
  QCOMPARE(Boxes().platform[0].icon, BoxIcon::Exclamation);
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().StepCount(), steps);
}

QTEST_MAIN(TestCopyPaste)
#include "tst_copy_paste.moc"
