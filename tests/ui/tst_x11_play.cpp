// A whole game played on the real program through xdotool, as a user plays it: notes by
// Ctrl+digit and their clean-up when the digit is placed, undone; the highlights of the focused
// cell; a wrong entry found by Check (F7); the window closed half-way and the game back after the
// restart; and the puzzle finished with its balloon. The test functions run in order on one
// program session.
//
// Set NORVANE_SHOT_DIR to a folder to keep photographs of each stage.
#include <QFile>
#include <QImage>
#include <QtTest>

#include "ui/x11_close.h"
#include "ui/x11_driver.h"

using namespace norvane::x11;

namespace {

constexpr QRgb kWrongColour = qRgb(220, 0, 0);
constexpr QRgb kPlainCell = kCellColour & 0xffffff;

// Where note digit (1 .. 9) is drawn in cell k: the middle of its third of the cell across and
// down, clear of the focus frame along the cell's edge.
QRect NoteArea(QPoint box, int k, int digit) {
  const QRectF inner = QRectF(CellRect(box, k)).adjusted(4, 4, -4, -4);
  const qreal third = inner.width() / 3;
  const QPointF centre(inner.left() + ((digit - 1) % 3 + 0.5) * third,
                       inner.top() + ((digit - 1) / 3 + 0.5) * third);
  return QRect(centre.toPoint() - QPoint(3, 4), QSize(7, 9));
}

bool NoteShows(const QImage& shot, QPoint box, int k, int digit) {
  return DarkPixels(shot, NoteArea(box, k, digit)) >= 3;
}

// The cell's colour near its bottom-left corner, where no symbol, note or frame is drawn.
QRgb CellGround(const QImage& shot, QPoint box, int k) {
  return shot.pixel(CellRect(box, k).bottomLeft() + QPoint(6, -6)) & 0xffffff;
}

bool MarkedWrong(const QImage& shot, QPoint box, int k) {
  return !ColourBounds(shot.copy(CellRect(box, k)), kWrongColour).isNull();
}

}  // namespace

class tst_x11_play : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void cleanupTestCase();

  void notesComeAndGoWithThePlacedDigit();
  void focusedSymbolAndUnitsAreHighlighted();
  void checkFramesTheWrongEntry();
  void halfPlayedGameSurvivesARestart();
  void finishedPuzzleShowsItsBalloon();

 private:
  bool Paste(const QString& grid);
  bool ClickCellAndType(int k, const QString& keys);
  bool WaitForShot(const std::function<bool(const QImage&)>& condition, const QString& what);
  QPoint Box() const { return program_.Box(); }

  RunningProgram program_;
  QString error_;
  QString expected_;  // the grid as it should show now
};

void tst_x11_play::initTestCase() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty()) QSKIP("xdotool is missing (scripts/install-deps.sh installs it).");
  QVERIFY2(program_.Start(error_), qPrintable(error_));
  QVERIFY2(Paste(kPuzzle), qPrintable(error_));
  expected_ = kPuzzle;
}

void tst_x11_play::cleanup() {
  if (QTest::currentTestFailed())
    KeepShot(Screen(), QStringLiteral("play-failed-%1.png").arg(QTest::currentTestFunction()));
}

void tst_x11_play::cleanupTestCase() {
  program_.Stop();
}

// Notes 2 and 4 in A3; a 4 placed in A6, in the same row, takes the 4 away; Undo brings it back.
void tst_x11_play::notesComeAndGoWithThePlacedDigit() {
  QVERIFY2(ClickCellAndType(3, {}), qPrintable(error_));
  PressKeys({"ctrl+2", "ctrl+4"});
  QVERIFY2(WaitForShot(
               [&](const QImage& s) {
                 return NoteShows(s, Box(), 3, 2) && NoteShows(s, Box(), 3, 4) &&
                        !NoteShows(s, Box(), 3, 1) && !NoteShows(s, Box(), 3, 9);
               },
               QStringLiteral("notes 2 and 4 in A3")),
           qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("play-notes.png"));
  QVERIFY2(ClickCellAndType(6, QStringLiteral("4")), qPrintable(error_));
  QVERIFY2(WaitForShot(
               [&](const QImage& s) {
                 return CellShowsSymbol(s, Box(), 6) && NoteShows(s, Box(), 3, 2) &&
                        !NoteShows(s, Box(), 3, 4);
               },
               QStringLiteral("A6's 4 to take A3's note 4")),
           qPrintable(error_));
  PressKeys({"ctrl+z"});
  QVERIFY2(WaitForShot(
               [&](const QImage& s) {
                 return !CellShowsSymbol(s, Box(), 6) && NoteShows(s, Box(), 3, 4);
               },
               QStringLiteral("Undo to bring the note back")),
           qPrintable(error_));
  QString copied;  // notes are no symbols
  QVERIFY2(CopiedGrid(copied, error_), qPrintable(error_));
  QCOMPARE(copied, expected_);
}

