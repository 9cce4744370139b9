// Play > Statistics: the table of each category's figures, the streak line, the chart of one
// category's times, and Reset statistics asking first, then emptying the record and its file.
#include <unistd.h>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "files/record_permissions.h"
#include "files/records_file.h"
#include "game/record_text.h"
#include "ui/dialogs/statistics_chart.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/dialogs/statistics_store.h"
#include "ui/dialogs/statistics_texts.h"
#include "ui/msgbox/platform_box.h"

using norvane::Finish;
using norvane::RecordCategory;
using norvane::StatisticsDialog;
using norvane::StatisticsStore;

namespace {

// The day after the second of the daily puzzles solved in Play(), so that run still stands; one
// day later it is broken.
const QDate kToday(2026, 12, 18);

// Pads n with zeros to 81 digits: Puzzle(12) is 79 zeros followed by 12. The tests need these
// puzzles to differ, not to be solvable.
QString Puzzle(int n) {
  return QStringLiteral("%1").arg(n, 81, 10, QLatin1Char('0'));
}

norvane::SessionRecord Session(qint64 ms, int hints = 0) {
  norvane::SessionRecord session;
  session.elapsedMs = ms;
  session.started = true;
  session.hints = hints;
  return session;
}

// The answers given to the boxes that open while it lives, and the boxes asked.
class BoxAnswers {
 public:
  // The responder is shared by the whole program and holds this object's address, so one
  // BoxAnswers may live at a time and the destructor takes the responder out. Answers are used
  // from the front; a box too many gets No and still shows in asked.
  explicit BoxAnswers(QList<int> answers) : answers_(std::move(answers)) {
    norvane::SetPlatformBoxResponder([this](const norvane::PlatformMessage& message) {
      asked << message;
      return answers_.isEmpty() ? int(norvane::kAnswerNo) : answers_.takeFirst();
    });
  }
  ~BoxAnswers() { norvane::SetPlatformBoxResponder({}); }
  QList<norvane::PlatformMessage> asked;

 private:
  QList<int> answers_;
};

QString Cell(const StatisticsDialog& dialog, RecordCategory row, int column) {
  const QTableWidgetItem* item = dialog.Table()->item(norvane::CategoryIndex(row), column);
  // A missing item gives a text of its own, so it cannot be mistaken for an empty cell.
  return item != nullptr ? item->text() : QStringLiteral("<none>");
}

// Takes as many texts as the table has columns, so an added column breaks the comparisons with
// eight texts.
QStringList Row(const StatisticsDialog& dialog, RecordCategory row) {
  QStringList texts;
  for (int c = 0; c < dialog.Table()->columnCount(); ++c) texts << Cell(dialog, row, c);
  return texts;
}

}  // namespace

// init() fills a record through the store's own calls, as a run of games would. The tests then
// compare what the dialog shows, or what a second store reads from the same path, with the figures
// that follow from Play().
class TestStatistics : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void tableShowsEachCategory();
  void streakLine();
  void chartShowsTheChosenCategory();
  void chartScale_data();
  void chartScale();
  void resetAsksFirst();
  void resetEmptiesTheRecordAndItsFile();
  void resetThatCannotSaveTells();
  void screenshot();
  void storeKeepsTheOpenGameAcrossARestart();
  void storeSetsADamagedFileAside();
  void storeTellsTheSameWriteFailureOnce();
  void storeNeverWritesOverADamagedFileLeftInPlace();

 private:
  // Level 3: solved in 2:10, 1:35 and 3:00 (hints 1, 0, 2), one solved by the program (1 hint),
  // one abandoned; today's puzzle solved on the 16th and 17th; a level 5 game open.
  void Play();
  QString Path() const { return dir_->filePath(QStringLiteral("SuDoku.records")); }

  // Declared before store_, so the folder outlives the store whose file lies in it.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<StatisticsStore> store_;
  // The store's clock: init() hands it a lambda that reads this, and Play() moves time on by
  // changing it.
  QDateTime now_;
};

void TestStatistics::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  now_ = QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
  store_ = std::make_unique<StatisticsStore>(Path(), [this] { return now_; });
  // A path with no file yet is a normal start, so Load() has nothing to tell.
  QCOMPARE(store_->Load(), std::nullopt);
  Play();
}

