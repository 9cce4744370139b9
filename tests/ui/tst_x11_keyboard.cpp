// The keyboard, undo and the puzzle as text in the real program on a real X server, used the way
// a user uses them: keys and clicks through xdotool, the grid read back through the program's own
// Copy puzzle and from the screen. One program session runs through the test functions in order;
// a function that fails restarts the program.
//
// Xvfb runs without a window manager, so the keyboard goes to the window under the pointer: the
// pointer rests on the program's status strip, where a click would do nothing, and is never
// clicked before the first keys are typed.
//
// Set NORVANE_SHOT_DIR to a folder to keep photographs of each stage (and of the screen whenever
// a test function fails).
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "../common/framed_puzzle.h"
#include "ui/x11_driver.h"

using namespace norvane::x11;

namespace {

using norvane::test::Framed;

enum Button { kSolve = 4, kClear = 7 };

int Givens(const QString& grid) {
  return 81 - static_cast<int>(grid.count(QLatin1Char('0')));
}

// The solution with its first three rows and its last column emptied: another puzzle.
QString OtherPuzzle() {
  QString grid = kSolution;
  for (int k = 0; k < 81; ++k)
    if (k < 27 || k % 9 == 8) grid[k] = QLatin1Char('0');
  return grid;
}

QString With(QString grid, int k, QChar symbol) {
  grid[k - 1] = symbol;
  return grid;
}

}  // namespace

class tst_x11_keyboard : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void cleanupTestCase();

  void typedWithoutClickingFirst();
  void arrowsHomeEndAndTabWalkTheGrid();
  void undoAndRedoAnEntryASolveAndAClear();
  void copiedPuzzlePastesIntoAFreshProgram();
  void nineFramedLinesPaste();
  void garbagePasteLeavesTheGrid();

 private:
  bool StartAndRest(RunningProgram& program);
  bool Offer(const QString& text) { return OfferOnClipboard(text, error_); }
  bool ExpectGrid(const QString& grid, const QString& stage);
  bool WaitForLevelChange(RunningProgram& program, const QImage& before);

  RunningProgram program_;
  QString error_;
};

// --- The test functions -------------------------------------------------------------------------

void tst_x11_keyboard::initTestCase() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty()) QSKIP("xdotool is missing (scripts/install-deps.sh installs it).");
  QVERIFY2(StartAndRest(program_), qPrintable(error_));
}

void tst_x11_keyboard::cleanup() {
  if (!QTest::currentTestFailed()) return;
  KeepShot(Screen(), QStringLiteral("failed-%1.png").arg(QTest::currentTestFunction()));
  QVERIFY2(StartAndRest(program_), qPrintable(error_));
}

void tst_x11_keyboard::cleanupTestCase() {
  program_.Stop();
}

// Straight after the start the digits go into cell 1, 2, ...; a "0" leaves its cell empty.
void tst_x11_keyboard::typedWithoutClickingFirst() {
  TypeText(kPuzzle);
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("typed-without-click.png"));
  QVERIFY2(ExpectGrid(kPuzzle, "typed"), qPrintable(error_));
}

// After cell 81 the focus is back in cell 1. Each walk ends with a digit typed where it arrived
// (the cell's solution, so the entry check keeps it); the copied grid shows where that was.
void tst_x11_keyboard::arrowsHomeEndAndTabWalkTheGrid() {
  QString grid = kPuzzle;
  PressKeys({"Left", "Up", "Home", "Right"});  // 1 -> 9 -> 81 -> 73 -> 74
  TypeText(kSolution.mid(73, 1));
  grid = With(grid, 74, kSolution[73]);
  QVERIFY2(ExpectGrid(grid, "Left, Up, Home, Right"), qPrintable(error_));

  PressKeys({"End", "Down"});  // 75 -> 81 -> 9
  TypeText(kSolution.mid(8, 1));
  grid = With(grid, 9, kSolution[8]);
  QVERIFY2(ExpectGrid(grid, "End, Down"), qPrintable(error_));

  PressKeys({"shift+Tab", "shift+Tab", "Tab", "shift+Tab"});  // 10 -> 9 -> 8 -> 9 -> 8
  TypeText(kSolution.mid(7, 1));
  grid = With(grid, 8, kSolution[7]);
  QVERIFY2(ExpectGrid(grid, "Shift+Tab and Tab"), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("walked.png"));
}

