// The real program on a real X server, used the way a user uses it: clicks and keys through
// xdotool, results read from the files it saves and from the screen. One program session runs
// through all the test functions in order; a function that fails restarts the program.
//
// Set NORVANE_SHOT_DIR to a folder to keep photographs of the hint balloon, the "Can't Solve"
// balloon and the solved grid (and of the screen whenever a test function fails).
#include <QFile>
#include <QImage>
#include <QtTest>
#include <algorithm>

#include "ui/x11_driver.h"

using namespace norvane::x11;

namespace {

// No two equal symbols share a unit, yet there is no solution.
const QString kUnsolvable = QStringLiteral(
    "980700062354826970260190805648352719013968520592007683429683157805214306130579200");

enum Button { kOpen = 1, kSave = 2, kCreateNew = 3, kSolve = 4, kHint = 5, kReset = 6, kClear = 7 };

int Givens(const QString& grid) {
  return 81 - static_cast<int>(grid.count(QLatin1Char('0')));
}

// Cells 1 .. 81 of unit u: rows 0 .. 8, columns 9 .. 17, blocks 18 .. 26.
int UnitCell(int unit, int i) {
  if (unit < 9) return unit * 9 + i + 1;
  if (unit < 18) return i * 9 + (unit - 9) + 1;
  const int block = unit - 18;
  return (block / 3 * 3 + i / 3) * 9 + block % 3 * 3 + i % 3 + 1;
}

// Empty when the grid is complete and every row, column and block holds 1 .. 9 once each.
QString SolvedGridFault(const QString& grid) {
  if (grid.size() != 81) return QStringLiteral("not 81 cells: ") + grid;
  for (int unit = 0; unit < 27; ++unit) {
    QString symbols;
    for (int i = 0; i < 9; ++i) symbols += grid[UnitCell(unit, i) - 1];
    std::sort(symbols.begin(), symbols.end());
    if (symbols != QLatin1String("123456789"))
      return QStringLiteral("unit %1 holds %2 in %3").arg(unit).arg(symbols, grid);
  }
  return {};
}

// Empty when every given of the puzzle stands in the grid.
QString LostGivens(const QString& grid, const QString& puzzle) {
  QString lost;
  for (int k = 0; k < 81; ++k)
    if (puzzle[k] != QLatin1Char('0') && (k >= grid.size() || grid[k] != puzzle[k]))
      lost += QStringLiteral(" cell %1 (%2)").arg(k + 1).arg(puzzle[k]);
  return lost;
}

// The puzzle line of a saved file: its 81 characters when it holds exactly them and CR LF.
QString PuzzleLine(const QByteArray& file) {
  if (file.size() != 83 || !file.endsWith("\r\n")) return QString::fromLatin1(file);
  return QString::fromLatin1(file.left(81));
}

}  // namespace

class tst_x11_user : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void cleanupTestCase();

  void typedPuzzleSolvesResetsAndClears();
  void openedPuzzleIsRatedAndHinted();
  void createdPuzzleOfEveryLevelSolves();
  void tooFewEntriesAreRefused();
  void unsolvablePuzzleKeepsItsGivens();

 private:
  // The user's actions that take more than a click; each false with the reason in error_.
  bool SaveAs(const QString& name, QString& line, bool overwrite = false);
  bool OpenAndRate(const QString& name);
  bool CreateNew(int level);

  RunningProgram program_;
  QString error_;
};

// --- The test functions -------------------------------------------------------------------------

void tst_x11_user::initTestCase() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty()) QSKIP("xdotool is missing (scripts/install-deps.sh installs it).");
  QVERIFY2(program_.Start(error_), qPrintable(error_));
}

// A failed function may leave a dialog open: the next one starts on a fresh program.
void tst_x11_user::cleanup() {
  if (!QTest::currentTestFailed()) return;
  KeepShot(Screen(), QStringLiteral("failed-%1.png").arg(QTest::currentTestFunction()));
  QVERIFY2(program_.Start(error_), qPrintable(error_));
}

void tst_x11_user::cleanupTestCase() {
  program_.Stop();
}

void tst_x11_user::typedPuzzleSolvesResetsAndClears() {
  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QVERIFY2(program_.TypeGrid(kPuzzle, error_), qPrintable(error_));

  program_.ClickButton(kSolve);
  QVERIFY2(WaitForSolved(program_.Box(), error_), qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("solved-window.png"));
  QString line;
  QVERIFY2(SaveAs(QStringLiteral("solved"), line), qPrintable(error_));
  QCOMPARE(line, kSolution);

  // Reset goes back to the givens that Solve loaded: the typed puzzle.
  program_.ClickButton(kReset);
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  QVERIFY2(SaveAs(QStringLiteral("reset.sud"), line), qPrintable(error_));
  QCOMPARE(line, kPuzzle);

  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QVERIFY2(SaveAs(QStringLiteral("cleared"), line), qPrintable(error_));
  QCOMPARE(line, QString(81, QLatin1Char('0')));
}

