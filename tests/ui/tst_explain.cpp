// "Explain the solve" through the real window: F9 lists the engine's solve of the puzzle on
// screen, the copied steps are the steps `norvane-cli trace` prints for the same puzzle but the
// settling of the givens, a selected step shows the grid just before it, and a step's grid goes
// into the puzzle as one undo step. The window follows the puzzle, lets go of its steps when
// closed, opens beside the main window and comes back from being minimised. Run on a real X
// server, the clipboard is read by another program (xclip).
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/explain/explain_panel.h"
#include "ui/explain/step_grid.h"
#include "ui/explain/window_place.h"

using norvane::ExplainPanel;
using norvane::StepGrid;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// Solved with hidden singles (qqwing_easy.txt, line 1).
const QString kSingles = QStringLiteral(
    "002009008080020000100000040097380001500097800200050000070100000001200004000040500");

// 17 givens and one solution.
const QString kFewGivens = QStringLiteral(
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000");

// kPuzzle with a 1 in cell 3: no given clashes, but there is no solution; the settles fill every
// cell, leaving none to guess.
const QString kNoSolution = QStringLiteral(
    "531070000600195000098000060800060003400803001700020006060000280000419005000080079");

// The text on the clipboard: read by xclip on a real X server, else from the program's own.
QString ClipboardText() {
  const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
  if (QGuiApplication::platformName() != QLatin1String("xcb") || xclip.isEmpty())
    return QGuiApplication::clipboard()->text();
  QProcess reader;
  reader.start(xclip, {"-selection", "clipboard", "-t", "UTF8_STRING", "-o"});
  // The event loop keeps running, so that the program can serve the clipboard meanwhile.
  if (!QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 20000)) {
    reader.kill();
    reader.waitForFinished();
    return QString();
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// What norvane-cli trace prints for puzzle.
QString ToolTrace(const QString& puzzle) {
  QProcess tool;
  tool.start(QStringLiteral(NORVANE_CLI_PATH), {QStringLiteral("trace")});
  tool.write((puzzle + u'\n').toLatin1());
  tool.closeWriteChannel();
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return QString();
  return QString::fromLatin1(tool.readAllStandardOutput());
}

// The step lines of the tool's trace for puzzle: no "===" frame, heading, grid picture, blank
// line or the solve's closing report, and no settling of a given ("Set cell [A1] ..." or
// "Removing 5 from [A1] leaves only ..." on a cell of the puzzle).
QStringList ToolSteps(const QString& trace, const QString& puzzle) {
  static const QRegularExpression picture(QStringLiteral("^( \\||---|[A-Z]\\|)"));
  static const QRegularExpression other(
      QStringLiteral("^(===|Solving using |number of possible solution is|minimum possible "
                     "solution is|Last status$)"));
  static const QRegularExpression settle(
      QStringLiteral("^(Set cell \\[|Removing . from \\[)([A-I])([1-9])\\]"));
  QStringList steps;
  for (const QString& line : trace.split(u'\n')) {
    if (line.isEmpty() || picture.match(line).hasMatch() || other.match(line).hasMatch()) continue;
    const QRegularExpressionMatch m = settle.match(line);
    const int cell =
        m.hasMatch() ? (m.captured(2)[0].unicode() - u'A') * 9 + m.captured(3).toInt() : 0;
    if (cell != 0 && puzzle[cell - 1] != u'0') continue;
    steps << line;
  }
  return steps;
}

// The number in "(N cells open)", -1 when text has none.
int CellsOpenIn(const QString& text) {
  static const QRegularExpression open(QStringLiteral("\\((\\d+) cells open\\)"));
  const QRegularExpressionMatch m = open.match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The copied lines "N. text" in order, checked for their numbers; the other lines in rest.
QStringList CopiedSteps(const QString& copied, QStringList* rest) {
  static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. (.*)$"));
  QStringList steps;
  for (const QString& line : copied.split(u'\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch m = numbered.match(line);
    if (m.hasMatch() && m.captured(1).toInt() == steps.size() + 1) {
      steps << m.captured(2);
    } else {
      *rest << line;
    }
  }
  return steps;
}

}  // namespace

class TestExplain : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void copiedStepsAreTheToolsTrace_data();
  void copiedStepsAreTheToolsTrace();
  void selectedStepShowsTheGridBeforeIt();
  void enteringAStepIsOneUndoStep();
  void enteringPutsBackWhatChangedSince();
  void anyPuzzleIsExplained_data();
  void anyPuzzleIsExplained();
  void theWindowFollowsThePuzzle_data();
  void theWindowFollowsThePuzzle();
  void aStepOfAnotherPuzzleIsRefused();
  void closingLetsGoOfTheSteps();
  void opensBesideTheMainWindowAndComesBack();
  void placeBeside_data();
  void placeBeside();
  void cellsOpenAreTheOpenCellsShown_data();
  void cellsOpenAreTheOpenCellsShown();
  void theStepsAreOfThePuzzleTheSolveBeganFrom();

 private:
  // The explanation window shown, nullptr for none (a closed one is deleted after events ran).
  ExplainPanel* ShownPanel() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (ExplainPanel* panel : Window().findChildren<ExplainPanel*>())
      if (panel->isVisible()) return panel;
    return nullptr;
  }
  // F9 on the main window, made active first as the user's click on it would; the explanation
  // window it opened.
  ExplainPanel* Explain() {
    Window().activateWindow();
    QApplication::setActiveWindow(&Window());
    if (!QTest::qWaitForWindowActive(&Window())) return nullptr;
    QTest::keyClick(&Window(), Qt::Key_F9);
    ExplainPanel* panel = ShownPanel();
    if (panel != nullptr && !QTest::qWaitForWindowExposed(panel)) return nullptr;
    return panel;
  }
  static QString Note(ExplainPanel* panel) {
    return panel->findChild<QLabel*>("lblSolutions")->text();
  }
  static QString Outcome(ExplainPanel* panel) {
    return panel->findChild<QLabel*>("lblOutcome")->text();
  }
  static QTableView* Steps(ExplainPanel* panel) {
    return panel->findChild<QTableView*>("tblSteps");
  }
  static QPushButton* Button(ExplainPanel* panel, const char* name) {
    return panel->findChild<QPushButton*>(name);
  }
  // Down pressed in the step list until row is selected.
  static void GoTo(ExplainPanel* panel, int row) {
    for (int presses = 0; panel->CurrentRow() < row && presses <= row; ++presses)
      QTest::keyClick(Steps(panel), Qt::Key_Down);
  }
};

void TestExplain::copiedStepsAreTheToolsTrace_data() {
  QTest::addColumn<QString>("puzzle");
  QTest::addColumn<QString>("heading");  // a heading of the trace that shows the technique
  QTest::addColumn<bool>("byKeys");      // Ctrl+C in the step list, else the Copy button
  QTest::addColumn<QString>("outcome");
  // From the corpora in tests/data, each the shortest solve of those with 24 or more givens
  // that use the technique.
  QTest::newRow("hidden singles") << kSingles << "Solving using method 2" << false << "Solved in ";
  QTest::newRow("claiming")
      << "005000000060000740800000000700300058600540300000009010006008130170005800008000069"
      << "Solving using method 3" << true << "Solved in ";
  QTest::newRow("pointing")
      << "005061070900000800460000000000000000800300500007150040700400030090800000314500007"
      << "Solving using method 4" << false << "Solved in ";
  QTest::newRow("hidden subsets")
      << "460000007790002300802004610600103098000098003000020100000040000000009000000086009"
      << "Solving using method 5" << true << "Solved in ";
  QTest::newRow("squares")
      << "003010070002470001000009500070021058008030104020090007500040000009050800080000000"
      << "Solving using method 6" << false << "Solved in ";
  QTest::newRow("naked pairs")
      << "020053009305070040890042007000100950000009000200000000502008000470000000003007400"
      << "Solving using method 7" << true << "Solved in ";
  QTest::newRow("cell forcing")
      << "160000309090053000700040800000034000400807610007009040070000001001000008805000000"
      << "Solving using method 8" << false << "Solved in ";
  QTest::newRow("guessing")
      << "050007800089000500600000074500209480000470006008006000000100040090000001000800920"
      << "Solving using guessing" << true << "Solved in ";
  QTest::newRow("giving up after guesses")
      << "427190305060200000095003004000032096000010007050000000074050200000006000000000473"
      << "Solving using guessing" << true << "The solve stopped after step ";
  QTest::newRow("giving up with no cell to guess")
      << kNoSolution << "Solving using method 1" << false << "The solve stopped after step ";
}

void TestExplain::copiedStepsAreTheToolsTrace() {
  QFETCH(QString, puzzle);
  QFETCH(QString, heading);
  QFETCH(bool, byKeys);
  QFETCH(QString, outcome);
  const QString trace = ToolTrace(puzzle);
  QVERIFY2(trace.contains(u'\n' + heading + u'\n'), "the puzzle shows the technique");
  const QStringList expected = ToolSteps(trace, puzzle);
  QVERIFY(!expected.isEmpty());

  Enter(puzzle);
  Window().Puzzle().ClearHistory();
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  QCOMPARE(Shown(), puzzle);  // the puzzle on screen is left as it was
  QVERIFY(!Window().Puzzle().CanUndo());

  QGuiApplication::clipboard()->clear();
  if (byKeys) {
    QVERIFY(Steps(panel)->hasFocus());
    QTest::keyClick(Steps(panel), Qt::Key_C, Qt::ControlModifier);
  } else {
    QTest::mouseClick(Button(panel, "btnCopy"), Qt::LeftButton);
  }
  QStringList rest;
  const QStringList copied = CopiedSteps(ClipboardText(), &rest);
  QCOMPARE(copied.size(), expected.size());
  QCOMPARE(copied, expected);
  QCOMPARE(rest.size(), 1);
  QVERIFY2(rest.front().startsWith(outcome), qPrintable(rest.front()));
  if (outcome.startsWith(QStringLiteral("The solve stopped")))
    QVERIFY(rest.front().startsWith(outcome + QString::number(copied.size()) + u':'));
  QCOMPARE(Outcome(panel), rest.front());

  // Guesses are listed as guesses (and the steps after one under guessing, as in the trace).
  const QAbstractItemModel* list = Steps(panel)->model();
  for (int row = 0; row < copied.size(); ++row) {
    const bool guess = copied[row].startsWith(QStringLiteral("Guessing "));
    QCOMPARE(list->index(row, 2).data().toString().startsWith(QStringLiteral("guess ")), guess);
    if (guess) QCOMPARE(list->index(row, 1).data().toString(), QStringLiteral("Guess"));
  }
}

// Before the first hidden single the grid shows the puzzle alone; the step's cell is open and
// highlighted; the step after it shows the cell filled.
void TestExplain::selectedStepShowsTheGridBeforeIt() {
  Enter(kSingles);
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  StepGrid* grid = panel->Grid();
  QCOMPARE(panel->CurrentRow(), 0);
  for (int k = 1; k <= 81; ++k)
    QCOMPARE(grid->CellText(k), kSingles[k - 1] == u'0' ? QString() : kSingles.mid(k - 1, 1));

  static const QRegularExpression single(
      QStringLiteral("^Number (\\d) appearce only once at \\[([A-I])(\\d)\\]"));
  const norvane::SolveTrace& trace = panel->Trace();
  const int steps = trace.StepCount();
  int row = 0;
  QRegularExpressionMatch m;
  while (row < steps &&
         !(m = single.match(QString::fromStdString(std::string(trace.Step(row).text)))).hasMatch())
    ++row;
  QVERIFY2(row < steps, "the puzzle has a hidden single");
  const int cell = (m.captured(2)[0].unicode() - u'A') * 9 + m.captured(3).toInt();

  GoTo(panel, row);
  QCOMPARE(panel->CurrentRow(), row);
  QCOMPARE(grid->CellText(cell), QString());
  QVERIFY(grid->IsHighlighted(cell));
  QVERIFY(panel->findChild<QLabel*>("lblStepText")->text().contains(m.captured(0)));
  QTest::keyClick(Steps(panel), Qt::Key_Down);
  QCOMPARE(panel->CurrentRow(), row + 1);
  QCOMPARE(grid->CellText(cell), m.captured(1));
  QTest::keyClick(Steps(panel), Qt::Key_Up);
  QCOMPARE(grid->CellText(cell), QString());

  // The closing row shows where the solve ended: solved.
  QTest::keyClick(Steps(panel), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(panel->CurrentRow(), steps);
  for (int k = 1; k <= 81; ++k) {
    QCOMPARE(grid->CellText(k).size(), 1);
    if (kSingles[k - 1] != u'0') QCOMPARE(grid->CellText(k), kSingles.mid(k - 1, 1));
  }
  QVERIFY(!grid->IsHighlighted(1));
  QCOMPARE(Shown(), kSingles);
}

// A step's grid goes into the puzzle as the small grid showed it: the puzzle's cells become the
// givens, the solve's cells are the program's; an earlier step empties what a later one filled.
void TestExplain::enteringAStepIsOneUndoStep() {
  Enter(kPuzzle);
  Window().Puzzle().ClearHistory();
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  const int middle = panel->Trace().StepCount() / 2;
  GoTo(panel, middle);
  QString shown;
  for (int k = 1; k <= 81; ++k) {
    const QString text = panel->Grid()->CellText(k);
    shown += text.isEmpty() ? QStringLiteral("0") : text;
  }
  QVERIFY(shown != kPuzzle && shown != kSolution);

  QTest::mouseClick(Button(panel, "btnEnterStep"), Qt::LeftButton);
  QCOMPARE(Shown(), shown);
  norvane::Game& game = Window().Puzzle();
  QVERIFY2(!game.HasPuzzle(), "a grid of the player's is not made the puzzle");
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != u'0') {
      QCOMPARE(game.InkOf(k), norvane::Ink::Black);
    } else if (shown[k - 1] != u'0') {
      QCOMPARE(game.Kind(k), norvane::CellKind::Program);
    }
  }
  QCOMPARE(game.DoneCount(), 1);

  QTest::keyClick(Steps(panel), Qt::Key_End, Qt::ControlModifier);
  QTest::mouseClick(Button(panel, "btnEnterStep"), Qt::LeftButton);
  QCOMPARE(Shown(), kSolution);
  QTest::keyClick(Steps(panel), Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(panel->CurrentRow(), 0);
  QTest::mouseClick(Button(panel, "btnEnterStep"), Qt::LeftButton);
  QCOMPARE(Shown(), kPuzzle);
  QCOMPARE(game.DoneCount(), 3);

  Do().Undo();
  QCOMPARE(Shown(), kSolution);
  Do().Undo();
  QCOMPARE(Shown(), shown);
  Do().Undo();
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY(!game.CanUndo());
}

// The puzzle changed after the steps were listed: entering the first step gives the puzzle back
// as the solve began from it, its cells in black.
void TestExplain::enteringPutsBackWhatChangedSince() {
  Enter(kPuzzle);
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  norvane::Game& game = Window().Puzzle();
  game.Write(1, QString());            // a cell of the puzzle emptied
  game.Write(3, QStringLiteral("4"));  // an empty cell filled, wrongly
  QCOMPARE(game.Text(3), QStringLiteral("4"));
  QCOMPARE(panel->CurrentRow(), 0);
  QTest::mouseClick(Button(panel, "btnEnterStep"), Qt::LeftButton);
  QCOMPARE(Shown(), kPuzzle);
  QCOMPARE(game.InkOf(1), norvane::Ink::Black);
}

// Any puzzle with a solution is explained, however few its givens; the puzzle as given when
// there is one, not the player's entries. A puzzle without one solution is said to be so.
void TestExplain::anyPuzzleIsExplained_data() {
  QTest::addColumn<QString>("grid");  // written in as the player's own
  QTest::addColumn<bool>("given");    // the grid made the puzzle as given (Paste)
  QTest::addColumn<QString>("note");  // how the solutions line begins, "" for none shown
  QTest::addColumn<QString>("outcome");
  const QString several = kPuzzle.left(40) + QString(41, u'0');
  QTest::newRow("17 givens, typed") << kFewGivens << false << ""
                                    << "Solved in ";
  QTest::newRow("17 givens, pasted") << kFewGivens << true << ""
                                     << "Solved in ";
  QTest::newRow("several solutions") << several << false << "This puzzle has more than one"
                                     << "The solve stopped after step ";
  QTest::newRow("no solution") << kNoSolution << false << "This puzzle has no solution"
                               << "The solve stopped after step ";
  QTest::newRow("blank") << QString(81, u'0') << false << ""
                         << "Nothing to explain";
}

void TestExplain::anyPuzzleIsExplained() {
  QFETCH(QString, grid);
  QFETCH(bool, given);
  QFETCH(QString, note);
  QFETCH(QString, outcome);
  QAction* item = Window().findChild<QAction*>("mnuExplainSolve");
  QVERIFY(item != nullptr);
  QCOMPARE(item->text(), QStringLiteral("Explain the solve"));
  QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
  QVERIFY(Window().findChild<QMenu*>("mnufile")->actions().contains(item));

  if (given) {
    QGuiApplication::clipboard()->setText(grid);
    Do().PastePuzzle();
    QCOMPARE(Window().Puzzle().Puzzle(), grid);
    Window().Puzzle().Write(grid.indexOf(u'0') + 1,
                            QStringLiteral("5"));  // an entry: not explained
  } else {
    Enter(grid);
  }
  const QString before = Shown();
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  QVERIFY2(Outcome(panel).startsWith(outcome), qPrintable(Outcome(panel)));
  QCOMPARE(Note(panel).isEmpty(), note.isEmpty());
  if (!note.isEmpty()) QVERIFY2(Note(panel).startsWith(note), qPrintable(Note(panel)));
  QCOMPARE(panel->findChild<QLabel*>("lblSolutions")->isVisibleTo(panel), !note.isEmpty());
  QCOMPARE(Button(panel, "btnEnterStep")->isEnabled(), grid != QString(81, u'0'));
  if (grid != QString(81, u'0')) {
    QCOMPARE(panel->Puzzle(), grid);
    QVERIFY(!panel->Trace().Empty());
  }
  QCOMPARE(Shown(), before);
}

// Whatever replaces the puzzle as given closes the window; its steps are of another puzzle.
void TestExplain::theWindowFollowsThePuzzle_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("Create New") << "create";
  QTest::newRow("Open") << "open";
  QTest::newRow("Paste") << "paste";
  QTest::newRow("Clear") << "clear";
  QTest::newRow("Undo of Create New") << "undo";
}