void TestStatistics::Play() {
  int n = 0;
  // Starts and finishes one puzzle, an hour after the one before. The increment numbers the
  // puzzle, and both calls then name the same one.
  const auto solve = [&](RecordCategory category, Finish finish, qint64 ms, int hints,
                         QDate date = {}) {
    now_ = now_.addSecs(3600);
    QCOMPARE(store_->GameStarted(category, Puzzle(++n), date), std::nullopt);
    QCOMPARE(store_->GameFinished(finish, Session(ms, hints), Puzzle(n)), std::nullopt);
  };
  solve(RecordCategory::kLevel3, Finish::Player, 130000, 1);
  solve(RecordCategory::kLevel3, Finish::Player, 95000, 0);
  // Shorter than the player's times, so it would show up as the best time if the program's
  // solutions counted.
  solve(RecordCategory::kLevel3, Finish::Program, 20000, 1);
  solve(RecordCategory::kLevel3, Finish::Player, 180000, 2);
  QCOMPARE(store_->GameStarted(RecordCategory::kLevel3, Puzzle(++n)), std::nullopt);
  // An abandoned game with an entry in it: the givens are Puzzle(5), and the symbols are the same
  // but for a 7 in the first cell.
  norvane::PuzzleState played = norvane::PuzzleState::Empty(81);
  played.givens = Puzzle(n);
  played.symbols = Puzzle(n).replace(0, 1, QLatin1Char('7'));
  QCOMPARE(store_->GameAbandoned(Session(40000), played), std::nullopt);
  // The clock is still on 15 December here: 9:00 plus an hour for each of six solved games ends at
  // 15:00. The run of two days therefore comes from the dates passed in, not from the time of
  // play.
  solve(RecordCategory::kDaily, Finish::Player, 400000, 0, QDate(2026, 12, 16));
  solve(RecordCategory::kDaily, Finish::Player, 350000, 0, QDate(2026, 12, 17));
  // Stays open, neither finished nor abandoned; the tests of the restart, the reset and the write
  // failure build on it.
  QCOMPARE(store_->GameStarted(RecordCategory::kLevel5, Puzzle(++n)), std::nullopt);
}

// Level 3 follows from Play() like this: the hints are 1 + 0 + 1 + 2 = 4, and over 5 games that is
// 0.8. The median of 95, 130 and 180 seconds is 130, shown as 2:10. The program's 20 seconds enter
// neither the best time nor the median.
void TestStatistics::tableShowsEachCategory() {
  const StatisticsDialog dialog(*store_, kToday);
  QCOMPARE(dialog.Table()->rowCount(), norvane::kRecordCategoryCount);
  QCOMPARE(dialog.Table()->verticalHeaderItem(0)->text(), QString("Level 1"));
  QCOMPARE(dialog.Table()->verticalHeaderItem(7)->text(), QString("Today's puzzle"));
  QCOMPARE(dialog.Table()->horizontalHeaderItem(4)->text(), QString("Best\ntime"));
  // Started, by you, by the program, abandoned, best, median, hints, hints a game.
  QCOMPARE(Row(dialog, RecordCategory::kLevel3),
           QStringList({"5", "3", "1", "1", "1:35", "2:10", "4", "0.8"}));
  // With an even number of times the median is the mean of the middle two: 350 and 400 seconds
  // give 375, shown as 6:15.
  QCOMPARE(Row(dialog, RecordCategory::kDaily),
           QStringList({"2", "2", "0", "0", "5:50", "6:15", "0", "0.0"}));
  // The open game counts as started but gives no average yet, hence the dash; the two finished
  // daily games with no hints give 0.0.
  QCOMPARE(Row(dialog, RecordCategory::kLevel5),
           QStringList({"1", "0", "0", "0", "-", "-", "0", "-"}));
  QCOMPARE(Row(dialog, RecordCategory::kOther),
           QStringList({"0", "0", "0", "0", "-", "-", "0", "-"}));
}