// A1 holds 5, as do B6 and H9; A9 shares A1's row; E5 shares nothing and holds nothing.
void tst_x11_play::focusedSymbolAndUnitsAreHighlighted() {
  QVERIFY2(ClickCellAndType(1, {}), qPrintable(error_));
  QVERIFY2(WaitForShot(
               [&](const QImage& s) {
                 const QRgb same = CellGround(s, Box(), 15);
                 const QRgb unit = CellGround(s, Box(), 9);
                 return same != kPlainCell && unit != kPlainCell && same != unit &&
                        CellGround(s, Box(), 72) == same && CellGround(s, Box(), 41) == kPlainCell;
               },
               QStringLiteral("the 5s shaded and A1's units tinted")),
           qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("play-highlights.png"));
}

// A3's solution is 4: a 1 there is wrong, and A4's 6 is right.
void tst_x11_play::checkFramesTheWrongEntry() {
  QVERIFY2(ClickCellAndType(3, QStringLiteral("1")), qPrintable(error_));
  QVERIFY2(ClickCellAndType(4, QStringLiteral("6")), qPrintable(error_));
  expected_[2] = QLatin1Char('1');
  expected_[3] = QLatin1Char('6');
  PressKeys({"F7"});
  QVERIFY2(WaitForShot(
               [&](const QImage& s) {
                 return MarkedWrong(s, Box(), 3) && !MarkedWrong(s, Box(), 4) &&
                        !ColourBounds(s, kMsgColour).isNull();
               },
               QStringLiteral("A3 framed in red and the check's balloon")),
           qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("play-check.png"));
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));  // a timed balloon
}

// Closed with a note in A5 and the wrong 1 still in A3; the restarted program shows both.
void tst_x11_play::halfPlayedGameSurvivesARestart() {
  QVERIFY2(ClickCellAndType(7, {}), qPrintable(error_));
  PressKeys({"ctrl+9"});
  QString copied;
  QVERIFY2(CopiedGrid(copied, error_), qPrintable(error_));
  QCOMPARE(copied, expected_);
  const QStringList windows = Xdo({"search", "--pid", QString::number(program_.Pid()),
                                   "--onlyvisible", "--name", "^Norvane$"})
                                  .split('\n', Qt::SkipEmptyParts);
  QCOMPARE(windows.size(), 1);
  QVERIFY(RequestClose(windows[0].toUInt()));
  QVERIFY2(program_.WaitForExit(error_), qPrintable(error_));
  QVERIFY(QFile::exists(program_.FilePath(QStringLiteral("SuDoku.game"))));

  QVERIFY2(program_.Start(error_), qPrintable(error_));
  QVERIFY2(CopiedGrid(copied, error_), qPrintable(error_));
  QCOMPARE(copied, expected_);
  QVERIFY2(WaitForShot([&](const QImage& s) { return NoteShows(s, Box(), 7, 9); },
                       QStringLiteral("A7's note 9 after the restart")),
           qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("play-restored.png"));
}

// The wrong 1 mended, then every open cell typed: the balloon comes with the last one only.
void tst_x11_play::finishedPuzzleShowsItsBalloon() {
  QList<int> open;
  for (int k = 1; k <= 81; ++k)
    if (expected_[k - 1] == QLatin1Char('0') || expected_[k - 1] != kSolution[k - 1]) open << k;
  for (const int k : open) {
    if (k == open.last()) {
      QVERIFY2(ColourBounds(Screen(), kMsgColour).isNull(), "a balloon before the last entry");
    }
    QVERIFY2(ClickCellAndType(k, kSolution.mid(k - 1, 1)), qPrintable(error_));
  }
  QVERIFY2(WaitForShot([](const QImage& s) { return ColourBounds(s, kMsgColour).width() > 200; },
                       QStringLiteral("the finish balloon")),
           qPrintable(error_));
  KeepShot(Screen(), QStringLiteral("play-finished.png"));
  QString copied;
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));
  QVERIFY2(CopiedGrid(copied, error_), qPrintable(error_));
  QCOMPARE(copied, kSolution);
}

// --- Helpers ------------------------------------------------------------------------------------

bool tst_x11_play::Paste(const QString& grid) {
  if (!OfferOnClipboard(grid, error_)) return false;
  Click(CellRect(Box(), 1).center());
  PressKeys({"ctrl+shift+v"});
  return WaitForFilled(Box(), 81 - static_cast<int>(grid.count(QLatin1Char('0'))), error_);
}

// A click in cell k, then the keys typed there; the click selects the cell's symbol, so a digit
// typed takes its place.
bool tst_x11_play::ClickCellAndType(int k, const QString& keys) {
  Click(CellRect(Box(), k).center());
  if (!keys.isEmpty()) TypeText(keys);
  MoveMouse(program_.Client() + QPoint(4, kClientSize.height() - kStatusHeight / 2));
  return true;
}

bool tst_x11_play::WaitForShot(const std::function<bool(const QImage&)>& condition,
                               const QString& what) {
  return WaitFor([&] { return condition(Screen()); }, what, error_);
}

NORVANE_X11_TEST_MAIN(tst_x11_play)
#include "tst_x11_play.moc"
