// The toolbar control, the program's toolbar as the main window builds it, and the menus.
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "graphics/toolbar_images.h"
#include "ui/controls/toolbar.h"
#include "ui/main/frmsolver.h"
#include "ui/modal_helpers.h"
#include "ui/msgbox/msgfrm.h"
#include "ui/program_parts.h"
#include "ui/windows_left.h"

using norvane::Engine;
using norvane::frmSOLVER;
using norvane::ToolbarControl;

// Checks the toolbar control alone, the toolbar inside a real main window, and that window's
// menus. Before each test, and each row of a data-driven one, a fresh window is built and shown,
// and it is destroyed again afterwards, so no pressed button carries over. Tests send real mouse,
// key and help events and read the outcome from signal spies, grabbed pixels or captions. Commands
// that open a box, dialog or pop-up need their answering callback set before the click, and that
// callback also records what can be seen only while the box is open.
class TestToolbar : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase();
  void init();
  void cleanup();

  void groupsFromFormatMask();
  void tooltips_data();
  void tooltips();
  void plainAndCheckButtons();
  void checkButtonWithoutEvent();
  void artworkHasNoMaskColourLeft();
  void checkButtonsFlipBackAfterCommand_data();
  void checkButtonsFlipBackAfterCommand();
  void createButtonPopsUpLevels();
  void menuCaptions();

 private:
  // Goes through window_, so it is usable only between init() and cleanup().
  ToolbarControl* TB1() const { return window_->TB1(); }
  // Declared before window_, so that implicit destruction also takes the window first, in the
  // order cleanup() uses.
  std::unique_ptr<norvane::test::ProgramParts> parts_;
  std::unique_ptr<frmSOLVER> window_;
};

void TestToolbar::init() {
  parts_ = std::make_unique<norvane::test::ProgramParts>();
  window_ = parts_->MakeWindow(norvane::Settings{});
  window_->show();
  // Clicks, pop-up positions and grabs need a window that is really on screen, so the test waits
  // for exposure.
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestToolbar::cleanup() {
  window_.reset();
  parts_.reset();
}

void TestToolbar::groupsFromFormatMask() {
  // "NNC|C|CNN|NN|C": buttons touch inside a group, a separator parts the groups.
  QCOMPARE(TB1()->ButtonCount(), 10);
  QList<int> gaps;
  // Ten buttons have nine gaps, so n stops at 9 and n + 1 stays a valid button.
  for (int n = 1; n < 10; ++n) {
    QCOMPARE(TB1()->ButtonRect(n).size(), QSize(48, 48));
    // Left edge of the next button minus the right edge of this one: 0 inside a group, 8 across a
    // separator. In the mask, buttons 1 to 3 form the first group, so the first 8 stands between 3
    // and 4.
    gaps << TB1()->ButtonLeft(n + 1) - (TB1()->ButtonLeft(n) + 48);
  }
  QCOMPARE(gaps, (QList<int>{0, 0, 8, 8, 0, 0, 8, 0, 8}));
  QList<int> checkType;
  for (int n = 1; n <= 10; ++n) {
    if (TB1()->IsCheckType(n)) checkType << n;
  }
  QCOMPARE(checkType, (QList<int>{3, 4, 5, 10}));
  QCOMPARE(TB1()->ButtonBottom(1), 48);
  QCOMPARE(TB1()->height(), 48);
  // One past the last button gives a null rectangle.
  QVERIFY(TB1()->ButtonRect(11).isNull());
}

void TestToolbar::tooltips_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("tip");
  const char* tips[] = {"Open a Sudoku File.",   "Save a Sudoku file",
                        "Create a New Sudoku",   "Attempt to Solve",
                        "Show Hint for solving", "Reset before solving",
                        "Clear the grid",        "Copy picture to clipboard.",
                        "Export to MS Word.",    "Settings"};
  // Buttons count from 1 and the array from 0; the tip doubles as the row name.
  for (int n = 1; n <= 10; ++n) QTest::newRow(tips[n - 1]) << n << QString::fromLatin1(tips[n - 1]);
}

