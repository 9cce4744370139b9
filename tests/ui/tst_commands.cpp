// Solve, reset, clear and the hint through the real window, with the boxes answered by the test.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/main/command_actions.h"

using norvane::BalloonButtons;
using norvane::BalloonIcon;
using norvane::BalloonRequest;
using norvane::test::kFontCol;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// kPuzzle with its last `drop` givens taken out.
QString WithoutLastGivens(int drop) {
  // The scan starts at cell 81 and works backwards, writing zeros over digits, so the length stays
  // 81 and the earliest givens survive. With 30 givens in kPuzzle, a drop of 7 keeps the first 23.
  // A drop larger than the number of givens simply ends in an all-zero grid.
  QString grid = kPuzzle;
  for (int i = grid.size() - 1; i >= 0 && drop > 0; --i) {
    if (grid[i] != QLatin1Char('0')) {
      grid[i] = QLatin1Char('0');
      --drop;
    }
  }
  return grid;
}

// Givens that do not conflict, yet no grid completes them.
const QString kNoSolution = QStringLiteral(
    "980700062354826970260190805648352719013968520592007683429683157805214306130579200");

}  // namespace

// QObject has to stay the first base class because moc requires it; the fixture half supplies the
// window, its commands and cells, and the record of the boxes shown. A slot ending in _data fills
// the table for the slot of the same name without that ending, which then runs once per row.
class TestCommands : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every test and every data row, so each row gets its own
  // Open and Close.
  void init() { Open(); }
  void cleanup() {
    Close();
    // Checked after Close, so a box or dialog that outlives the window fails the test that left it
    // behind.
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void solveNeedsTwentyFourEntries_data();
  void solveNeedsTwentyFourEntries();
  void entryCheckSpeaksAgainAfterTheRefusal();
  void solveFillsTheEmptyCellsInTheFontColour();
  void solveKeepsTheGivensOfAPuzzleWithoutSolution();
  void solveShowsTheBusyDisplayWhileItWorks();
  void resetAfterSolveLeavesTheGivens();
  void resetRightAfterStartUpLeavesAnEmptyGrid();
  void clearEmptiesEveryCellAndTheLevel();

  void hintRefusesFullAndBlankGrids_data();
  void hintRefusesFullAndBlankGrids();
  void hintTakenGoesIntoItsCell();
  void hintDeclinedChangesNothing();
  void hintPointsAtItsCell();
  void noHintAvailable();

  void settingSwitchesTheBalloonShadow_data();
  void settingSwitchesTheBalloonShadow();

  void engineCommandsWaitForARunningSolve();
  void closeDuringASolveWaitsForIt();
};

void TestCommands::solveNeedsTwentyFourEntries_data() {
  QTest::addColumn<int>("entries");
  QTest::addColumn<bool>("refused");
  // The two rows stand on either side of the limit: 23 entries are one too few, 24 are just
  // enough.
  QTest::newRow("23") << 23 << true;
  QTest::newRow("24") << 24 << false;
}

void TestCommands::solveNeedsTwentyFourEntries() {
  QFETCH(int, entries);
  QFETCH(bool, refused);
  // This relies on kPuzzle having 30 givens: 30 - 23 takes out 7 and 30 - 24 takes out 6. With
  // another kPuzzle this number must change, and so must the 7 passed to WithoutLastGivens in
  // other tests.
  const QString grid = WithoutLastGivens(30 - entries);
  Enter(grid);
  Do().Solve_now();
  if (refused) {
    QCOMPARE(Boxes().balloons.size(), 1);
    // The reference points into the recorded list, so it must not be used once another balloon has
    // been added.
    const BalloonRequest& box = Boxes().balloons[0];
    QCOMPARE(box.caption, QStringLiteral("Incomplete"));
    QCOMPARE(box.prompt, QStringLiteral("Sorry this puzzle does not appear to be complete. At "
                                        "least 24 entries must be made in the grid."));
    QCOMPARE(box.icon, BalloonIcon::Exclamation);
    QCOMPARE(box.buttons, BalloonButtons::Ok);
    QVERIFY(box.noPointer);
    QCOMPARE(box.colour, norvane::kMsgColour);
    QCOMPARE(box.intensity, 60);
    QCOMPARE(Shown(), grid);
  } else {
    // Only the refusal is ruled out. The grid has to be full, but it is not compared with
    // kSolution.
    QVERIFY(!Boxes().BalloonCaptions().contains(QStringLiteral("Incomplete")));
    QVERIFY(!Shown().contains(QLatin1Char('0')));
  }
}

