// The check against the solution, the time spent and the finish, and the game kept from one run
// to the next, through the real window.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/kept_game_file.h"
#include "ui/commands_fixture.h"

using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// A puzzle with no solution although no symbol stands twice: A9 can hold nothing, since its row
// holds 1 .. 8 and its column the 9.
const QString kDeadEnd =
    QStringLiteral("123456780") + QStringLiteral("000000009") + QString(63, QLatin1Char('0'));

}  // namespace

class TestPlayCheck : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    Open();
    ini_dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ini_dir_->isValid());
  }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void checkMarksWrongEntriesUntilTheyChange();
  void checkSaysWhatItFound_data();
  void checkSaysWhatItFound();
  void finishingShowsTheTimeAndTheHints();
  void solveFinishesNothing();
  void timePausesWhileMinimisedAndShowsBesideTheLevel();
  void clearSetsTheTimeBackUntilTheNextEntry();
  void gameInProgressComesBackAfterClosing();
  void blankGridStartsBlank();
  void damagedKeptFileGivesABlankGridAndANote();
  void keptFileThatCannotBeWrittenIsTold();

 private:
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QString KeptPath() const { return norvane::KeptGamePath(IniPath()); }
  // The puzzle as Open or Paste loads it: the givens, the clock started.
  void Load(const QString& grid) { PasteGrid(grid); }
  // The window closed by the user, and a new run started on the same settings file.
  void CloseRun() {
    Window().close();
    Close();
  }
  void StartRun() {
    Open();
    StartKeeping();
  }
  // As the program starts: the settings file, then the kept game claimed and restored.
  void StartKeeping() {
    Window().SetIniPath(IniPath());
    Window().RestoreKeptGame();
  }
  void Restart() {
    CloseRun();
    StartRun();
  }
  const norvane::BalloonRequest& LastBalloon() const { return Boxes().balloons.last(); }

  std::unique_ptr<QTemporaryDir> ini_dir_;  // a new settings folder for each test
  qint64 now_ = 0;
};

// C1 and A4 empty in the puzzle: 1 is wrong at A3, 6 is right at A4.
void TestPlayCheck::checkMarksWrongEntriesUntilTheyChange() {
  Load(kPuzzle);
  TypeAt(3, QStringLiteral("1"));
  TypeAt(4, QStringLiteral("6"));
  Cell(41)->setFocus();
  Press(Qt::Key_F7);
  QVERIFY(Cell(3)->MarkedWrong());
  QVERIFY(!Cell(4)->MarkedWrong());
  QVERIFY(!Cell(1)->MarkedWrong());
  QCOMPARE(LastBalloon().caption, QStringLiteral("Check"));
  QVERIFY(LastBalloon().timed);
  QVERIFY2(LastBalloon().prompt.startsWith(QStringLiteral("One symbol does not agree")),
           qPrintable(LastBalloon().prompt));
  QCOMPARE(Shown()[2], QLatin1Char('1'));  // the check changes nothing
  QVERIFY(!Item("mnuUndo")->text().contains(QStringLiteral("Check")));

  TypeAt(3, QStringLiteral("4"));
  QVERIFY(!Cell(3)->MarkedWrong());
  Press(Qt::Key_Z, Qt::ControlModifier);  // the wrong 1 is back, unmarked until checked again
  QCOMPARE(Cell(3)->text(), QStringLiteral("1"));
  QVERIFY(!Cell(3)->MarkedWrong());
  Item("mnuCheck")->trigger();
  QVERIFY(Cell(3)->MarkedWrong());
}

void TestPlayCheck::checkSaysWhatItFound_data() {
  QTest::addColumn<QString>("givens");  // loaded as a puzzle; "" for none
  QTest::addColumn<QString>("typed");   // typed in by the user over them
  QTest::addColumn<QString>("opening");
  QString almostSolved = kSolution;
  almostSolved[40] = QLatin1Char('0');
  QString fewGivens = kPuzzle.left(27) + QString(54, QLatin1Char('0'));
  QTest::newRow("right so far") << kPuzzle << kSolution.left(5) + QString(76, QLatin1Char('0'))
                                << "No mistakes so far";
  QTest::newRow("typed, one solution") << QString() << almostSolved << "No mistakes so far";
  QTest::newRow("several solutions") << fewGivens << QString() << "This puzzle has more than one";
  QTest::newRow("givens without a solution") << kDeadEnd << QString() << "This puzzle has no";
  QTest::newRow("typed without a solution") << QString() << kDeadEnd << "The symbols in the grid";
  QTest::newRow("blank") << QString() << QString() << "The grid is blank";
}