void TestStatistics::streakLine() {
  // The puzzle of the 18th is not solved, but the day is not over, so the 16th and 17th still
  // count as a run.
  const StatisticsDialog today(*store_, kToday);
  QCOMPARE(today.StreakLabel()->text(),
           QString("Today's puzzle solved 2 days in a row now; the longest run: 2 days."));
  // By the 19th the 18th has been missed: the present run drops to 0, and the longest stays at 2.
  const StatisticsDialog later(*store_, kToday.addDays(1));
  QCOMPARE(later.StreakLabel()->text(),
           QString("Today's puzzle solved 0 days in a row now; the longest run: 2 days."));
}

void TestStatistics::chartShowsTheChosenCategory() {
  const StatisticsDialog dialog(*store_, kToday);
  // The game that ended last was today's puzzle.
  QCOMPARE(dialog.ChartChoice()->currentText(), QString("Today's puzzle"));
  QCOMPARE(dialog.Chart()->Times(), (std::vector<qint64>{400000, 350000}));
  dialog.ChartChoice()->setCurrentIndex(norvane::CategoryIndex(RecordCategory::kLevel3));
  // The times come in the order of play, not of length, and the program's 20000 is left out.
  QCOMPARE(dialog.Chart()->Times(), (std::vector<qint64>{130000, 95000, 180000}));
  dialog.ChartChoice()->setCurrentIndex(norvane::CategoryIndex(RecordCategory::kLevel1));
  QVERIFY(dialog.Chart()->Times().empty());
}

void TestStatistics::chartScale_data() {
  QTest::addColumn<qint64>("maxMs");
  QTest::addColumn<qint64>("stepMs");
  QTest::addColumn<int>("steps");
  // No times at all still give one step, so the scale has a height.
  QTest::newRow("nothing") << qint64(0) << qint64(5000) << 1;
  QTest::newRow("25 s") << qint64(25000) << qint64(5000) << 5;
  // Steps of 5 s would now number 6, so the step grows to 10 s, and 3 of them reach 30 s.
  QTest::newRow("just over 25 s") << qint64(25001) << qint64(10000) << 3;
  QTest::newRow("3:00") << qint64(180000) << qint64(60000) << 3;
  // 450 s in steps of 120 s makes 3.75, rounded up to 4, so the axis ends at 8:00.
  QTest::newRow("7:30") << qint64(450000) << qint64(120000) << 4;
  QTest::newRow("an hour") << qint64(3600000) << qint64(900000) << 4;
  QTest::newRow("a day") << qint64(24) * 3600000 << qint64(6) * 3600000 << 4;
  // Five steps of 74 days cover 370 days. One such step in milliseconds is already beyond 32 bits,
  // so the number is made a qint64 before it is multiplied.
  QTest::newRow("a year: whole days") << norvane::kRecordTimeLimit << qint64(74) * 86400000 << 5;
}

void TestStatistics::chartScale() {
  QFETCH(qint64, maxMs);
  QFETCH(qint64, stepMs);
  QFETCH(int, steps);
  const norvane::ChartScale scale = norvane::ChartScaleFor(maxMs);
  QCOMPARE(scale.stepMs, stepMs);
  QCOMPARE(scale.steps, steps);
  // Beyond the exact figures, the axis must reach the longest time and keep within the greatest
  // number of steps.
  QVERIFY(scale.stepMs * scale.steps >= maxMs);
  QVERIFY(scale.steps <= norvane::kChartMostSteps);
}

void TestStatistics::resetAsksFirst() {
  // The whole record as the text of its file, so a change in anything that is saved would show.
  const QByteArray before = norvane::WriteRecords(store_->Records().Data());
  StatisticsDialog dialog(*store_, kToday);
  // Must exist before the click, because the box opens and is answered inside click().
  const BoxAnswers answers({norvane::kAnswerNo});
  dialog.ResetButton()->click();
  QCOMPARE(answers.asked.size(), 1);
  QCOMPARE(answers.asked[0].caption, QString("Reset statistics"));
  QCOMPARE(answers.asked[0].buttons, norvane::BoxButtons::YesNo);
  QVERIFY(answers.asked[0].text.contains("cannot be undone"));
  QCOMPARE(norvane::WriteRecords(store_->Records().Data()), before);
  QCOMPARE(Cell(dialog, RecordCategory::kLevel3, 0), QString("5"));
}