void TestExplain::theWindowFollowsThePuzzle() {
  QFETCH(QString, command);
  Do().CreateNew(4);
  const QString first = Window().Puzzle().Puzzle();
  if (command == QLatin1String("undo")) Do().CreateNew(4);
  const QString explained = Window().Puzzle().Puzzle();
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  QCOMPARE(panel->Puzzle(), explained);
  GoTo(panel, 60);
  QCOMPARE(panel->CurrentRow(), 60);
  QPointer<ExplainPanel> watched(panel);

  if (command == QLatin1String("create")) {
    Do().CreateNew(4);
  } else if (command == QLatin1String("open")) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("puzzle.sud")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kPuzzle.toLatin1() + "\r\n");
    file.close();
    Do().LoadPuzzleFile(file.fileName());
    QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  } else if (command == QLatin1String("paste")) {
    QGuiApplication::clipboard()->setText(kPuzzle);
    Do().PastePuzzle();
  } else if (command == QLatin1String("clear")) {
    Do().Clear_Grid(true);
  } else {
    Do().Undo();
    QCOMPARE(Window().Puzzle().Puzzle(), first);
  }
  QVERIFY(Window().Puzzle().Puzzle() != explained);
  QVERIFY(ShownPanel() == nullptr);
  QVERIFY2(watched.isNull(), "the closed window is gone with its steps");
}

