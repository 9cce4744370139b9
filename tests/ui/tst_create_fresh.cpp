// New puzzles made afresh through the real window: Create New from the fresh source, the
// practice puzzles of each rung, today's puzzle; where new puzzles come from, kept in the
// settings file; the window alive while a puzzle is made, and a close meanwhile; one undo step
// for each.
#include <QAction>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "creation/daily.h"
#include "engine/grid_string.h"
#include "files/settings.h"
#include "game/solution_check.h"
#include "game/solution_count.h"
#include "ui/commands_fixture.h"
#include "ui/main/command_actions.h"
#include "ui/main/practice_rungs.h"

using norvane::test::kPuzzle;
using norvane::test::WindowFixture;

namespace {

const QString kMaking = QStringLiteral("Creating a puzzle - Please Wait");

int Solutions(const QString& grid) {
  const norvane::SolutionCount count =
      norvane::CountSolutions(grid, 3, 3, norvane::kSolutionCountBudget);
  return count.finished ? count.found : -1;
}

bool HasOneSolution(const QString& grid) {
  return Solutions(grid) == 1;
}

// Whether the engine's solve without guessing finishes grid, with rung left out or not.
bool SolvesWithout(const QString& grid, std::optional<norvane::StepKind> rung) {
  norvane::Engine engine;
  engine.SetGuessingAllowed(false);
  if (rung) engine.SetRungAllowed(*rung, false);
  norvane::LoadGridString(engine, grid.toStdString());
  return engine.SolveGrid(true);
}

norvane::CalendarDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace

class TestCreateFresh : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    Open();
    Window().SetIniPath(IniPath());
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void theCollectionStaysTheDefault();
  void theSourceIsKeptInASectionOfItsOwn();
  void aFreshPuzzleHasOneSolutionAndItsLevel_data();
  void aFreshPuzzleHasOneSolutionAndItsLevel();
  void theWindowRunsWhileAPuzzleIsMade();
  void aCloseWhileAPuzzleIsMadeWaitsForIt();
  void aPracticePuzzleNeedsItsRung_data();
  void aPracticePuzzleNeedsItsRung();
  void todaysPuzzleIsTheSameEachTime();
  void eachNewPuzzleIsOneUndoStep_data();
  void eachNewPuzzleIsOneUndoStep();
  void aPuzzleThatCannotBeMadeIsToldAndChangesNothing();

 private:
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QAction* Item(const QString& name) const { return Window().findChild<QAction*>(name); }
  void ChooseFresh() {
    Item(QStringLiteral("mnuFreshPuzzles"))->trigger();
    QVERIFY(Item(QStringLiteral("mnuFreshPuzzles"))->isChecked());
  }
  QString StatusNote() const { return Window().lbprog()->toolTip(); }

  std::unique_ptr<QTemporaryDir> ini_dir_;
};

// Unchosen, Create New takes the collection's puzzle exactly as before: the same generator
// gives the same puzzle.
void TestCreateFresh::theCollectionStaysTheDefault() {
  QVERIFY(!Item(QStringLiteral("mnuFreshPuzzles"))->isChecked());
  norvane::test::ProgramParts same;  // seeded as the window's parts are
  const QString expected = QString::fromStdString(same.creator.CreatePuzzle(3));
  Window().Actions().Level(2)->trigger();
  QCOMPARE(Shown(), expected);
  QCOMPARE(Level(), QStringLiteral("Level : 3"));
}