void tst_x11_user::openedPuzzleIsRatedAndHinted() {
  QVERIFY2(QFile::exists(program_.FilePath("reset.sud")), "reset.sud was not saved before");
  QVERIFY2(OpenAndRate(QStringLiteral("reset.sud")), qPrintable(error_));
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  QString line;
  QVERIFY2(SaveAs(QStringLiteral("opened"), line), qPrintable(error_));
  QCOMPARE(line, kPuzzle);

  // The rating solves shuffled copies of the puzzle; Reset shows the puzzle as opened. (The
  // program takes the clicks in order: Save comes after Reset is done.)
  program_.ClickButton(kReset);
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  QVERIFY2(SaveAs(QStringLiteral("reset-after-open"), line), qPrintable(error_));
  QCOMPARE(line, kPuzzle);

  // The hint asks in a balloon with Yes and No; Yes enters its symbol.
  QVERIFY2(OpenAndRate(QStringLiteral("reset.sud")), qPrintable(error_));
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle), error_), qPrintable(error_));
  program_.ClickButton(kHint);
  QImage shot;
  QRect body;
  QVERIFY2(WaitForBalloon(shot, body, error_), qPrintable(error_));
  KeepShot(shot, QStringLiteral("hint-balloon.png"));
  const QList<QPoint> buttons = BalloonButtons(shot, body);
  QCOMPARE(buttons.size(), 2);
  Click(buttons[0]);
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));
  QVERIFY2(WaitForFilled(program_.Box(), Givens(kPuzzle) + 1, error_), qPrintable(error_));

  // Saved over the opened file ("File Exists", answered Yes): one more cell, solved right.
  QVERIFY2(SaveAs(QStringLiteral("opened.sud"), line, true), qPrintable(error_));
  QCOMPARE(line.size(), 81);
  QList<int> added;
  for (int k = 0; k < 81; ++k)
    if (line[k] != kPuzzle[k]) added << k;
  QCOMPARE(added.size(), 1);
  const int hinted = added.first();
  QCOMPARE(kPuzzle[hinted], QLatin1Char('0'));
  QCOMPARE(line[hinted], kSolution[hinted]);

  // The balloon's tail reaches 22 pixels right of and below the hinted cell's top left corner.
  const QPoint point = CellRect(program_.Box(), hinted + 1).topLeft() + QPoint(22, 22);
  const QPoint tip = NearestPixel(shot, point, kMsgColour);
  QVERIFY2(
      (tip - point).manhattanLength() <= 12,
      qPrintable(QStringLiteral("the balloon ends at (%1,%2), the hinted cell %3 is at (%4,%5)")
                     .arg(tip.x())
                     .arg(tip.y())
                     .arg(hinted + 1)
                     .arg(point.x())
                     .arg(point.y())));
}

void tst_x11_user::createdPuzzleOfEveryLevelSolves() {
  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QList<QImage> labels{program_.LevelLabel()};
  for (int level = 1; level <= 7; ++level) {
    const QString where = QStringLiteral("level %1: ").arg(level);
    QVERIFY2(CreateNew(level), qPrintable(where + error_));
    // The label may be drawn a moment after the cells.
    QImage label;
    const bool changed = WaitFor([&] { return (label = program_.LevelLabel()) != labels.last(); },
                                 QStringLiteral("the level label to change"), error_);
    QVERIFY2(changed, qPrintable(where + error_));
    labels << label;
    QString puzzle;
    QVERIFY2(SaveAs(QStringLiteral("level%1-new").arg(level), puzzle), qPrintable(where + error_));
    QCOMPARE(puzzle.size(), 81);

    program_.ClickButton(kSolve);
    QVERIFY2(WaitForSolved(program_.Box(), error_), qPrintable(where + error_));
    QString solved;
    QVERIFY2(SaveAs(QStringLiteral("level%1-solved").arg(level), solved),
             qPrintable(where + error_));
    const QString fault = SolvedGridFault(solved);
    QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    const QString lost = LostGivens(solved, puzzle);
    QVERIFY2(lost.isEmpty(), qPrintable(where + "givens lost:" + lost));

    program_.ClickButton(kClear);
    QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(where + error_));
  }
  // "Level : " and then each level's own digit: eight different labels.
  for (int i = 0; i < labels.size(); ++i)
    for (int j = i + 1; j < labels.size(); ++j)
      QVERIFY2(labels[i] != labels[j],
               qPrintable(QStringLiteral("labels %1 and %2").arg(i).arg(j)));
}