void TestStatistics::resetEmptiesTheRecordAndItsFile() {
  StatisticsDialog dialog(*store_, kToday);
  const BoxAnswers answers({norvane::kAnswerYes});
  dialog.ResetButton()->click();
  QCOMPARE(answers.asked.size(), 1);
  QCOMPARE(Row(dialog, RecordCategory::kLevel3),
           QStringList({"0", "0", "0", "0", "-", "-", "0", "-"}));
  QCOMPARE(Cell(dialog, RecordCategory::kLevel5, 0), QString("1"));  // the open game
  QVERIFY(dialog.StreakLabel()->text().contains("solved 0 days in a row now; the longest run: 0"));
  QVERIFY(dialog.Chart()->Times().empty());

  // The file holds the emptied record: a new store reads it so.
  StatisticsStore again(Path());
  QCOMPARE(again.Load(), std::nullopt);
  QCOMPARE(again.Records().Data(), store_->Records().Data());
  QCOMPARE(again.Records().Data().Of(RecordCategory::kLevel3), norvane::CategoryRecord{});
}

void TestStatistics::resetThatCannotSaveTells() {
  // A folder in the file's place stops the save whatever rights the user has. The file has to go
  // first, since mkdir fails on a name already taken.
  QVERIFY(QDir(dir_->path()).remove("SuDoku.records"));
  QVERIFY(QDir(dir_->path()).mkdir("SuDoku.records"));  // a folder where the file should go
  StatisticsDialog dialog(*store_, kToday);
  // The second answer is for the warning that follows the failed save.
  const BoxAnswers answers({norvane::kAnswerYes, norvane::kAnswerOk});
  dialog.ResetButton()->click();
  QCOMPARE(answers.asked.size(), 2);
  QCOMPARE(answers.asked[1].icon, norvane::BoxIcon::Exclamation);
  QVERIFY2(answers.asked[1].text.startsWith(
               QString("The statistics could not be saved to \"%1\": ").arg(Path())),
           qPrintable(answers.asked[1].text));
  QCOMPARE(Cell(dialog, RecordCategory::kLevel3, 0), QString("0"));  // emptied all the same
}

// The dialog as the player sees it, saved for a look.
void TestStatistics::screenshot() {
  StatisticsDialog dialog(*store_, kToday);
  dialog.ChartChoice()->setCurrentIndex(norvane::CategoryIndex(RecordCategory::kLevel3));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QImage shot = dialog.grab().toImage();
  // Goes to the system's temporary folder under a fixed name: it outlives dir_, and the next run
  // replaces it.
  QVERIFY(shot.save(QDir::temp().filePath("norvane-statistics.png")));
  // Every cell of the table is shown whole, with no scroll bar to reach it.
  const QTableWidget* table = dialog.Table();
  // length() is the sum of the header's sections, so if it fits the viewport there is nothing to
  // scroll to.
  QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
  QVERIFY(table->verticalHeader()->length() <= table->viewport()->height());
  // The line of times is drawn in the highlight colour through each game's point.
  const QImage chart = dialog.Chart()->grab().toImage();
  const QColor line = dialog.Chart()->palette().color(QPalette::Highlight);
  for (std::size_t i = 0; i < dialog.Chart()->Times().size(); ++i) {
    const QPoint at = dialog.Chart()->PointOf(i).toPoint();
    // PointOf() gives widget coordinates, while the image is in device pixels: at a ratio of 2 the
    // point (10, 20) is pixel (20, 40).
    QCOMPARE(chart.pixelColor(at * chart.devicePixelRatio()), line);
  }
}