void TestCreateFresh::theSourceIsKeptInASectionOfItsOwn() {
  norvane::Settings settings;
  settings.SudFontCol = 255;
  QVERIFY(!norvane::WriteSettings(settings, IniPath()));
  QFile file(IniPath());
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  ChooseFresh();
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray after = file.readAll();
  file.close();
  QVERIFY2(after.startsWith(before), after.constData());  // [Setting] as it was
  const QList<QByteArray> added = after.mid(before.size()).trimmed().split('\n');
  QCOMPARE(added.size(), 2);
  QCOMPARE(added[0].trimmed(), QByteArray("[Create]"));
  QCOMPARE(added[1].trimmed(), QByteArray("Source=fresh"));

  // A window started later on the same file makes fresh puzzles; unticking goes back.
  Close();
  Open();
  Window().SetIniPath(IniPath());
  QVERIFY(Item(QStringLiteral("mnuFreshPuzzles"))->isChecked());
  QVERIFY(Do().Source() == norvane::PuzzleSource::kFresh);
  Item(QStringLiteral("mnuFreshPuzzles"))->trigger();
  QVERIFY(Do().Source() == norvane::PuzzleSource::kCollection);
  QVERIFY(norvane::ReadCreationOptions(IniPath()).Source == norvane::PuzzleSource::kCollection);
  QCOMPARE(norvane::ReadSettings(IniPath()).SudFontCol, settings.SudFontCol);
}

void TestCreateFresh::aFreshPuzzleHasOneSolutionAndItsLevel_data() {
  QTest::addColumn<int>("level");
  for (const int level : {1, 3, 5, 7}) QTest::addRow("level %d", level) << level;
}

void TestCreateFresh::aFreshPuzzleHasOneSolutionAndItsLevel() {
  QFETCH(int, level);
  ChooseFresh();
  Window().Actions().Level(level - 1)->trigger();
  QVERIFY(Boxes().balloons.isEmpty());
  QCOMPARE(Level(), QStringLiteral("Level : %1").arg(level));
  QVERIFY2(HasOneSolution(Shown()), qPrintable(Shown()));
  QCOMPARE(Window().Puzzle().Puzzle(), Shown());  // its symbols are the givens
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Create New"));
  QVERIFY(!Do().Busy());
  QVERIFY(!Window().Prog1()->isVisible());
}

// While the hardest level is made, the window's timers and paints go on, the busy display says
// so, and the commands wait.
void TestCreateFresh::theWindowRunsWhileAPuzzleIsMade() {
  ChooseFresh();
  int ticks = 0;
  QStringList shown;
  QTimer watch;
  connect(&watch, &QTimer::timeout, this, [&] {
    if (!Do().Busy()) return;
    ++ticks;
    shown << Window().lbprog()->text();
    Window().Actions().Level(0)->trigger();  // held back: the command at work goes on
  });
  watch.start(5);
  Window().Actions().Level(6)->trigger();
  watch.stop();
  QVERIFY2(ticks > 0, "no event ran while the puzzle was made");
  QVERIFY(shown.contains(kMaking));
  QCOMPARE(Level(), QStringLiteral("Level : 7"));
  QCOMPARE(Window().Puzzle().StepCount(), 1);
}

void TestCreateFresh::aCloseWhileAPuzzleIsMadeWaitsForIt() {
  ChooseFresh();
  bool stillOpen = false;
  QTimer::singleShot(0, this, [&] {
    Window().close();
    stillOpen = Window().isVisible();
  });
  Window().Actions().Level(6)->trigger();
  QVERIFY(stillOpen);
  QVERIFY(!Window().isVisible());  // closed once the puzzle was made
  QCOMPARE(Level(), QStringLiteral("Level : 7"));
  QVERIFY(HasOneSolution(Shown()));
}

void TestCreateFresh::aPracticePuzzleNeedsItsRung_data() {
  QTest::addColumn<int>("index");
  for (int i = 0; i < norvane::kPracticeRungCount; ++i)
    QTest::newRow(norvane::kPracticeRungs[i].title) << i;
}

