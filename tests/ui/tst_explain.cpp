// "Explain the solve" through the real window: F9 lists the engine's solve of the puzzle on
// screen, the copied steps are the steps `norvane-cli trace` prints for the same puzzle, a
// selected step shows the grid just before it, and a step's grid goes into the puzzle as one
// undo step. Run on a real X server, the clipboard is read by another program (xclip).
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/explain/explain_panel.h"
#include "ui/explain/step_grid.h"

using norvane::ExplainPanel;
using norvane::StepGrid;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// Solved with hidden singles (qqwing_easy.txt, line 1).
const QString kSingles = QStringLiteral(
    "002009008080020000100000040097380001500097800200050000070100000001200004000040500");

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

// The step lines of the tool's trace: no "===" frame, heading, grid picture, blank line or the
// solve's closing report.
QStringList ToolSteps(const QString& trace) {
  static const QRegularExpression picture(QStringLiteral("^( \\||---|[A-Z]\\|)"));
  static const QRegularExpression other(
      QStringLiteral("^(===|Solving using |number of possible solution is|minimum possible "
                     "solution is|Last status$)"));
  QStringList steps;
  for (const QString& line : trace.split(u'\n')) {
    if (line.isEmpty() || picture.match(line).hasMatch() || other.match(line).hasMatch()) continue;
    steps << line;
  }
  return steps;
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
  void tooFewEntriesExplainNothing();

 private:
  // F9 on the main window; the explanation window it opened.
  ExplainPanel* Explain() {
    QTest::keyClick(&Window(), Qt::Key_F9);
    ExplainPanel* panel = Window().findChild<ExplainPanel*>();
    if (panel != nullptr && !QTest::qWaitForWindowExposed(panel)) return nullptr;
    return panel;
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
      << "Solving using guessing" << true << "Gave up after step ";
  QTest::newRow("giving up with no cell to guess")
      << kNoSolution << "Solving using method 1" << false << "Gave up after step ";
}

void TestExplain::copiedStepsAreTheToolsTrace() {
  QFETCH(QString, puzzle);
  QFETCH(QString, heading);
  QFETCH(bool, byKeys);
  QFETCH(QString, outcome);
  const QString trace = ToolTrace(puzzle);
  QVERIFY2(trace.contains(u'\n' + heading + u'\n'), "the puzzle shows the technique");
  const QStringList expected = ToolSteps(trace);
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
  if (outcome.startsWith(QStringLiteral("Gave up")))
    QVERIFY(rest.front().startsWith(outcome + QString::number(copied.size()) + u':'));
  QCOMPARE(panel->findChild<QLabel*>("lblOutcome")->text(), rest.front());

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
  const auto& steps = panel->Trace().steps;
  int row = 0;
  QRegularExpressionMatch m;
  while (row < int(steps.size()) &&
         !(m = single.match(QString::fromStdString(steps[row].text))).hasMatch())
    ++row;
  QVERIFY2(row < int(steps.size()), "the puzzle has a hidden single");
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
  QCOMPARE(panel->CurrentRow(), int(steps.size()));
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
  const int middle = int(panel->Trace().steps.size()) / 2;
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
  QCOMPARE(game.Givens(), kPuzzle);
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

// A grid the solve would refuse is not solved: the window says so and offers no step to enter.
void TestExplain::tooFewEntriesExplainNothing() {
  QAction* item = Window().findChild<QAction*>("mnuExplainSolve");
  QVERIFY(item != nullptr);
  QCOMPARE(item->text(), QStringLiteral("Explain the solve"));
  QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
  QVERIFY(Window().findChild<QMenu*>("mnufile")->actions().contains(item));

  Enter(kPuzzle.left(40));
  ExplainPanel* panel = Explain();
  QVERIFY(panel != nullptr);
  QVERIFY(panel->Trace().steps.empty());
  QVERIFY(panel->findChild<QLabel*>("lblOutcome")->text().startsWith("Nothing to explain"));
  QVERIFY(!Button(panel, "btnEnterStep")->isEnabled());
  QCOMPARE(Shown(), kPuzzle.left(40) + QString(41, u'0'));
}

QTEST_MAIN(TestExplain)
#include "tst_explain.moc"