// The window's own check aside, the command refuses a step whose puzzle is not the one given.
void TestExplain::aStepOfAnotherPuzzleIsRefused() {
  Do().CreateNew(4);
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  GoTo(panel, 60);
  const QString old = panel->Puzzle();
  QString oldGrid;
  for (int k = 1; k <= 81; ++k) {
    const QString text = panel->Grid()->CellText(k);
    oldGrid += text.isEmpty() ? QStringLiteral("0") : text;
  }
  Do().CreateNew(4);
  const QString now = Shown();
  const int done = Window().Puzzle().DoneCount();
  Do().EnterExplainedStep(old, oldGrid);
  QCOMPARE(Shown(), now);
  QCOMPARE(Window().Puzzle().DoneCount(), done);
}

// Close lets go of the window and its steps; F9 again makes a new one. While it is open, F9
// lists the steps anew in the same window.
void TestExplain::closingLetsGoOfTheSteps() {
  Enter(kPuzzle);
  QPointer<ExplainPanel> first(Explain());
  QVERIFY(!first.isNull());
  QCOMPARE(Explain(), first.data());
  QCOMPARE(Window().findChildren<ExplainPanel*>().size(), 1);
  QTest::mouseClick(Button(first, "btnClose"), Qt::LeftButton);
  QVERIFY(ShownPanel() == nullptr);
  QVERIFY2(first.isNull(), "a closed window is deleted");
  ExplainPanel* second = Explain();
  QVERIFY(second != nullptr);
  QCOMPARE(second->Puzzle(), kPuzzle);
}