void TestPlayCheck::checkSaysWhatItFound() {
  QFETCH(QString, givens);
  QFETCH(QString, typed);
  QFETCH(QString, opening);
  if (!givens.isEmpty()) Load(givens);
  if (!typed.isEmpty()) {
    for (int k = 1; k <= 81; ++k) {
      if (typed[k - 1] != QLatin1Char('0') && Cell(k)->text().isEmpty())
        TypeAt(k, typed.mid(k - 1, 1));
    }
  }
  Boxes().balloons.clear();
  Item("mnuCheck")->trigger();
  QCOMPARE(Boxes().balloons.size(), 1);
  QVERIFY2(LastBalloon().prompt.startsWith(opening), qPrintable(LastBalloon().prompt));
  for (int k = 1; k <= 81; ++k) QVERIFY(!Cell(k)->MarkedWrong());
}

// The clock is the test's: twelve and a half minutes pass before the last entry.
void TestPlayCheck::finishingShowsTheTimeAndTheHints() {
  Do().Clock() = norvane::PlayClock([this] { return now_; });
  Load(kPuzzle);
  Boxes().balloon_answers = {6};  // Yes, enter it
  Do().Show_Hint();
  QCOMPARE(Do().HintsUsed(), 1);
  Boxes().balloons.clear();
  const QList<int> open = [&] {
    QList<int> cells;
    for (int k = 1; k <= 81; ++k)
      if (Cell(k)->text().isEmpty()) cells << k;
    return cells;
  }();
  for (const int k : open) {
    if (k == open.last()) now_ += 754000;
    TypeAt(k, kSolution.mid(k - 1, 1));
    if (k != open.last()) QVERIFY(Boxes().balloons.isEmpty());
  }
  QCOMPARE(Shown(), kSolution);
  QCOMPARE(Boxes().BalloonCaptions(), QStringList{QStringLiteral("Solved")});
  QCOMPARE(LastBalloon().prompt, QStringLiteral("Solved in 12:34 with 1 hint. Well done!"));
  QVERIFY(LastBalloon().timed);
  now_ += 60000;
  QCOMPARE(Do().Clock().ElapsedMs(), 754000);  // the time stops with the finish
  // Undoing the last entry and making it again does not finish the puzzle twice.
  Press(Qt::Key_Z, Qt::ControlModifier);
  TypeAt(open.last(), kSolution.mid(open.last() - 1, 1));
  QCOMPARE(Boxes().balloons.size(), 1);
}

void TestPlayCheck::solveFinishesNothing() {
  Load(kPuzzle);
  Boxes().balloons.clear();
  Click(norvane::ToolButton::Solve);
  QCOMPARE(Shown(), kSolution);
  QVERIFY(!Boxes().BalloonCaptions().contains(QStringLiteral("Solved")));
}

void TestPlayCheck::timePausesWhileMinimisedAndShowsBesideTheLevel() {
  Do().Clock() = norvane::PlayClock([this] { return now_; });
  QVERIFY(!Window().ClockLabel()->isVisible());  // off until the user asks for it
  Load(kPuzzle);
  now_ += 5000;
  Window().showMinimized();
  now_ += 600000;
  Window().showNormal();
  now_ += 2000;
  QCOMPARE(Do().Clock().ElapsedMs(), 7000);
  Item("mnuShowTime")->setChecked(true);
  QVERIFY(Window().ClockLabel()->isVisible());
  QCOMPARE(Window().ClockLabel()->text(), QStringLiteral("Time 0:07"));
  const QRect clock = Window().ClockLabel()->geometry();
  QVERIFY(clock.right() < Window().LevLabel()->geometry().left());
  QVERIFY(clock.left() > Window().Prog1()->geometry().right());
  Window().resize(900, 700);  // it follows the level label
  QTRY_VERIFY(Window().ClockLabel()->geometry().right() < Window().LevLabel()->geometry().left());
  QCOMPARE(Window().ClockLabel()->y(), Window().LevLabel()->y());
  Item("mnuShowTime")->setChecked(false);
  QVERIFY(!Window().ClockLabel()->isVisible());
}

