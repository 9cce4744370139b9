// The record of games through the real window: a game solved by hand, one solved by the
// program, one abandoned and brought back by Undo, the record on disk read by the next window,
// a damaged record set aside, and Play > Statistics.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "files/records_file.h"
#include "game/game_records.h"
#include "game/record_text.h"
#include "ui/commands_fixture.h"
#include "ui/dialogs/statistics_dialog.h"

using norvane::RecordCategory;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

class TestGameLog : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    StartWindow();
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void aGameSolvedByHandIsCountedAndKeptOnDisk();
  void solveCountsForTheProgram();
  void aReplacedGameIsAbandonedAndUndoTakesItBack();
  void aDamagedRecordIsSetAsideAndTold();
  void statisticsShowsTheRecord();

 private:
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QString RecordsPath() const { return norvane::RecordsPath(IniPath()); }
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  void StartWindow() {
    Open();
    Window().SetIniPath(IniPath());
    Window().RestoreKeptGame();
  }
  // The record as the file on disk holds it.
  norvane::RecordsData OnDisk() const {
    QFile file(RecordsPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto records = norvane::ReadRecords(file.readAll());
    return records ? *records : norvane::RecordsData{};
  }
  // The category of the puzzle on screen, by its level label.
  RecordCategory Shown() const { return norvane::CategoryForLevelLabel(Level()); }
  void SolveByHand() {
    for (int k = 1; k <= 81; ++k) {
      if (Cell(k)->text().isEmpty()) TypeAt(k, kSolution.mid(k - 1, 1));
    }
  }

  std::unique_ptr<QTemporaryDir> ini_dir_;
};

void TestGameLog::aGameSolvedByHandIsCountedAndKeptOnDisk() {
  PasteGrid(kPuzzle);
  const RecordCategory category = Shown();
  QVERIFY(category != RecordCategory::kOther);
  SolveByHand();
  const norvane::CategoryRecord record = OnDisk().Of(category);
  QCOMPARE(record.started, 1);
  QCOMPARE(record.player, 1);
  QVERIFY(record.bestMs.has_value());
  QVERIFY(!OnDisk().open.has_value());

  // The next window reads the same record.
  Close();
  StartWindow();
  QCOMPARE(Window().findChild<QAction*>(QStringLiteral("mnuStatistics")) != nullptr, true);
  QCOMPARE(OnDisk().Of(category).player, 1);
}

void TestGameLog::solveCountsForTheProgram() {
  PasteGrid(kPuzzle);
  const RecordCategory category = Shown();
  TypeAt(3, QStringLiteral("4"));
  Click(norvane::ToolButton::Solve);
  QCOMPARE(OnDisk().Of(category).program, 1);
  QCOMPARE(OnDisk().Of(category).player, 0);
}

void TestGameLog::aReplacedGameIsAbandonedAndUndoTakesItBack() {
  PasteGrid(kPuzzle);
  const RecordCategory category = Shown();
  TypeAt(3, QStringLiteral("4"));
  Item("mnuLev2")->trigger();
  QCOMPARE(OnDisk().Of(category).abandoned, 1);
  QVERIFY(OnDisk().open.has_value());
  QCOMPARE(OnDisk().open->category, Shown());  // counted once it is played

  // Undo brings the first game back: no longer abandoned, and open again.
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QCOMPARE(OnDisk().Of(category).abandoned, 0);
  QCOMPARE(OnDisk().open->puzzle, kPuzzle);
  SolveByHand();
  QCOMPARE(OnDisk().Of(category).player, 1);
}

void TestGameLog::aDamagedRecordIsSetAsideAndTold() {
  Close();
  {
    QFile file(RecordsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("NorvaneRecords 1\ncategory level-1 not numbers\n");
  }
  StartWindow();
  QVERIFY2(Window().lbprog()->toolTip().contains(RecordsPath()),
           qPrintable(Window().lbprog()->toolTip()));
  const QStringList aside =
      QDir(ini_dir_->path()).entryList({QStringLiteral("SuDoku.records.damaged-*")});
  QCOMPARE(aside.size(), 1);
  PasteGrid(kPuzzle);
  SolveByHand();
  QCOMPARE(OnDisk().Of(Shown()).player, 1);  // a new record in its place
}

void TestGameLog::statisticsShowsTheRecord() {
  PasteGrid(kPuzzle);
  SolveByHand();
  bool shown = false;
  QTimer::singleShot(0, this, [&shown] {
    auto* dialog = qobject_cast<norvane::StatisticsDialog*>(QApplication::activeModalWidget());
    shown = dialog != nullptr;
    if (dialog != nullptr) dialog->reject();
  });
  Item("mnuStatistics")->trigger();
  QVERIFY(shown);
}

QTEST_MAIN(TestGameLog)
#include "tst_game_log.moc"
