// Undo and redo through the real window: every kind of grid change undone and redone with the
// keys a user presses, in a focused cell; what makes no step; and undo held back during a solve.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "files/open_save_dialog.h"
#include "ui/commands_fixture.h"
#include "ui/modal_helpers.h"

using norvane::test::kFontCol;
using norvane::test::kPuzzle;
using norvane::test::kSolution;
using norvane::test::WindowFixture;

namespace {

using Action = std::function<void(WindowFixture&)>;

// A second puzzle: the solution with its first three rows and last column emptied.
QString OtherPuzzle() {
  QString grid = kSolution;
  for (int k = 0; k < 81; ++k)
    if (k < 27 || k % 9 == 8) grid[k] = QLatin1Char('0');
  return grid;
}

// What the engine holds: its givens and every cell's candidates.
QString EngineState(norvane::Engine& engine) {
  QString state = QString::fromStdString(engine.GetGridString());
  for (int k = 1; k <= 81; ++k)
    state += QLatin1Char(' ') + QString::fromStdString(engine.CandidateString(k));
  return state;
}

void RightClickAndChoose(WindowFixture& f, int k, const QString& item) {
  norvane::test::AnswerNextPopup([item](QMenu* menu) { norvane::test::ClickMenuItem(menu, item); });
  QTest::mouseClick(f.Cell(k), Qt::RightButton, {}, f.Cell(k)->rect().center());
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class TestUndo : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyChangeUndoesAndRedoes_data();
  void everyChangeUndoesAndRedoes();
  void whatShowsNoChangeMakesNoStep_data();
  void whatShowsNoChangeMakesNoStep();
  void undoBetweenTwoPuzzlesRestoresEveryCell();
  void theCellsOwnUndoGivesWay();
  void undoAfterANewFontColour();
  void undoIsHeldBackDuringASolve();

 private:
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  norvane::Game& Stack() const { return Window().Puzzle(); }
};

void TestUndo::init() {
  Open();
}

void TestUndo::cleanup() {
  norvane::SetFileDialogResponder({});
  Close();
  QVERIFY(norvane::test::NoWindowLeft());
}

void TestUndo::everyChangeUndoesAndRedoes_data() {
  QTest::addColumn<Action>("setup");
  QTest::addColumn<Action>("change");
  QTest::addColumn<QString>("step");
  const Action puzzle = [](WindowFixture& f) { f.Enter(kPuzzle); };
  QTest::newRow("typed entry") << puzzle << Action([](WindowFixture& f) {
    f.Cell(3)->setFocus();
    f.Type(QStringLiteral("4"));
  }) << "Entry in A3";
  QTest::newRow("typed deletion") << puzzle << Action([](WindowFixture& f) {
    f.Cell(14)->setFocus();
    f.Press(Qt::Key_Backspace);
  }) << "Entry in B5";
  QTest::newRow("pop-up entry") << puzzle
                                << Action([](WindowFixture& f) { RightClickAndChoose(f, 3, "4"); })
                                << "Entry in A3";
  QTest::newRow("pop-up entry taken back")
      << puzzle << Action([](WindowFixture& f) { RightClickAndChoose(f, 1, "5"); })
      << "Entry in A1";
  QTest::newRow("hint entered") << puzzle << Action([](WindowFixture& f) {
    f.Boxes().balloon_answers = {6};  // Yes
    f.Click(norvane::ToolButton::Hint);
  }) << "Hint";
  QTest::newRow("Solve") << puzzle
                         << Action([](WindowFixture& f) { f.Click(norvane::ToolButton::Solve); })
                         << "Solve";
  QTest::newRow("Reset") << Action([](WindowFixture& f) {
    f.Enter(kPuzzle);
    f.Do().Solve_now();
  }) << Action([](WindowFixture& f) { f.Click(norvane::ToolButton::Reset); })
                         << "Reset";
  QTest::newRow("Clear") << Action([](WindowFixture& f) {
    f.Enter(kPuzzle);
    f.Do().Solve_now();
    f.Window().Puzzle().SetLevel(QStringLiteral("Level : 4"));
  }) << Action([](WindowFixture& f) { f.Click(norvane::ToolButton::Clear); })
                         << "Clear";
  QTest::newRow("Create New") << puzzle << Action([](WindowFixture& f) {
    f.Window().findChild<QAction*>("mnuLev3")->trigger();
  }) << "Create New";
  QTest::newRow("Open") << puzzle << Action([](WindowFixture& f) {
    QTemporaryDir dir;
    QFile file(dir.filePath("other.sud"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(OtherPuzzle().toLatin1() + "\r\n");
    file.close();
    norvane::SetFileDialogResponder(
        [&dir](bool, const QString&) { return dir.filePath("other.sud"); });
    f.Click(norvane::ToolButton::Open);
    QCOMPARE(f.Shown(), OtherPuzzle());
  }) << "Open";
  QTest::newRow("Paste puzzle") << puzzle << Action([](WindowFixture& f) {
    QGuiApplication::clipboard()->setText(OtherPuzzle());
    f.Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  }) << "Paste puzzle";
}

// Ctrl+Z puts back what the cells showed, colours and level label included, without a message
// and without touching the engine; Ctrl+Shift+Z and Ctrl+Y bring the change back.
void TestUndo::everyChangeUndoesAndRedoes() {
  QFETCH(Action, setup);
  QFETCH(Action, change);
  QFETCH(QString, step);
  setup(*this);
  const Look before = Seen();
  const int steps = Stack().StepCount();
  change(*this);
  const Look after = Seen();
  QVERIFY(after.cells != before.cells || after.level != before.level);
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo ") + step);
  QVERIFY(Item("mnuUndo")->isEnabled());
  QVERIFY(!Item("mnuRedo")->isEnabled());

  const qsizetype boxes = Boxes().platform.size() + Boxes().balloons.size();
  const QString engine = EngineState(TheEngine());
  if (Window().FocusedCell() == 0) Cell(80)->setFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  ExpectLook(before);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Item("mnuRedo")->text(), QStringLiteral("Redo ") + step);
  QCOMPARE(EngineState(TheEngine()), engine);

  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectLook(after);
  if (QTest::currentTestFailed()) return;
  Press(Qt::Key_Z, Qt::ControlModifier);
  ExpectLook(before);
  if (QTest::currentTestFailed()) return;
  Press(Qt::Key_Y, Qt::ControlModifier);
  ExpectLook(after);
  if (QTest::currentTestFailed()) return;

  QCOMPARE(Boxes().platform.size() + Boxes().balloons.size(), boxes);
  QCOMPARE(EngineState(TheEngine()), engine);
  QCOMPARE(Stack().StepCount(), steps + 1);
}

void TestUndo::whatShowsNoChangeMakesNoStep_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<Action>("change");
  QString tooFew = kPuzzle;  // 30 givens, the last 7 taken out
  for (int k = 80, dropped = 0; dropped < 7; --k) {
    if (tooFew[k] == QLatin1Char('0')) continue;
    tooFew[k] = QLatin1Char('0');
    ++dropped;
  }
  QTest::newRow("Solve refused (23 entries)")
      << tooFew << Action([](WindowFixture& f) { f.Click(norvane::ToolButton::Solve); });
  QTest::newRow("conflicting digit typed") << kPuzzle << Action([](WindowFixture& f) {
    f.Cell(3)->setFocus();
    f.Type(QStringLiteral("5"));
  });
  QTest::newRow("letter typed") << kPuzzle << Action([](WindowFixture& f) {
    f.Cell(3)->setFocus();
    f.Type(QStringLiteral("x"));
  });
  QTest::newRow("hint declined") << kPuzzle << Action([](WindowFixture& f) {
    f.Boxes().balloon_answers = {7};  // No
    f.Click(norvane::ToolButton::Hint);
  });
  QTest::newRow("Clear of an empty grid")
      << QString(81, QLatin1Char('0'))
      << Action([](WindowFixture& f) { f.Click(norvane::ToolButton::Clear); });
  QTest::newRow("Copy puzzle") << kPuzzle << Action([](WindowFixture& f) {
    f.Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  });
  QTest::newRow("Open of a file that holds no puzzle") << kPuzzle << Action([](WindowFixture& f) {
    QTemporaryDir dir;
    QFile file(dir.filePath("short.sud"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kPuzzle.left(80).toLatin1() + "\r\n");
    file.close();
    norvane::SetFileDialogResponder(
        [&dir](bool, const QString&) { return dir.filePath("short.sud"); });
    f.Click(norvane::ToolButton::Open);
    QCOMPARE(f.Boxes().platform.size(), 1);  // "Illigal puzzle file", and nothing changed
  });
}

void TestUndo::whatShowsNoChangeMakesNoStep() {
  QFETCH(QString, grid);
  QFETCH(Action, change);
  Enter(grid);
  change(*this);
  QCOMPARE(Shown(), grid);
  QCOMPARE(Stack().StepCount(), 0);
  QVERIFY(!Item("mnuUndo")->isEnabled());
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo"));
}

// Two full grids in a row: undoing the second writes every cell of the first back, although
// the first's symbols clash with the second's on the way.
void TestUndo::undoBetweenTwoPuzzlesRestoresEveryCell() {
  Item("mnuLev0")->trigger();
  const Look created = Seen();
  QGuiApplication::clipboard()->setText(kPuzzle);
  Item("mnuPastePuzzle")->trigger();
  const Look pasted = Seen();
  QCOMPARE(pasted.cells, kPuzzle);
  Item("mnuUndo")->trigger();
  ExpectLook(created);
  if (QTest::currentTestFailed()) return;
  Item("mnuRedo")->trigger();
  ExpectLook(pasted);
  if (QTest::currentTestFailed()) return;
  Item("mnuUndo")->trigger();
  Item("mnuUndo")->trigger();
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
  QCOMPARE(Level(), QStringLiteral("Level : "));
  QVERIFY(Boxes().platform.isEmpty());
}

// With cell B2 focused, Ctrl+Z undoes the last step (the entry in B3), not B2's own typing;
// with nothing left to undo it does nothing at all.
void TestUndo::theCellsOwnUndoGivesWay() {
  Enter(kPuzzle);
  Cell(11)->setFocus();
  Type(QStringLiteral("72"));  // B2, then B3
  QCOMPARE(Cell(11)->text(), QStringLiteral("7"));
  QCOMPARE(Cell(12)->text(), QStringLiteral("2"));
  Cell(11)->setFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Cell(12)->text(), QString());
  QCOMPARE(Cell(11)->text(), QStringLiteral("7"));
  QCOMPARE(QApplication::focusWidget(), Cell(12));  // where the undone change was

  Stack().ClearHistory();
  Cell(11)->setFocus();
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Cell(11)->text(), QStringLiteral("7"));
  QCOMPARE(Shown().count(QLatin1Char('0')), kPuzzle.count(QLatin1Char('0')) - 1);
}

