// What a screen reader finds in the main window: a name for every cell and for every toolbar
// button, and buttons it can press.
#include <QAccessible>
#include <QtTest>

#include "ui/commands_fixture.h"

using norvane::test::kPuzzle;

// Reads the main window through Qt's accessibility interfaces, as a screen reader does, and
// compares the answers with the widgets themselves. WindowFixture gives each test a fresh window,
// which cleanup closes before it checks that no window is left. The tests look up cells and the
// toolbar by widget, reach the buttons as the toolbar's children, and finally press two of them to
// see the grid change.
class TestAccessibleNames : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void everyCellIsNamedByItsRowAndColumn();
  void toolbarButtonsAreNamedByTheirTooltips();
  void aButtonPressedByTheScreenReaderRunsItsCommand();
};

void TestAccessibleNames::everyCellIsNamedByItsRowAndColumn() {
  QStringList names;
  for (int k = 1; k <= 81; ++k) {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Cell(k));
    QVERIFY(cell != nullptr);
    names << cell->text(QAccessible::Name);
  }
  // Literal names first, so that the formula in the loop below is not the only measure. Index 24
  // is cell 25: 24 / 9 + 1 = 3 and 24 % 9 + 1 = 7.
  QCOMPARE(names[0], QStringLiteral("Row 1, column 1"));
  QCOMPARE(names[24], QStringLiteral("Row 3, column 7"));
  QCOMPARE(names[80], QStringLiteral("Row 9, column 9"));
  QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 81);
  for (int k = 1; k <= 81; ++k)
    QCOMPARE(names[k - 1],
             QStringLiteral("Row %1, column %2").arg((k - 1) / 9 + 1).arg((k - 1) % 9 + 1));
}

void TestAccessibleNames::toolbarButtonsAreNamedByTheirTooltips() {
  norvane::ToolbarControl* bar = Window().TB1();
  QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(bar);
  QVERIFY(toolbar != nullptr);
  QCOMPARE(toolbar->role(), QAccessible::ToolBar);
  QCOMPARE(toolbar->childCount(), 10);
  const QStringList tips = QString::fromLatin1(norvane::kToolbarToolTips).split(QLatin1Char('|'));
  for (int i = 0; i < 10; ++i) {
    QAccessibleInterface* button = toolbar->child(i);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(QAccessible::Name), tips[i]);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->parent(), toolbar);
    QCOMPARE(toolbar->indexOfChild(button), i);
    // Accessible children count from 0 but the toolbar's own buttons from 1, hence i + 1.
    const QRect rect = bar->ButtonRect(i + 1);
    // Accessible rectangles are in screen coordinates, so the button's corner is mapped before
    // comparing; childAt below takes screen coordinates too.
    QCOMPARE(button->rect(), QRect(bar->mapToGlobal(rect.topLeft()), rect.size()));
    QCOMPARE(toolbar->childAt(button->rect().center().x(), button->rect().center().y()), button);
    QCOMPARE(button->state().checkable, bar->IsCheckType(i + 1));
  }
  // An index just past the last button must give null.
  QCOMPARE(toolbar->child(10), nullptr);
  QCOMPARE(toolbar->child(0), toolbar->child(0));  // one interface per button
}

void TestAccessibleNames::aButtonPressedByTheScreenReaderRunsItsCommand() {
  Enter(kPuzzle);
  QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(Window().TB1());
  // ToolButton values count from 1, so the child index is one less.
  QAccessibleInterface* clear = toolbar->child(int(norvane::ToolButton::Clear) - 1);
  QAccessibleActionInterface* actions = clear->actionInterface();
  QVERIFY(actions != nullptr);
  QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Read straight after doAction without waiting, so the command must have finished by the time
  // the press returns.
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));

  // Clear has emptied the grid, so Solve needs the puzzle entered again.
  Enter(kPuzzle);
  QAccessibleInterface* solve = toolbar->child(int(norvane::ToolButton::Solve) - 1);
  solve->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(Shown(), norvane::test::kSolution);
  QVERIFY(!Window().TB1()->IsChecked(int(norvane::ToolButton::Solve)));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
