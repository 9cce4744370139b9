// Graded hints through the real window: on one position the first Hint names where to look, the
// second the technique, the third offers the step; a change of the grid starts over; each grade
// is a hint taken; with grading off (the default) Hint offers the step at once.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/grid_string.h"
#include "files/play_options.h"
#include "game/hint_grades.h"
#include "ui/commands_fixture.h"

using norvane::BalloonButtons;
using norvane::BalloonRequest;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

const QString kOffer = QStringLiteral("Do you want to enter this number ?");

// The clue of the hint an engine of its own finds on grid.
norvane::HintClue ClueOn(const QString& grid) {
  norvane::Engine engine;
  norvane::LoadGridString(engine, grid.toStdString());
  engine.FindHint();
  return engine.HintClueFound();
}

}  // namespace

class TestGradedHints : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    Open();
    Window().SetIniPath(IniPath());
    PasteGrid(kPuzzle);
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void threeHintsOnOnePositionGiveTheThreeGrades();
  void aChangeOfTheGridStartsOver();
  void theCluePointsAtItsUnit();
  void gradingOffOffersTheStepAtOnce();
  void theChoiceIsKeptWithThePlayOptions();
  void aPracticePuzzlesHintsNameItsTechnique();

 private:
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  void GradeHints(bool on) {
    if (Item("mnuGradedHints")->isChecked() != on) Item("mnuGradedHints")->trigger();
    QCOMPARE(Window().CurrentPlayOptions().GradedHints, on);
  }
  // Hint, answered with answer; the balloon it showed.
  BalloonRequest Hint(int answer = norvane::kBalloonNo) {
    const int before = Boxes().balloons.size();
    Boxes().balloon_answers = {answer};
    Item("actHint")->trigger();
    if (Boxes().balloons.size() != before + 1) return {};
    return Boxes().balloons.last();
  }
  int Hints() const { return Window().Puzzle().Session().Hints(); }

  std::unique_ptr<QTemporaryDir> ini_dir_;
};

void TestGradedHints::threeHintsOnOnePositionGiveTheThreeGrades() {
  GradeHints(true);
  const norvane::HintClue clue = ClueOn(Shown());
  const QString where = norvane::HintWhereText(clue);
  const QString technique = norvane::HintTechniqueText(clue);
  QVERIFY2(where.startsWith(QStringLiteral("Look at ")), qPrintable(where));
  QVERIFY(!technique.isEmpty());
  const QString grid = Shown();
  const QString undoText = Window().Puzzle().UndoText();

  const BalloonRequest first = Hint();
  QCOMPARE(first.prompt, where);
  QVERIFY(first.buttons == BalloonButtons::Ok);
  QCOMPARE(Hints(), 1);
  QCOMPARE(Shown(), grid);

  const BalloonRequest second = Hint();
  QCOMPARE(second.prompt, technique);
  QVERIFY(second.buttons == BalloonButtons::Ok);
  QCOMPARE(Hints(), 2);
  QCOMPARE(Shown(), grid);
  QCOMPARE(Window().Puzzle().UndoText(), undoText);  // nothing entered, no step

  const BalloonRequest third = Hint(norvane::kBalloonYes);
  QVERIFY2(third.prompt.endsWith(kOffer), qPrintable(third.prompt));
  QVERIFY(third.buttons == BalloonButtons::YesNo);
  QCOMPARE(Hints(), 3);
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Hint"));
  int entered = 0;
  for (int k = 1; k <= 81; ++k)
    if (Shown()[k - 1] != grid[k - 1]) entered = k;
  QVERIFY(entered != 0);
  QCOMPARE(Shown()[entered - 1], kSolution[entered - 1]);

  // The hint entered changed the position: the next Hint names where to look again.
  const BalloonRequest fourth = Hint();
  QCOMPARE(fourth.prompt, norvane::HintWhereText(ClueOn(Shown())));
  QCOMPARE(Hints(), 4);
}

// A declined offer leaves the position as it was, and Hint offers the step once more.
void TestGradedHints::aChangeOfTheGridStartsOver() {
  GradeHints(true);
  Hint();
  Hint();
  QVERIFY(Hint().prompt.endsWith(kOffer));
  QVERIFY(Hint().prompt.endsWith(kOffer));
  QCOMPARE(Hints(), 4);
  Hint();  // still the full hint; now an entry of the user's
  int empty = 1;
  while (!Cell(empty)->text().isEmpty()) ++empty;
  TypeAt(empty, kSolution.mid(empty - 1, 1));
  const BalloonRequest after = Hint();
  QCOMPARE(after.prompt, norvane::HintWhereText(ClueOn(Shown())));
  QVERIFY(after.buttons == BalloonButtons::Ok);
  QCOMPARE(Hints(), 6);
}

// The balloon points at the clue's cell as the offer points at the hint's.
void TestGradedHints::theCluePointsAtItsUnit() {
  GradeHints(true);
  const norvane::HintClue clue = ClueOn(Shown());
  const int cell = norvane::HintClueCell(clue);
  QVERIFY(cell >= 1 && cell <= 81);
  const BalloonRequest first = Hint();
  const QPointF at = Window().CellScreenPosition(cell) + QPointF(22, 22);
  QVERIFY(!first.noPointer);
  QCOMPARE(first.x, float(at.x()));
  QCOMPARE(first.y, float(at.y()));
}

void TestGradedHints::gradingOffOffersTheStepAtOnce() {
  QVERIFY(!Window().CurrentPlayOptions().GradedHints);
  const BalloonRequest offer = Hint();
  QVERIFY2(offer.prompt.endsWith(kOffer), qPrintable(offer.prompt));
  QCOMPARE(Hints(), 1);
  GradeHints(true);
  QVERIFY(Hint().prompt.startsWith(QStringLiteral("Look at ")));
  GradeHints(false);
  QVERIFY(Hint().prompt.endsWith(kOffer));
  QCOMPARE(Hints(), 3);
}

void TestGradedHints::theChoiceIsKeptWithThePlayOptions() {
  GradeHints(true);
  QVERIFY(norvane::ReadPlayOptions(IniPath()).GradedHints);
  Close();
  Open();
  Window().SetIniPath(IniPath());
  QVERIFY(Item("mnuGradedHints")->isChecked());
  PasteGrid(kPuzzle);
  QVERIFY(Hint().prompt.startsWith(QStringLiteral("Look at ")));
}

// Played to the end with every step taken at the third grade, a puzzle made to practise
// pointing names pointing at the second grade somewhere on the way, though the engine's own
// clue may name a higher rung that also played a part.
void TestGradedHints::aPracticePuzzlesHintsNameItsTechnique() {
  GradeHints(true);
  Window().findChild<QAction*>(QStringLiteral("mnuPractise2"))->trigger();  // Pointing
  QTRY_VERIFY_WITH_TIMEOUT(Window().Puzzle().Puzzle() != kPuzzle, 20000);
  bool named = false;
  for (int step = 0; step < 81 && Window().Puzzle().FilledCount() < 81; ++step) {
    const int filled = Window().Puzzle().FilledCount();
    Hint(norvane::kBalloonOk);
    const QString technique = Hint(norvane::kBalloonOk).prompt;
    named = named || technique.startsWith(QStringLiteral("Pointing in "));
    Hint(norvane::kBalloonYes);  // the step entered (the last one also brings the finish)
    QCOMPARE(Window().Puzzle().FilledCount(), filled + 1);
  }
  QCOMPARE(Window().Puzzle().FilledCount(), 81);
  QVERIFY(named);
}

QTEST_MAIN(TestGradedHints)
#include "tst_graded_hints.moc"
