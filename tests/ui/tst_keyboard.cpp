// The keyboard in the main window, key by key as a user presses them: the focus at start-up,
// Tab, the arrows, Home and End, and the pop-up from the keyboard.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/modal_helpers.h"

using norvane::test::kPuzzle;

class TestKeyboard : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void typingStartsInTheFirstCell();
  void keysMoveTheFocus_data();
  void keysMoveTheFocus();
  void tabVisitsEveryCellOnce_data();
  void tabVisitsEveryCellOnce();
  void tabLeavesTheHelperBox();
  void typingOnAReachedCellReplacesItsSymbol();
  void typingOnAClickedCellReplacesItsSymbol_data();
  void typingOnAClickedCellReplacesItsSymbol();
  void popupFromTheKeyboard_data();
  void popupFromTheKeyboard();
};

// Nothing clicked first: the digits go into the cells one after another, a "0" leaves a cell
// empty, and after cell 81 the focus is back in cell 1.
void TestKeyboard::typingStartsInTheFirstCell() {
  QCOMPARE(QApplication::focusWidget(), Cell(1));
  Type(kPuzzle);
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY(Boxes().platform.isEmpty());
  QCOMPARE(QApplication::focusWidget(), Cell(1));
}

void TestKeyboard::keysMoveTheFocus_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("to");
  const int none = Qt::NoModifier;
  const int shift = Qt::ShiftModifier;
  QTest::newRow("Tab") << 40 << int(Qt::Key_Tab) << none << 41;
  QTest::newRow("Tab at the end of a row") << 9 << int(Qt::Key_Tab) << none << 10;
  QTest::newRow("Tab from 81 wraps") << 81 << int(Qt::Key_Tab) << none << 1;
  QTest::newRow("Shift+Tab") << 41 << int(Qt::Key_Backtab) << shift << 40;
  QTest::newRow("Shift+Tab from 1 wraps") << 1 << int(Qt::Key_Backtab) << shift << 81;
  QTest::newRow("Tab with Shift held") << 1 << int(Qt::Key_Tab) << shift << 81;
  QTest::newRow("Right") << 40 << int(Qt::Key_Right) << none << 41;
  QTest::newRow("Left") << 40 << int(Qt::Key_Left) << none << 39;
  QTest::newRow("Up") << 40 << int(Qt::Key_Up) << none << 31;
  QTest::newRow("Down") << 40 << int(Qt::Key_Down) << none << 49;
  QTest::newRow("Right wraps in the row") << 9 << int(Qt::Key_Right) << none << 1;
  QTest::newRow("Left wraps in the row") << 37 << int(Qt::Key_Left) << none << 45;
  QTest::newRow("Up wraps in the column") << 5 << int(Qt::Key_Up) << none << 77;
  QTest::newRow("Down wraps in the column") << 79 << int(Qt::Key_Down) << none << 7;
  QTest::newRow("Home") << 42 << int(Qt::Key_Home) << none << 37;
  QTest::newRow("End") << 42 << int(Qt::Key_End) << none << 45;
  QTest::newRow("keypad Right") << 40 << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 41;
  QTest::newRow("Shift+Right stays") << 40 << int(Qt::Key_Right) << shift << 40;
  QTest::newRow("Ctrl+Right stays") << 40 << int(Qt::Key_Right) << int(Qt::ControlModifier) << 40;
  QTest::newRow("Ctrl+Tab stays") << 40 << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 40;
}

void TestKeyboard::keysMoveTheFocus() {
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, to);
  Enter(kPuzzle);
  Cell(from)->setFocus();
  Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(QApplication::focusWidget(), Cell(to));
  QCOMPARE(Shown(), kPuzzle);  // a key that moves changes no cell
}

void TestKeyboard::tabVisitsEveryCellOnce_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Tab") << int(Qt::Key_Tab);
  QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
}

// 81 presses walk every cell once, in order, and come back to the first; the helper box and
// the toolbar are never on the way.
void TestKeyboard::tabVisitsEveryCellOnce() {
  QFETCH(int, key);
  const bool forward = key == Qt::Key_Tab;
  const Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
  int expected = 1;
  for (int press = 1; press <= 81; ++press) {
    Press(Qt::Key(key), modifiers);
    expected = forward ? expected % 81 + 1 : (expected + 79) % 81 + 1;
    QVERIFY2(QApplication::focusWidget() == Cell(expected),
             qPrintable(
                 QStringLiteral("press %1: the focus is not in cell %2").arg(press).arg(expected)));
  }
  QCOMPARE(expected, 1);
}