// Symbols the program placed come back in the font colour of now, as the settings dialog would
// have recoloured them.
void TestUndo::undoAfterANewFontColour() {
  Enter(kPuzzle);
  Do().Solve_now();
  norvane::Settings settings = DefaultSettings();
  settings.SudFontCol = 0x0000AA;
  Window().ApplySettings(settings);
  Click(norvane::ToolButton::Clear);
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Shown(), kSolution);
  for (int k = 1; k <= 81; ++k)
    QCOMPARE(Cell(k)->TextColour(), kPuzzle[k - 1] == QLatin1Char('0') ? 0x0000AAu : 0u);
  QVERIFY(Cell(1)->TextColour() != kFontCol);
}

// Undo and redo at a yield of a running solve are ignored; the solve ends as its own step.
void TestUndo::undoIsHeldBackDuringASolve() {
  Enter(kPuzzle);
  Cell(3)->setFocus();
  Type(QStringLiteral("4"));
  bool busy = false;
  QTimer::singleShot(0, this, [&] {
    busy = Do().Busy();
    Item("mnuUndo")->trigger();
    Do().Undo();
    Do().Redo();
  });
  Click(norvane::ToolButton::Solve);
  QVERIFY(busy);
  QCOMPARE(Shown(), kSolution);
  QCOMPARE(Stack().StepCount(), 2);
  QCOMPARE(Stack().DoneCount(), 2);
  QCOMPARE(Stack().UndoText(), QStringLiteral("Solve"));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