// The window opens beside the main window when there is room, else on it, and always inside the
// screen's free area. Minimised, F9 brings it back.
void TestExplain::opensBesideTheMainWindowAndComesBack() {
  Enter(kPuzzle);
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  const QRect available = Window().screen()->availableGeometry();
  const QRect main = Window().frameGeometry();
  const QRect placed = panel->frameGeometry();
  QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                                      .arg(placed.x())
                                                      .arg(placed.y())
                                                      .arg(placed.width())
                                                      .arg(placed.height())
                                                      .arg(available.width())
                                                      .arg(available.height())));
  const int room = std::max(available.right() - main.right(), main.left() - available.left());
  if (room >= ExplainPanel::kLeastSize.width() + (placed.width() - panel->width()))
    QVERIFY2(!placed.intersects(main), "beside the main window, not over it");

  panel->showMinimized();
  QTRY_VERIFY(panel->isMinimized());
  QCOMPARE(Explain(), panel);
  QTRY_VERIFY(!panel->isMinimized());
  QVERIFY(panel->isVisible());
}

void TestExplain::placeBeside_data() {
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("expected");
  const QRect screen(0, 0, 1920, 1040);
  QTest::newRow("room on the right")
      << QRect(100, 50, 500, 600) << screen << QRect(600, 50, 1180, 600);
  QTest::newRow("less room on the right: narrower")
      << QRect(100, 50, 500, 600) << QRect(0, 0, 1400, 1040) << QRect(600, 50, 800, 600);
  QTest::newRow("more room on the left")
      << QRect(1300, 80, 500, 600) << screen << QRect(120, 80, 1180, 600);
  QTest::newRow("no room on either side: centred")
      << QRect(300, 100, 700, 600) << QRect(0, 0, 1280, 800) << QRect(60, 100, 1180, 600);
  QTest::newRow("small screen: fits it")
      << QRect(0, 0, 500, 500) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
  QTest::newRow("owner low on the screen: kept inside")
      << QRect(100, 700, 500, 300) << screen << QRect(600, 440, 1180, 600);
  QTest::newRow("second screen, task bar on top")
      << QRect(2000, 100, 400, 500) << QRect(1920, 40, 1280, 984) << QRect(2400, 100, 800, 600);
}