void tst_x11_user::tooFewEntriesAreRefused() {
  // The first 23 givens of the puzzle.
  QString grid = kPuzzle;
  for (int k = 0, kept = 0; k < 81; ++k)
    if (grid[k] != QLatin1Char('0') && ++kept > 23) grid[k] = QLatin1Char('0');
  QCOMPARE(Givens(grid), 23);
  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QVERIFY2(program_.TypeGrid(grid, error_), qPrintable(error_));

  program_.ClickButton(kSolve);
  QImage shot;
  QRect body;
  QVERIFY2(WaitForBalloon(shot, body, error_), qPrintable(error_));
  const QList<QPoint> buttons = BalloonButtons(shot, body);
  QCOMPARE(buttons.size(), 1);
  // A balloon without a pointer stands in the middle of the screen.
  QVERIFY2(qAbs(body.center().x() - shot.width() / 2) < 40, "balloon not centred across");
  QVERIFY2(qAbs(body.center().y() - shot.height() / 2) < 40, "balloon not centred down");
  Click(buttons[0]);
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));

  QString line;
  QVERIFY2(SaveAs(QStringLiteral("incomplete"), line), qPrintable(error_));
  QCOMPARE(line, grid);
}

void tst_x11_user::unsolvablePuzzleKeepsItsGivens() {
  program_.ClickButton(kClear);
  QVERIFY2(WaitForFilled(program_.Box(), 0, error_), qPrintable(error_));
  QVERIFY2(program_.TypeGrid(kUnsolvable, error_), qPrintable(error_));

  program_.ClickButton(kSolve);
  QImage shot;
  QRect body;
  QVERIFY2(WaitForBalloon(shot, body, error_), qPrintable(error_));
  KeepShot(shot, QStringLiteral("cant-solve-balloon.png"));
  QCOMPARE(BalloonButtons(shot, body).size(), 1);
  PressKeys({QStringLiteral("Return")});  // OK has the focus
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));

  QString line;
  QVERIFY2(SaveAs(QStringLiteral("unsolvable"), line), qPrintable(error_));
  QCOMPARE(line.size(), 81);
  const QString lost = LostGivens(line, kUnsolvable);
  QVERIFY2(lost.isEmpty(), qPrintable("givens lost:" + lost));
}

// --- The user's actions -------------------------------------------------------------------------

// Saves through the save dialog, typing the file's full path; answers "File Exists" with Yes
// when overwrite is set. line: the puzzle line of the saved file.
bool tst_x11_user::SaveAs(const QString& name, QString& line, bool overwrite) {
  const QString path = program_.FilePath(name);
  const QString file = path.endsWith(QLatin1String(".sud")) ? path : path + ".sud";
  if (QFile::exists(file) != overwrite) {
    error_ = file + (overwrite ? " should exist" : " exists already");
    return false;
  }
  auto contents = [&file] {
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
  };
  const QByteArray before = contents();

  program_.ClickButton(kSave);
  if (!AcceptFileDialog(QStringLiteral("Enter the name of the file to save:"), path, error_))
    return false;
  if (overwrite) {
    if (!WaitFor([] { return !VisibleWindowsNamed("^File Exists$").isEmpty(); },
                 QStringLiteral("the \"File Exists\" box"), error_))
      return false;
    PressKeys({QStringLiteral("Return")});  // Yes is the default button
  }
  QByteArray saved;
  if (!WaitFor(
          [&] {
            saved = contents();
            return saved.size() == 83 && saved != before;
          },
          QStringLiteral("the saved file ") + file, error_))
    return false;
  line = PuzzleLine(saved);
  return true;
}

// Clears the grid, opens the file through the open dialog, typing its full path, and waits
// until the rating puts the level into the label.
bool tst_x11_user::OpenAndRate(const QString& name) {
  program_.ClickButton(kClear);
  if (!WaitForFilled(program_.Box(), 0, error_)) return false;
  const QImage unrated = program_.LevelLabel();
  const int unratedDark = DarkPixels(unrated, unrated.rect());
  if (unratedDark == 0) {
    error_ = QStringLiteral("the level label shows nothing");
    return false;
  }
  program_.ClickButton(kOpen);
  if (!AcceptFileDialog(QStringLiteral("Select a SuDoku file to open:"), program_.FilePath(name),
                        error_))
    return false;
  return WaitFor(
      [&] {
        const QImage rated = program_.LevelLabel();
        return rated != unrated && DarkPixels(rated, rated.rect()) > unratedDark;
      },
      QStringLiteral("the level after Open"), error_);
}

// Chooses the level in button 3's pop-up menu and waits until the new puzzle shows. The grid
// must be empty before.
bool tst_x11_user::CreateNew(int level) {
  const QPoint button = ToolButtonCentre(program_.Client(), kCreateNew);
  const QRect underButton(button + QPoint(0, 40), QSize(60, 120));
  const QImage before = Screen().copy(underButton);
  Click(button);
  if (!WaitFor([&] { return Screen().copy(underButton) != before; },
               QStringLiteral("the level menu"), error_))
    return false;
  QStringList keys;
  for (int i = 0; i < level; ++i) keys << QStringLiteral("Down");
  PressKeys(keys << QStringLiteral("Return"));
  int shown = -1;
  return WaitFor(
      [&] {
        const int now = FilledCells(Screen(), program_.Box());
        const bool settled = now > 0 && now == shown;
        shown = now;
        return settled;
      },
      QStringLiteral("the new puzzle"), error_);
}

NORVANE_X11_TEST_MAIN(tst_x11_user)
#include "tst_x11_user.moc"