void TestCommands::entryCheckSpeaksAgainAfterTheRefusal() {
  // Dropping 7 leaves 23 entries, so the solve is refused. That early way out must leave the check
  // of typed digits working, which the rest of the test proves.
  Enter(WithoutLastGivens(7));
  Do().Solve_now();
  Cell(3)->setFocus();
  // Cell 3 shares row 1 and the top-left block with A1, so a second 5 there is a conflict.
  QTest::keyClicks(Cell(3), QStringLiteral("5"));  // A1 holds 5
  // The refusal was recorded as a balloon, so the platform list holds nothing but the message
  // about the typed 5.
  QCOMPARE(Boxes().platform.size(), 1);
  QVERIFY(Boxes().platform[0].text.startsWith(QStringLiteral("the number 5 is not possible")));
  QVERIFY(Cell(3)->text().isEmpty());
}

void TestCommands::solveFillsTheEmptyCellsInTheFontColour() {
  Enter(kPuzzle);
  Do().Solve_now();
  QVERIFY(Boxes().balloons.isEmpty());
  QCOMPARE(Shown(), kSolution);
  // Cells count from 1 and the string from 0, hence k - 1. Colour 0 marks a given, and kFontCol
  // marks a digit the solver put in.
  for (int k = 1; k <= 81; ++k)
    QCOMPARE(Cell(k)->TextColour(), kPuzzle[k - 1] == QLatin1Char('0') ? kFontCol : 0u);
}

void TestCommands::solveKeepsTheGivensOfAPuzzleWithoutSolution() {
  Enter(kNoSolution);
  Do().Solve_now();
  QCOMPARE(Boxes().BalloonCaptions(), QStringList{QStringLiteral("Can't Solve")});
  QCOMPARE(Boxes().balloons[0].prompt,
           QStringLiteral("Sorry this puzzle could not be solved.\r\nIt is either extremely "
                          "difficult,\r\nimpossible or has multiple solutions"));
  const QString shown = Shown();
  // Each cell is one of three kinds: a given, which keeps its digit and colour 0; a cell the
  // solver settled, which has the font colour; or a cell still empty, about which nothing is
  // checked.
  for (int k = 1; k <= 81; ++k) {
    if (kNoSolution[k - 1] != QLatin1Char('0')) {
      QCOMPARE(shown[k - 1], kNoSolution[k - 1]);
      QCOMPARE(Cell(k)->TextColour(), 0u);
    } else if (!Cell(k)->text().isEmpty()) {
      QCOMPARE(Cell(k)->TextColour(), kFontCol);  // settled by the solver
    }
  }
  QVERIFY(shown != kNoSolution);  // the cells the solver settled are filled in
}

void TestCommands::solveShowsTheBusyDisplayWhileItWorks() {
  Enter(kPuzzle);
  bool shown = false;
  QString label;
  bool busyPointer = false;
  // The timer can fire only when events are processed, so the lambda runs inside Solve_now and
  // sees the window in mid-solve. If the solve never yielded, shown would still be false below.
  QTimer::singleShot(0, this, [&] {  // runs at the solve's first yield
    shown = Window().Prog1()->isVisible() && Window().lbprog()->isVisible();
    label = Window().lbprog()->text();
    busyPointer = QApplication::overrideCursor() != nullptr &&
                  QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  Do().Solve_now();
  // The lambda only records what it saw. A QVERIFY inside it would return from the lambda alone
  // and let the test carry on.
  QVERIFY(shown);
  QCOMPARE(label, QStringLiteral("Attempting to solve - Please wait"));
  QVERIFY(busyPointer);
  QVERIFY(!Window().Prog1()->isVisible());
  QVERIFY(!Window().lbprog()->isVisible());
  // A null override cursor means the wait cursor was taken off as often as it was put on.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestCommands::resetAfterSolveLeavesTheGivens() {
  Enter(kPuzzle);
  Do().Solve_now();
  // Emptying cell 81 after the solve adds a user's change on top of the solver's digits; Reset has
  // to undo both.
  Do().Enter(81, QString());
  Do().Reset_Grid();
  QCOMPARE(Shown(), kPuzzle);
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != QLatin1Char('0')) QCOMPARE(Cell(k)->TextColour(), 0u);
  }
  QCOMPARE(QApplication::focusWidget(), Cell(1));
  // A typed grid is no puzzle as given until declared: Solve moved only the reset point.
  QCOMPARE(Window().Puzzle().ResetPoint(), kPuzzle);
  QVERIFY(!Window().Puzzle().HasPuzzle());
}