void TestPlayCheck::clearSetsTheTimeBackUntilTheNextEntry() {
  Do().Clock() = norvane::PlayClock([this] { return now_; });
  Load(kPuzzle);
  now_ += 5000;
  Click(norvane::ToolButton::Clear);
  now_ += 5000;
  QCOMPARE(Do().Clock().ElapsedMs(), 0);
  TypeAt(41, QStringLiteral("5"));  // the first entry into the blank grid
  now_ += 3000;
  QCOMPARE(Do().Clock().ElapsedMs(), 3000);
}

void TestPlayCheck::gameInProgressComesBackAfterClosing() {
  StartKeeping();
  Load(kPuzzle);
  TypeAt(3, QStringLiteral("4"));
  Press(Qt::Key_2, Qt::ControlModifier);  // the focus moved on to A4
  Press(Qt::Key_6, Qt::ControlModifier);
  const Look before = Seen();
  const QString givens = Window().Puzzle().Givens();
  Restart();
  QVERIFY(QFile::exists(KeptPath()));
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().Givens(), givens);
  QCOMPARE(Cell(4)->Notes(), std::uint16_t((1u << 1) | (1u << 5)));
  QVERIFY(!Item("mnuUndo")->isEnabled());  // the history starts anew
  QVERIFY(Do().Clock().Running());
  // Reset goes back to the kept givens.
  Click(norvane::ToolButton::Reset);
  QCOMPARE(Shown(), kPuzzle);
}

void TestPlayCheck::blankGridStartsBlank() {
  StartKeeping();
  Load(kPuzzle);
  Restart();
  QCOMPARE(Shown(), kPuzzle);
  Click(norvane::ToolButton::Clear);
  Restart();
  QVERIFY(!QFile::exists(KeptPath()));
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
  QVERIFY(!Window().lbprog()->isVisible());
}

void TestPlayCheck::damagedKeptFileGivesABlankGridAndANote() {
  const QList<QByteArray> damaged = {
      "NorvaneGame 1\nsymbols 12\n",
      "NorvaneGame 9\n",
      QByteArray(70000, 'x'),
      QByteArray("\x89PNG\r\n\x1a\n", 8),
  };
  int setAside = 0;
  for (const QByteArray& bytes : damaged) {
    CloseRun();
    QFile file(KeptPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    StartRun();
    QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
    QVERIFY(Window().lbprog()->isVisible());
    QVERIFY2(Window().lbprog()->text().contains(QStringLiteral("kept game")),
             qPrintable(Window().lbprog()->text()));
    QVERIFY(Window().lbprog()->toolTip().startsWith(KeptPath()));
    // Set aside under a name of its own, never overwritten: a new game goes to the usual name.
    QVERIFY(!QFile::exists(KeptPath()));
    const QStringList aside =
        QDir(ini_dir_->path()).entryList({QStringLiteral("SuDoku.game.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), ++setAside);
    QVERIFY2(Window().lbprog()->toolTip().contains(QStringLiteral("SuDoku.game.unreadable-")),
             qPrintable(Window().lbprog()->toolTip()));
    Load(kPuzzle);
    CloseRun();
    StartRun();
    QCOMPARE(Shown(), kPuzzle);
    int holding = 0;
    for (const QString& name : aside) {
      QFile kept(QDir(ini_dir_->path()).filePath(name));
      QVERIFY(kept.open(QIODevice::ReadOnly));
      if (kept.readAll() == bytes) ++holding;
    }
    QCOMPARE(holding, 1);
  }
}

// A folder in the file's place: the status strip says at the start that no game is kept, the
// window closes without a word, and the folder with what it holds is still there.
void TestPlayCheck::keptFileThatCannotBeWrittenIsTold() {
  QVERIFY(QDir().mkpath(KeptPath()));
  QFile inside(KeptPath() + QStringLiteral("/keep-me.txt"));
  QVERIFY(inside.open(QIODevice::WriteOnly));
  inside.write("mine");
  inside.close();
  StartKeeping();
  QVERIFY(Window().lbprog()->isVisible());
  QVERIFY2(Window().lbprog()->toolTip().startsWith(KeptPath()),
           qPrintable(Window().lbprog()->toolTip()));
  QVERIFY(Window().KeptPath().isEmpty());
  Load(kPuzzle);
  Window().close();
  QVERIFY(!Window().isVisible());
  QVERIFY(Boxes().platform.isEmpty());
  QVERIFY(QFileInfo(KeptPath()).isDir());
  QVERIFY(inside.open(QIODevice::ReadOnly));
  QCOMPARE(inside.readAll(), QByteArray("mine"));
}

QTEST_MAIN(TestPlayCheck)
#include "tst_play_check.moc"