void TestToolbar::tooltips() {
  QFETCH(int, button);
  QFETCH(QString, tip);
  const QPoint at = TB1()->ButtonRect(button).center();
  // Sending the help event directly avoids waiting for the hover delay.
  QHelpEvent help(QEvent::ToolTip, at, TB1()->mapToGlobal(at));
  QApplication::sendEvent(TB1(), &help);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), tip);
  // A tip left showing would let the next row's visibility check pass at once on the old text.
  QToolTip::hideText();
}

void TestToolbar::plainAndCheckButtons() {
  ToolbarControl bar;
  // This bar is not wired to a main window, so no command runs and a pressed check button stays
  // down until it is clicked again.
  bar.BuildToolbar(norvane::ToolbarStrip(), QColor(0, 255, 0), 48, QStringLiteral("NC"));
  bar.show();
  QSignalSpy clicks(&bar, &ToolbarControl::ButtonClick);
  QSignalSpy checks(&bar, &ToolbarControl::ButtonCheck);

  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(1).center());
  QCOMPARE(clicks.size(), 1);
  QCOMPARE(clicks.first().first().toInt(), 1);
  QVERIFY(!bar.IsChecked(1));

  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(2).center());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(2).center());
  QCOMPARE(checks.size(), 2);
  // The signal carries the button and its new state: 1 when pressed, 0 when raised.
  QCOMPARE(checks[0], (QList<QVariant>{2, 1}));
  QCOMPARE(checks[1], (QList<QVariant>{2, 0}));
  QCOMPARE(clicks.size(), 1);

  // A press that is released off the button is no click.
  QTest::mousePress(&bar, Qt::LeftButton, {}, bar.ButtonRect(1).center());
  // The release lands on button 2, a check button, so the counts below show that neither button
  // reacts.
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.ButtonRect(2).center());
  QCOMPARE(clicks.size(), 1);
  QCOMPARE(checks.size(), 2);
}

void TestToolbar::checkButtonWithoutEvent() {
  QSignalSpy checks(TB1(), &ToolbarControl::ButtonCheck);
  TB1()->CheckButton(4, true);
  QVERIFY(TB1()->IsChecked(4));
  const QImage pressed = TB1()->grab().toImage();
  // The same call raises the button again: the call flips the state, and true is not the state
  // asked for.
  TB1()->CheckButton(4, true);
  QVERIFY(!TB1()->IsChecked(4));
  const QImage raised = TB1()->grab().toImage();
  QCOMPARE(checks.size(), 0);
  const QRect r = TB1()->ButtonRect(4);
  QVERIFY(pressed.copy(r) != raised.copy(r));  // the pressed state shows
  // Button 6 must look the same in both grabs, so the change stays within button 4.
  QCOMPARE(pressed.copy(TB1()->ButtonRect(6)), raised.copy(TB1()->ButtonRect(6)));
}

void TestToolbar::artworkHasNoMaskColourLeft() {
  const QImage strip = norvane::ToolbarStrip();
  QCOMPARE(strip.size(), QSize(480, 48));
  QCOMPARE(strip.pixelColor(0, 0), QColor(0, 255, 0));
  for (int i = 0; i < 10; ++i) {
    const QImage icon = strip.copy(i * 48, 0, 48, 48);
    int drawn = 0;
    for (int y = 0; y < 48; ++y) {
      // The comparison adds 0 or 1, counting pixels that differ from the mask colour; the limit of
      // 200 is under a tenth of the 2304 in a picture.
      for (int x = 0; x < 48; ++x) drawn += icon.pixelColor(x, y) != QColor(0, 255, 0);
    }
    QVERIFY2(drawn > 200, qPrintable(QStringLiteral("picture %1 is nearly empty").arg(i)));
  }
  const QImage shot = TB1()->grab().toImage();
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) QVERIFY(shot.pixelColor(x, y) != QColor(0, 255, 0));
  }
}

void TestToolbar::checkButtonsFlipBackAfterCommand_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("boxCaption");  // the box or dialog the command shows
  QTest::newRow("solve") << 4 << QStringLiteral("Incomplete");
  QTest::newRow("hint") << 5 << QStringLiteral("Hints");
  QTest::newRow("settings") << 10 << QStringLiteral(" Settings");
}