// Copying the picture parks the focus in the hidden helper box; Tab brings it back to cell 1.
void TestKeyboard::tabLeavesTheHelperBox() {
  Click(norvane::ToolButton::CopyPicture);
  QCOMPARE(QApplication::focusWidget(), Window().Text1());
  Press(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Cell(1));
  QCOMPARE(Window().Text1()->focusPolicy(), Qt::NoFocus);
}

// A cell reached with a key has its symbol selected, so the next digit takes its place (through
// the entry check, which then moves the focus on).
void TestKeyboard::typingOnAReachedCellReplacesItsSymbol() {
  Enter(kPuzzle);  // cell 5 holds 7, and 4 is possible there too; cell 6 is empty
  Cell(6)->setFocus();
  Press(Qt::Key_Left);
  QCOMPARE(QApplication::focusWidget(), Cell(5));
  Type(QStringLiteral("4"));
  QCOMPARE(Cell(5)->text(), QStringLiteral("4"));
  QCOMPARE(QApplication::focusWidget(), Cell(6));
  QVERIFY(Boxes().platform.isEmpty());
  // Tab selects as well; a conflicting digit is refused with the entry check's message.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Type(QStringLiteral("5"));
  QCOMPARE(Cell(5)->text(), QString());
  QCOMPARE(Boxes().platform.size(), 1);
  QVERIFY(Boxes().platform[0].text.startsWith(QStringLiteral("the number 5 is not possible")));
}

void TestKeyboard::typingOnAClickedCellReplacesItsSymbol_data() {
  QTest::addColumn<double>("across");  // where the click lands, as a part of the cell's width
  QTest::newRow("left edge") << 0.1;
  QTest::newRow("centre") << 0.5;
  QTest::newRow("right edge") << 0.9;
}

// A click selects the symbol as arriving by key does, wherever it lands in the cell: the digit
// typed next takes its place, through the entry check with its message.
void TestKeyboard::typingOnAClickedCellReplacesItsSymbol() {
  QFETCH(double, across);
  Enter(kPuzzle);  // cell 5 holds 7, and 4 is possible there too
  const QPoint at(static_cast<int>(Cell(5)->width() * across), Cell(5)->height() / 2);
  QTest::mouseClick(Cell(5), Qt::LeftButton, {}, at);
  QCOMPARE(QApplication::focusWidget(), Cell(5));
  Type(QStringLiteral("4"));
  QCOMPARE(Cell(5)->text(), QStringLiteral("4"));
  QCOMPARE(QApplication::focusWidget(), Cell(6));
  QVERIFY(Boxes().platform.isEmpty());
  QTest::mouseClick(Cell(5), Qt::LeftButton, {}, at);
  Type(QStringLiteral("5"));  // 5 stands in cell 1 of the same row
  QCOMPARE(Cell(5)->text(), QString());
  QCOMPARE(Boxes().platform.size(), 1);
  QVERIFY(Boxes().platform[0].text.startsWith(QStringLiteral("the number 5 is not possible")));
}

void TestKeyboard::popupFromTheKeyboard_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// The pop-up of the focused cell opens below it and lists what is possible there; the item
// chosen goes into the cell as from a right click.
void TestKeyboard::popupFromTheKeyboard() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Enter(kPuzzle);  // row 1: 5 3 . . 7; column 3: 8; block 1: 5 3 6 9 8
  Cell(3)->setFocus();
  QStringList items;
  QPoint at;
  norvane::test::AnswerNextPopup([&](QMenu* menu) {
    items = norvane::test::VisibleItems(menu);
    at = menu->pos();
    norvane::test::ClickMenuItem(menu, QStringLiteral("4"));
  });
  Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(items, (QStringList{"1", "2", "4"}));
  QCOMPARE(at, Cell(3)->mapToGlobal(QPoint(0, Cell(3)->height())));
  QCOMPARE(Cell(3)->text(), QStringLiteral("4"));
  QCOMPARE(Window().focusWidget(), Cell(4));
  QCOMPARE(Window().PopupCell, 3);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