void tst_x11_keyboard::undoAndRedoAnEntryASolveAndAClear() {
  QString typed;
  QVERIFY2(CopiedGrid(typed, error_), qPrintable(error_));
  QCOMPARE(typed[7], kSolution[7]);  // the last entry, in cell 8

  PressKeys({"ctrl+z"});
  QVERIFY2(ExpectGrid(With(typed, 8, '0'), "entry undone"), qPrintable(error_));
  PressKeys({"ctrl+shift+z"});
  QVERIFY2(ExpectGrid(typed, "entry redone"), qPrintable(error_));

  program_.ClickButton(kSolve);
  QVERIFY2(WaitForSolved(program_.Box(), error_), qPrintable(error_));
  QVERIFY2(ExpectGrid(kSolution, "solved"), qPrintable(error_));
  PressKeys({"ctrl+z"});
  QVERIFY2(WaitForFilled(program_.Box(), Givens(typed), error_), qPrintable(error_));
  QVERIFY2(ExpectGrid(typed, "solve undone"), qPrintable(error_));
  PressKeys({"ctrl+y"});
  QVERIFY2(ExpectGrid(kSolution, "solve redone"), qPrintable(error_));

  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  PressKeys({"ctrl+z"});
  QVERIFY2(WaitForFilled(program_.Box(), 81, error_), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("clear-undone.png"));  // the solver's symbols in red again
  QVERIFY2(ExpectGrid(kSolution, "clear undone"), qPrintable(error_));
}

// Copied from this program, pasted into a second one started afresh: the grid fills and the level
// label shows a rating. The first program took the keyboard when it was clicked, so the user
// clicks the new window's status strip first, as a window manager would give it the keyboard.
void tst_x11_keyboard::copiedPuzzlePastesIntoAFreshProgram() {
  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QVERIFY2(program_.TypeGrid(kPuzzle, error_), qPrintable(error_));
  QString copied;
  QVERIFY2(CopiedGrid(copied, error_), qPrintable(error_));
  QCOMPARE(copied, kPuzzle);

  RunningProgram fresh;
  QVERIFY2(StartAndRest(fresh), qPrintable(error_));
  QVERIFY2(WaitForFilled(fresh.Box(), 0, error_), qPrintable("the fresh program: " + error_));
  const QImage unrated = fresh.LevelLabel();
  Click(fresh.Client() + QPoint(4, kClientSize.height() - kStatusHeight / 2));
  PressKeys({"ctrl+shift+v"});
  QVERIFY2(WaitForFilled(fresh.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  QVERIFY2(WaitForLevelChange(fresh, unrated), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("pasted-and-rated.png"));
  QVERIFY2(ExpectGrid(kPuzzle, "pasted into the fresh program"), qPrintable(error_));
  fresh.Stop();
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
}

void tst_x11_keyboard::nineFramedLinesPaste() {
  const QImage before = program_.LevelLabel();
  QVERIFY2(Offer(Framed(OtherPuzzle())), qPrintable(error_));
  PressKeys({"ctrl+shift+v"});
  QVERIFY2(WaitForFilled(program_.Box(), Givens(OtherPuzzle()), error_), qPrintable(error_));
  QVERIFY2(WaitForLevelChange(program_, before), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("framed-pasted.png"));
  QVERIFY2(ExpectGrid(OtherPuzzle(), "framed lines pasted"), qPrintable(error_));
}

// A message box comes up over the program; once it is closed the grid is as it was.
void tst_x11_keyboard::garbagePasteLeavesTheGrid() {
  const QImage level = program_.LevelLabel();
  const int windows = static_cast<int>(VisibleWindowsNamed("^Norvane$").size());
  QVERIFY2(Offer(QStringLiteral("Hello, world!\n")), qPrintable(error_));
  PressKeys({"ctrl+shift+v"});
  QVERIFY2(WaitFor([&] { return VisibleWindowsNamed("^Norvane$").size() > windows; },
                   QStringLiteral("the message box"), error_),
           qPrintable(error_));
  QTest::qWait(300);  // let it paint
  KeepShot(Screen(), QStringLiteral("garbage-message.png"));
  PressKeys({"Return"});
  QVERIFY2(WaitFor([&] { return VisibleWindowsNamed("^Norvane$").size() == windows; },
                   QStringLiteral("the message box to close"), error_),
           qPrintable(error_));
  QVERIFY2(ExpectGrid(OtherPuzzle(), "after the refused paste"), qPrintable(error_));
  QCOMPARE(program_.LevelLabel(), level);
}

// --- Helpers ------------------------------------------------------------------------------------

bool tst_x11_keyboard::StartAndRest(RunningProgram& program) {
  if (!program.Start(error_)) return false;
  MoveMouse(program.Client() + QPoint(4, kClientSize.height() - kStatusHeight / 2));
  return true;
}

bool tst_x11_keyboard::ExpectGrid(const QString& grid, const QString& stage) {
  QString copied;
  if (!CopiedGrid(copied, error_)) return false;
  if (copied == grid) return true;
  error_ = QStringLiteral("%1: the program copies\n  %2\nnot\n  %3").arg(stage, copied, grid);
  return false;
}

bool tst_x11_keyboard::WaitForLevelChange(RunningProgram& program, const QImage& before) {
  const int dark = DarkPixels(before, before.rect());
  return WaitFor(
      [&] {
        const QImage now = program.LevelLabel();
        return now != before && DarkPixels(now, now.rect()) > dark;
      },
      QStringLiteral("the level label to show a rating"), error_);
}

NORVANE_X11_TEST_MAIN(tst_x11_keyboard)
#include "tst_x11_keyboard.moc"