// The window closes with a game open; the next run continues it and its finish counts once.
void TestStatistics::storeKeepsTheOpenGameAcrossARestart() {
  // A copy, because the store it comes from is destroyed before the comparison.
  const std::optional<norvane::OpenGame> open = store_->Records().Open();
  QVERIFY(open.has_value());
  store_.reset();
  StatisticsStore next(Path(), [this] { return now_; });
  QCOMPARE(next.Load(), std::nullopt);
  QCOMPARE(next.Records().Open(), open);
  // Restored as kOther, the game must still count where it began: the store finds its open puzzle
  // again, so level 5 keeps its one start and kOther gets none.
  QCOMPARE(next.GameRestored(RecordCategory::kOther, open->puzzle, Session(400000)), std::nullopt);
  QCOMPARE(next.GameFinished(Finish::Player, Session(500000), open->puzzle), std::nullopt);
  const norvane::CategoryRecord& level5 = next.Records().Data().Of(RecordCategory::kLevel5);
  QCOMPARE(level5.started, 1);
  QCOMPARE(level5.player, 1);
  QCOMPARE(next.Records().Data().Of(RecordCategory::kOther).started, 0);
}

void TestStatistics::storeSetsADamagedFileAside() {
  QFile file(Path());
  QVERIFY(file.open(QIODevice::Append));
  // Added to a good file: one line that cannot be read makes the whole file count as damaged, and
  // the games before it are not taken over.
  file.write("game level-1 yesterday player 1 0\n");
  file.close();
  StatisticsStore next(Path());
  const std::optional<QString> message = next.Load();
  QVERIFY(message.has_value());
  QVERIFY2(message->startsWith(QString("The statistics file \"%1\" is damaged").arg(Path())),
           qPrintable(*message));
  QCOMPARE(next.Records().Data(), norvane::RecordsData{});
  // The damaged file is renamed, not deleted. The end of the new name varies, hence the wildcard.
  QCOMPARE(QDir(dir_->path()).entryList({"SuDoku.records.damaged-*"}).size(), 1);
  QVERIFY(!QFile::exists(Path()));
  // The next change makes a new file.
  QCOMPARE(next.GameStarted(RecordCategory::kLevel1, Puzzle(99)), std::nullopt);
  QVERIFY(QFile::exists(Path()));
}

void TestStatistics::storeTellsTheSameWriteFailureOnce() {
  QVERIFY(QDir(dir_->path()).remove("SuDoku.records"));
  QVERIFY(QDir(dir_->path()).mkdir("SuDoku.records"));
  const std::optional<QString> first =
      store_->GameFinished(Finish::Player, Session(1000), store_->Records().Open()->puzzle);
  QVERIFY(first.has_value());
  QVERIFY2(first->startsWith(QString("The statistics could not be saved to \"%1\": ").arg(Path())),
           qPrintable(*first));
  // No message can mean two things: the save worked, or it failed as it did last time and the user
  // already knows. Here it is the second.
  QCOMPARE(store_->GameStarted(RecordCategory::kLevel1, Puzzle(98)), std::nullopt);
  QVERIFY(QDir(dir_->path()).rmdir("SuDoku.records"));
  // A save that works ends the silence, so when the folder is back in the way the same text is
  // told again.
  QCOMPARE(store_->GameStarted(RecordCategory::kLevel1, Puzzle(97)), std::nullopt);  // saved
  QVERIFY(QDir(dir_->path()).remove("SuDoku.records"));
  QVERIFY(QDir(dir_->path()).mkdir("SuDoku.records"));
  QCOMPARE(store_->GameStarted(RecordCategory::kLevel1, Puzzle(96)), first);  // told again
}

// A damaged file that could not be renamed when read (its folder was read-only) is left as it
// was for the whole session, even once the folder can be written again.
void TestStatistics::storeNeverWritesOverADamagedFileLeftInPlace() {
  QFile file(Path());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("damaged\n");
  file.close();
  // Without the right to write, the names in the folder cannot be changed: Load() can read the
  // file but not set it aside.
  QVERIFY(QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  StatisticsStore next(Path());
  std::optional<QString> message;
  {
    const norvane::test::ObeyPermissions obey;
    message = next.Load();
  }
  // Given back before the checks below, which may leave the function; a folder still locked could
  // not be emptied by QTemporaryDir.
  QVERIFY(QFile::setPermissions(
      dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  // No message, though nothing is saved: Load() has already said so for the whole session.
  QCOMPARE(next.GameStarted(RecordCategory::kLevel1, Puzzle(99)), std::nullopt);
  QVERIFY(message.has_value() && message->contains("will not be saved"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("damaged\n"));
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