void TestToolbar::checkButtonsFlipBackAfterCommand() {
  QFETCH(int, button);
  QFETCH(QString, boxCaption);
  QString caption;
  bool pressedWhileRunning = false;
  // The state is read inside the callback because the button is already up again once the click
  // returns.
  norvane::SetBalloonResponder([&](const norvane::BalloonRequest& request) {
    caption = request.caption;
    pressedWhileRunning = TB1()->IsChecked(button);
    return 1;
  });
  if (button == 10) {  // the settings dialog, closed without a change
    norvane::test::AnswerNextDialog<QDialog>([&](QDialog* dialog) {
      caption = dialog->windowTitle();
      pressedWhileRunning = TB1()->IsChecked(button);
      dialog->reject();
    });
  }
  QSignalSpy checks(TB1(), &ToolbarControl::ButtonCheck);
  QTest::mouseClick(TB1(), Qt::LeftButton, {}, TB1()->ButtonRect(button).center());
  // The responder holds references to locals of this test. It is removed before the checks, since
  // a failing check returns at once and would leave it behind.
  norvane::SetBalloonResponder({});
  // One signal, from the click itself; the flip back afterwards must not emit a second.
  QCOMPARE(checks.size(), 1);
  QCOMPARE(caption, boxCaption);
  QVERIFY(pressedWhileRunning);
  QVERIFY(!TB1()->IsChecked(button));
}

void TestToolbar::createButtonPopsUpLevels() {
  bool pressedWhileOpen = false;
  QPoint menuPos;
  QStringList items;
  norvane::test::AnswerNextPopup([&](QMenu* menu) {
    pressedWhileOpen = TB1()->IsChecked(3);
    menuPos = menu->pos();
    items = norvane::test::VisibleItems(menu);
    // Escape closes the menu without choosing a level.
    QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::mouseClick(TB1(), Qt::LeftButton, {}, TB1()->ButtonRect(3).center());
  QVERIFY(pressedWhileOpen);
  QVERIFY(!TB1()->IsChecked(3));
  // The menu overlaps the button by 5 pixels: with a button bottom of 48 it opens at y 43 in the
  // client area.
  const QPoint expected = window_->Client()->mapToGlobal(
      QPoint(TB1()->x() + TB1()->ButtonLeft(3), TB1()->ButtonBottom(3) - 5));
  QCOMPARE(menuPos, expected);
  QCOMPARE(items, (QStringList{"1  (Easy)", "2", "3", "4", "5", "6", "7  (Difficult)"}));
}

void TestToolbar::menuCaptions() {
  QStringList bar;
  for (QAction* a : window_->menuBar()->actions()) bar << a->text();
  QCOMPARE(bar, (QStringList{"SuDoku", "Edit", "Play", "View", "About..."}));
  QMenu* file = window_->menuBar()->actions().first()->menu();
  QStringList fileItems;
  for (QAction* a : file->actions()) fileItems << (a->isSeparator() ? "-" : a->text());
  QCOMPARE(fileItems, (QStringList{"Open...", "-", "Save as...", "-", "Create New", "-", "Print...",
                                   "Export as PDF...", "Print puzzles...", "-", "Explain the solve",
                                   "-", "Quit"}));
  // Each action added exactly one entry to fileItems, separators included, so an index there is
  // also valid in actions().
  QMenu* createNew = file->actions().at(fileItems.indexOf("Create New"))->menu();
  QStringList createItems;
  for (QAction* a : createNew->actions()) createItems << (a->isSeparator() ? "-" : a->text());
  QCOMPARE(createItems,
           (QStringList{"Level", "Practise", "Today's puzzle", "-", "Freshly made puzzles"}));
  // Compares pointers: the submenu must be the very object mnuLevel() returns, not a copy with
  // equal captions.
  QCOMPARE(createNew->actions().first()->menu(), window_->mnuLevel());
  QStringList rungs;
  for (QAction* a : createNew->actions().at(1)->menu()->actions()) rungs << a->text();
  QCOMPARE(rungs, (QStringList{"Hidden singles", "Claiming", "Pointing", "Hidden subsets",
                               "Interchangeable squares", "Naked pairs", "Cell forcing"}));
  QVERIFY(window_->menuBar()->actions().last()->menu() == nullptr);
  QVERIFY(!window_->Popup(0)->isVisible());
}

// Runs once after the last cleanup(), when the window of every test should be gone.
void TestToolbar::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