void TestCommands::resetRightAfterStartUpLeavesAnEmptyGrid() {
  // Nothing has been entered or opened yet, so this covers a reset before any puzzle has set the
  // reset point.
  Do().Reset_Grid();
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
}

void TestCommands::clearEmptiesEveryCellAndTheLevel() {
  Enter(kPuzzle);
  Do().Solve_now();
  // The level is set by hand because a typed grid has none; otherwise the check for an empty level
  // would prove nothing.
  Window().Puzzle().SetLevel(QStringLiteral("Level : 3"));
  Click(norvane::ToolButton::Clear);
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
  QCOMPARE(Level(), QStringLiteral("Level : "));
  for (int k = 1; k <= 81; ++k) QCOMPARE(Cell(k)->TextColour(), 0u);
}

void TestCommands::hintRefusesFullAndBlankGrids_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("complete") << kSolution
                            << QStringLiteral("The Soduko is complete - no hints available.");
  QTest::newRow("blank") << QString(81, QLatin1Char('0'))
                         << QStringLiteral("The Soduko grid is blank - no hints available.");
}

void TestCommands::hintRefusesFullAndBlankGrids() {
  QFETCH(QString, grid);
  QFETCH(QString, prompt);
  Enter(grid);
  Do().Show_Hint();
  QCOMPARE(Boxes().balloons.size(), 1);
  const BalloonRequest& box = Boxes().balloons[0];
  QCOMPARE(box.prompt, prompt);
  QCOMPARE(box.caption, QStringLiteral("Hints"));
  QCOMPARE(box.icon, BalloonIcon::Information);
  QCOMPARE(box.buttons, BalloonButtons::Ok);
  // Unlike the refused solve, this balloon keeps its pointer, though its position stays at 0, 0.
  QVERIFY(!box.noPointer);
  QCOMPARE(box.x, 0.0f);
  QCOMPARE(box.y, 0.0f);
  QCOMPARE(Shown(), grid);
}

void TestCommands::hintTakenGoesIntoItsCell() {
  Enter(kPuzzle);
  Boxes().balloon_answers = {6};  // Yes
  Do().Show_Hint();
  QCOMPARE(Boxes().balloons.size(), 1);
  const BalloonRequest& box = Boxes().balloons[0];
  QCOMPARE(box.prompt,
           QStringLiteral("Row 5 column 5 can only be 5\r\nDo you want to enter this number ?"));
  QCOMPARE(box.caption, QStringLiteral("Hints"));
  QCOMPARE(box.icon, BalloonIcon::Question);
  QCOMPARE(box.buttons, BalloonButtons::YesNo);
  QString expected = kPuzzle;
  // Row 5, column 5 is index (5 - 1) * 9 + (5 - 1) = 40, which is cell 41. The focus then moves on
  // to cell 42.
  expected[40] = QLatin1Char('5');
  QCOMPARE(Shown(), expected);
  QCOMPARE(QApplication::focusWidget(), Cell(42));  // as after the user's own entry
  // The hint must leave the engine free to guess again, or later solves would be limited.
  QVERIFY(TheEngine().GuessingAllowed());
}

void TestCommands::hintDeclinedChangesNothing() {
  Enter(kPuzzle);
  Boxes().balloon_answers = {7};  // No
  Do().Show_Hint();
  QCOMPARE(Boxes().balloons.size(), 1);
  QCOMPARE(Shown(), kPuzzle);
}

void TestCommands::hintPointsAtItsCell() {
  // Only A1 is open, so the hint is the top-left cell.
  QString grid = kSolution;
  grid[0] = QLatin1Char('0');
  Enter(grid);
  Do().Show_Hint();
  QCOMPARE(Boxes().balloons.size(), 1);
  // The balloon's position is in screen coordinates, so the cell's corner is mapped to global
  // before the 22 pixels are added in each direction.
  const QPoint corner = Cell(1)->mapToGlobal(QPoint(0, 0));
  QCOMPARE(Boxes().balloons[0].x, float(corner.x() + 22));
  QCOMPARE(Boxes().balloons[0].y, float(corner.y() + 22));
  QCOMPARE(Boxes().balloons[0].prompt.section(QLatin1Char('\r'), 0, 0),
           QStringLiteral("Row 1 column 1 can only be 5"));
}