// The puzzle solves without guessing, and stalls once its rung is left out. Interchangeable
// squares choose between the two ways four cells can be filled, so their puzzles have two
// solutions; the others have one.
void TestCreateFresh::aPracticePuzzleNeedsItsRung() {
  QFETCH(int, index);
  const norvane::PracticeRung& rung = norvane::kPracticeRungs[index];
  Item(QStringLiteral("mnuPractise%1").arg(index))->trigger();
  QVERIFY(Boxes().balloons.isEmpty());
  const QString puzzle = Shown();
  QCOMPARE(Solutions(puzzle), rung.rung == norvane::StepKind::kSquares ? 2 : 1);
  QVERIFY(SolvesWithout(puzzle, std::nullopt));
  QVERIFY(!SolvesWithout(puzzle, rung.rung));
  QVERIFY2(QRegularExpression(QStringLiteral("^Level : [1-7]$")).match(Level()).hasMatch(),
           qPrintable(Level()));
  QCOMPARE(StatusNote(), QStringLiteral("Practice puzzle: ") + QString::fromLatin1(rung.title));
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Practice puzzle"));
}

// Made from the date alone: the same puzzle each time, the one norvane's daily routine gives,
// at the weekday's level.
void TestCreateFresh::todaysPuzzleIsTheSameEachTime() {
  const norvane::CalendarDate today = Today();
  norvane::Engine engine;
  const norvane::FreshPuzzle expected = norvane::DailyPuzzle(engine, today);
  QVERIFY(!expected.puzzle.empty());
  QAction* todays = Item(QStringLiteral("mnuTodaysPuzzle"));
  todays->trigger();
  const QString first = Shown();
  todays->trigger();
  QCOMPARE(Shown(), first);
  QCOMPARE(first, QString::fromStdString(expected.puzzle));
  QCOMPARE(Level(), QStringLiteral("Level : %1").arg(norvane::DailyLevel(today)));
  QCOMPARE(StatusNote(),
           QStringLiteral("Today's puzzle: ") + QString::fromStdString(norvane::IsoDate(today)));
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Today's puzzle"));
}

void TestCreateFresh::eachNewPuzzleIsOneUndoStep_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<bool>("fresh");
  QTest::newRow("fresh level 2") << QStringLiteral("mnuLev1") << true;
  QTest::newRow("practice") << QStringLiteral("mnuPractise0") << false;
  QTest::newRow("today") << QStringLiteral("mnuTodaysPuzzle") << false;
}

// Undo gives back the puzzle before, its label and its givens; Redo the new one.
void TestCreateFresh::eachNewPuzzleIsOneUndoStep() {
  QFETCH(QString, item);
  QFETCH(bool, fresh);
  if (fresh) ChooseFresh();
  PasteGrid(kPuzzle);
  const Look before = Seen();
  const QString givensBefore = Window().Puzzle().Givens();
  const int steps = Window().Puzzle().DoneCount();
  Item(item)->trigger();
  QCOMPARE(Window().Puzzle().DoneCount(), steps + 1);
  const Look made = Seen();
  QVERIFY(made.cells != before.cells);
  Item(QStringLiteral("mnuUndo"))->trigger();
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().Givens(), givensBefore);
  Item(QStringLiteral("mnuRedo"))->trigger();
  ExpectLook(made);
  QCOMPARE(Window().Puzzle().Givens(), made.cells);
}

// The creator makes no practice puzzle for a kind that is no rung of the ladder.
void TestCreateFresh::aPuzzleThatCannotBeMadeIsToldAndChangesNothing() {
  PasteGrid(kPuzzle);
  const Look before = Seen();
  const int steps = Window().Puzzle().DoneCount();
  Do().CreatePractice(norvane::StepKind::kSettle);
  QCOMPARE(Boxes().BalloonCaptions(), QStringList{QStringLiteral("Practice puzzle")});
  QCOMPARE(Boxes().balloons.first().prompt,
           QStringLiteral("No puzzle could be made this time. Please try again."));
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().DoneCount(), steps);
  QVERIFY(!Do().Busy());
  QVERIFY(!Window().Prog1()->isVisible());
}

QTEST_MAIN(TestCreateFresh)
#include "tst_create_fresh.moc"
