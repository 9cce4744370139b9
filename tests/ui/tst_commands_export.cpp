// The copy-picture and export buttons of the real window. The export runs in a private desktop
// environment that knows no application for documents, so it ends with the timed balloon.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/commands_fixture.h"

using norvane::BalloonRequest;
using norvane::test::kPuzzle;

class TestCommandsExport : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { Open(); }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void copyPutsTheGridOnTheClipboard();
  void exportWithoutAnApplicationKeepsTheFileAndSaysWhere();
  void theTimedBoxClosesItselfAfterEightSeconds();

 private:
  QTemporaryDir home_;  // the temporary folder and an empty desktop environment
};

void TestCommandsExport::initTestCase() {
  QVERIFY(home_.isValid());
  for (const char* name :
       {"TMPDIR", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
    qputenv(name, home_.path().toLocal8Bit());
}

void TestCommandsExport::copyPutsTheGridOnTheClipboard() {
  Enter(kPuzzle);
  Cell(2)->setFocus();
  Click(norvane::ToolButton::CopyPicture);
  const QImage first = QGuiApplication::clipboard()->image();
  QCOMPARE(first.size(), QSize(435, 435));
  const QColor box = norvane::ToQColor(Window().CurrentSettings().SudBackCol);
  const QColor square = norvane::ToQColor(Window().CurrentSettings().SudSqrCol);
  QCOMPARE(first.pixelColor(147, 200), box);   // the gap between two blocks
  QCOMPARE(first.pixelColor(32, 80), square);  // inside cell 10, which is empty
  QCOMPARE(QApplication::focusWidget(), Window().Text1());

  Enter(QString(81, QLatin1Char('0')));
  Click(norvane::ToolButton::CopyPicture);
  const QImage second = QGuiApplication::clipboard()->image();
  QVERIFY(second != first);  // the new picture replaced the old one
}

void TestCommandsExport::exportWithoutAnApplicationKeepsTheFileAndSaysWhere() {
  Enter(kPuzzle);
  Click(norvane::ToolButton::Export);
  QCOMPARE(Boxes().balloons.size(), 1);
  const BalloonRequest& box = Boxes().balloons[0];
  QVERIFY(box.timed);
  QCOMPARE(box.prompt, QStringLiteral("MS Word does not appear to be installed on this system."));
  QCOMPARE(box.caption, QStringLiteral("Document creation cancelled"));
  QCOMPARE(box.seconds, 8);
  QCOMPARE(box.flags, 48);
  QVERIFY(box.noPointer);
  QCOMPARE(box.colour, 0u);
  QCOMPARE(box.intensity, 0);

  const QStringList kept = QDir(home_.path()).entryList({QStringLiteral("*.docx")}, QDir::Files);
  QCOMPARE(kept.size(), 1);
  QVERIFY(Window().lbprog()->text().contains(kept[0]));
  QVERIFY(!Window().Prog1()->isVisible());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QVERIFY(!Do().Busy());
}

// The real balloon this time: it stays on screen while the window goes on, and goes by itself.
void TestCommandsExport::theTimedBoxClosesItselfAfterEightSeconds() {
  norvane::SetBalloonResponder({});
  QElapsedTimer clock;
  clock.start();
  Click(norvane::ToolButton::Export);
  norvane::msgFrm* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* balloon = qobject_cast<norvane::msgFrm*>(w); balloon && balloon->isVisible())
      box = balloon;
  QVERIFY(box != nullptr);
  QCOMPARE(box->findChild<QLabel*>(QStringLiteral("aTitle"))->text(),
           QStringLiteral("Document creation cancelled"));
  QVERIFY(!Window().Prog1()->isVisible());  // the status strip is idle while the box shows
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QPointer<norvane::msgFrm> watch(box);
  QTRY_VERIFY_WITH_TIMEOUT(watch.isNull() || !watch->isVisible(), 12000);
  QVERIFY(clock.elapsed() >= 7500);  // it did not go before its time
}

QTEST_MAIN(TestCommandsExport)
#include "tst_commands_export.moc"