void TestCommands::noHintAvailable() {
  QString grid(81, QLatin1Char('0'));
  // A lone 1 rules out only the digit 1 in its row, column and block, so every empty cell still
  // has at least eight candidates and nothing is forced.
  grid[0] = QLatin1Char('1');
  Enter(grid);
  Do().Show_Hint();
  QCOMPARE(Boxes().BalloonCaptions(), QStringList{QStringLiteral("No Hint Available")});
  QCOMPARE(Boxes().balloons[0].prompt,
           QStringLiteral("Sorry, but there is no hint available for the current SuDoku."));
  QCOMPARE(Boxes().balloons[0].icon, BalloonIcon::Information);
  QCOMPARE(Boxes().balloons[0].buttons, BalloonButtons::Ok);
  QCOMPARE(Shown(), grid);
}

void TestCommands::settingSwitchesTheBalloonShadow_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("noShadow");
  QTest::newRow("1") << 1 << true;
  QTest::newRow("0") << 0 << false;
  QTest::newRow("10") << 10 << false;  // only 1 switches the shadow off
}

// The window's setting goes with every balloon it asks for: the solve's refusal, the hint's
// question and its "no hint" answer.
void TestCommands::settingSwitchesTheBalloonShadow() {
  QFETCH(int, value);
  QFETCH(bool, noShadow);
  norvane::Settings settings = DefaultSettings();
  settings.NoAlphaBlending = static_cast<std::int16_t>(value);
  Window().SetSettings(settings);
  Enter(WithoutLastGivens(7));
  Do().Solve_now();  // "Incomplete"
  Enter(kPuzzle);
  Boxes().balloon_answers = {7};
  Do().Show_Hint();  // the question
  QString lone(81, QLatin1Char('0'));
  lone[0] = QLatin1Char('1');
  Enter(lone);
  Do().Show_Hint();  // "No Hint Available"
  // Comparing the captions first also proves that all three balloons were recorded; with an empty
  // list the loop below would pass without checking anything.
  QCOMPARE(Boxes().BalloonCaptions(), (QStringList{"Incomplete", "Hints", "No Hint Available"}));
  for (const BalloonRequest& box : Boxes().balloons)
    QVERIFY2(box.shadow == !noShadow, qPrintable(box.caption));
}

// Whatever the user does while a solve runs is held back by the one busy gate: every command,
// every level, a digit typed into the grid, a right click, a note; the solve finishes undisturbed
// and nothing typed meanwhile is applied afterwards.
void TestCommands::engineCommandsWaitForARunningSolve() {
  Enter(kPuzzle);
  bool busy = false;
  QTimer::singleShot(0, this, [&] {  // arrives at the solve's first yield
    busy = Do().Busy();
    auto& actions = Window().Actions();
    // Every command is tried, Solve itself included. Quit is left out, and closing during a solve
    // has its own test below.
    for (int c = 0; c < norvane::kCommandCount; ++c) {
      const auto command = static_cast<norvane::Command>(c);
      if (command != norvane::Command::Quit) actions.Get(command)->trigger();
    }
    for (int level = 0; level < norvane::kLevelCount; ++level) actions.Level(level)->trigger();
    // Three ways into the same cell: a plain 1 as an entry, Ctrl+4 as a note, and a right click.
    QTest::keyClick(Cell(3), Qt::Key_1);
    QTest::keyClick(Cell(3), Qt::Key_4, Qt::ControlModifier);
    QTest::mouseClick(Cell(3), Qt::RightButton);
  });
  Do().Solve_now();
  QVERIFY(busy);
  QVERIFY(!Do().Busy());
  QVERIFY(Boxes().balloons.isEmpty());
  QVERIFY(Boxes().platform.isEmpty());
  QCOMPARE(Shown(), kSolution);
  QCOMPARE(Level(), QStringLiteral("Level : "));
  QCOMPARE(Window().Puzzle().Notes(3), 0);
  // The solve is still the latest step to undo, so none of the held-back actions slipped in after
  // it.
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Solve"));
}

void TestCommands::closeDuringASolveWaitsForIt() {
  Enter(kPuzzle);
  bool stillOpen = false;
  QTimer::singleShot(0, this, [&] {
    // The close request arrives in the middle of the solve, and visibility is read straight after
    // it, before the solve can go on.
    Window().close();
    stillOpen = Window().isVisible();
  });
  Click(norvane::ToolButton::Solve);
  QVERIFY(stillOpen);
  // The grid can still be read because closing hides the window without destroying it; a full
  // solution shows that the solve was not cut short.
  QCOMPARE(Shown(), kSolution);
  QVERIFY(!Window().isVisible());  // closed once the solve was done
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
