// Graded hints and the practice puzzles of the real program on a real X server, driven with the
// keys and the menus as a user does: the first Hints name where to look and the technique in a
// balloon with one button, the third offers the step; Create New > Practise lists the rungs and
// loads a puzzle. Set NORVANE_SHOT_DIR to keep the photographs.
#include <QImage>
#include <QtTest>

#include "ui/x11_driver.h"

using namespace norvane::x11;

namespace {

constexpr int kCreateNew = 3;   // the SuDoku menu's item, counted with Down from the top
constexpr int kNakedPairs = 5;  // in Create New > Practise, counted with Down from the first

}  // namespace

class tst_x11_create : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void gradedHintsLeadUpToTheStep();
  void practiseListsTheRungsAndLoadsAPuzzle();

 private:
  // The balloon now showing, photographed as name; its buttons.
  QList<QPoint> BalloonShot(const QString& name) {
    QImage shot;
    QRect body;
    if (!WaitForBalloon(shot, body, error_)) return {};
    KeepShot(shot, name);
    return BalloonButtons(shot, body);
  }

  RunningProgram program_;
  QString error_;
};

void tst_x11_create::initTestCase() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty()) QSKIP("xdotool is missing (scripts/install-deps.sh installs it).");
  program_.SetSettingsText("[Play]\nGradedHints=1\nHighlightSameSymbol=0\nHighlightUnits=0\n");
  QVERIFY2(program_.Start(error_), qPrintable(error_));
}

void tst_x11_create::cleanupTestCase() {
  if (QTest::currentTestFailed()) KeepShot(Screen(), QStringLiteral("create-failed.png"));
  program_.Stop();
}

void tst_x11_create::gradedHintsLeadUpToTheStep() {
  QVERIFY2(program_.TypeGrid(kPuzzle, error_), qPrintable(error_));
  const QPoint box = program_.Box();
  for (const char* grade : {"graded-hint-where.png", "graded-hint-technique.png"}) {
    PressKeys({QStringLiteral("ctrl+h")});
    const QList<QPoint> buttons = BalloonShot(QString::fromLatin1(grade));
    QVERIFY2(buttons.size() == 1, qPrintable(error_ + QStringLiteral(" ") + grade));
    PressKeys({QStringLiteral("Return")});
    QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));
    QCOMPARE(FilledCells(Screen(), box), 30);  // nothing entered
  }
  PressKeys({QStringLiteral("ctrl+h")});
  QCOMPARE(BalloonShot(QStringLiteral("graded-hint-offer.png")).size(), 2);  // Yes and No
  PressKeys({QStringLiteral("Return")});                                     // Yes
  QVERIFY2(WaitForBalloonGone(error_), qPrintable(error_));
  QVERIFY2(WaitForFilled(box, 31, error_), qPrintable(error_));
}

void tst_x11_create::practiseListsTheRungsAndLoadsAPuzzle() {
  const QPoint box = program_.Box();
  const int before = FilledCells(Screen(), box);
  Click(program_.Client() + QPoint(25, -24));
  QTest::qWait(300);
  QStringList keys;
  for (int i = 0; i < kCreateNew; ++i) keys << QStringLiteral("Down");
  PressKeys(keys + QStringList{"Right", "Down", "Right"});  // Create New > Practise >
  QTest::qWait(500);
  KeepShot(Screen(), QStringLiteral("practise-menu.png"));
  keys.clear();
  for (int i = 0; i < kNakedPairs; ++i) keys << QStringLiteral("Down");
  PressKeys(keys + QStringList{"Return"});
  int filled = before;
  QVERIFY2(QTest::qWaitFor(
               [&] {
                 filled = FilledCells(Screen(), box);
                 return filled != before && filled >= 17 && filled < 60;
               },
               kWaitMs),
           qPrintable(QStringLiteral("the grid shows %1 symbols").arg(filled)));
  QTest::qWait(300);
  KeepShot(Screen(), QStringLiteral("practise-puzzle.png"));
  QVERIFY(DarkPixels(program_.LevelLabel(), QRect(QPoint(0, 0), LevelLabelArea({}).size())) > 0);
}

NORVANE_X11_TEST_MAIN(tst_x11_create)
#include "tst_x11_create.moc"