void TestExplain::placeBeside() {
  QFETCH(QRect, owner);
  QFETCH(QRect, available);
  QFETCH(QRect, expected);
  QCOMPARE(norvane::PlaceBeside(owner, QSize(1180, 600), QSize(640, 400), available), expected);
}

// "(N cells open)" is the number of cells the closing row's grid leaves open.
void TestExplain::cellsOpenAreTheOpenCellsShown_data() {
  QTest::addColumn<QString>("puzzle");
  QTest::addColumn<bool>("guessing");
  // Needs guesses (the "guessing" row of copiedStepsAreTheToolsTrace).
  QTest::newRow("guessing off")
      << "050007800089000500600000074500209480000470006008006000000100040090000001000800920"
      << false;
  QTest::newRow("every guess tried")
      << "427190305060200000095003004000032096000010007050000000074050200000006000000000473"
      << true;
}

void TestExplain::cellsOpenAreTheOpenCellsShown() {
  QFETCH(QString, puzzle);
  QFETCH(bool, guessing);
  TheEngine().SetGuessingAllowed(guessing);
  Enter(puzzle);
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  const int said = CellsOpenIn(Outcome(panel));
  QVERIFY2(said > 0, qPrintable(Outcome(panel)));
  QTest::keyClick(Steps(panel), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(panel->CurrentRow(), panel->Trace().StepCount());
  int open = 0;
  for (int k = 1; k <= 81; ++k) open += panel->Grid()->CellText(k).isEmpty() ? 1 : 0;
  QCOMPARE(said, open);
  TheEngine().SetGuessingAllowed(true);
}

// The solve works inside the busy gate, and its steps are of the grid as it was when F9 came,
// whatever reaches the grid meanwhile.
void TestExplain::theStepsAreOfThePuzzleTheSolveBeganFrom() {
  Enter(kPuzzle);
  bool busy = false;
  bool ran = false;
  QTimer::singleShot(0, &Window(), [&] {
    ran = true;
    busy = Do().Busy();
    Window().Puzzle().Write(3, QStringLiteral("4"));
  });
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  QVERIFY2(ran, "events ran while the solve worked");
  QVERIFY(busy);
  QCOMPARE(panel->Puzzle(), kPuzzle);
  QCOMPARE(panel->Grid()->CellText(3), QString());
}

QTEST_MAIN(TestExplain)
#include "tst_explain.moc"
