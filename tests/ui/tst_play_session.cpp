// The play session through the real window: what a player does in an ordinary game, and what
// each step must leave true of the puzzle as given, its reset point, its time and hints, the
// finish, and the game kept on disk.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/kept_game_file.h"
#include "files/open_save_dialog.h"
#include "game/kept_game.h"
#include "ui/commands_fixture.h"

using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// The first puzzle of tests/data/hard.txt: the engine's solve fails on it, yet it has exactly
// one solution.
const QString kHard = QStringLiteral(
    "100000002090400050006000700050903000000070000000850040700000600030009080002000001");

}  // namespace

class TestPlaySession : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    Open();
    Window().SetIniPath(IniPath());
    Window().RestoreKeptGame();
    Window().Puzzle().Session().Clock() = norvane::PlayClock([this] { return now_; });
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void aHintNeverTurnsAWrongEntryIntoAGiven_data();
  void aHintNeverTurnsAWrongEntryIntoAGiven();
  void aTypedPuzzleIsOfferedDeclaredAndChecked();
  void theProgramsSolveIsNeverPraised();
  void timeAndHintsGoWithTheirPuzzleThroughUndo();
  void aFailedOpenChangesNothing();
  void checkOnAPuzzleTheEngineCannotSolve();
  void protectedGivensRefuseTypingAndErasing();
  void focusMovedOntoAFilledCellTakesTheNextDigit();
  void noTextCursorRunsThroughTheNotes();
  void theGridCommandsHaveKeys();
  void timeLabelShowsAHundredHoursWhole();
  void gameIsKeptWithinASecondOfAChange();
  void notesAloneAreKeptAndTheTimeRunsOnAfterARestart();
  void aSecondWindowNeverDestroysTheFirstsGame();
  void aKeepThatFailsIsToldInTheStatusStrip();

 private:
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QString KeptPath() const { return norvane::KeptGamePath(IniPath()); }
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
  // Every empty cell but except typed with the solution's symbol.
  void SolveByHandBut(int except) {
    for (int k = 1; k <= 81; ++k) {
      if (k != except && Cell(k)->text().isEmpty()) TypeAt(k, kSolution.mid(k - 1, 1));
    }
  }
  QString LastBalloon() const {
    return Boxes().balloons.isEmpty() ? QString() : Boxes().balloons.last().prompt;
  }
  std::optional<norvane::KeptGame> KeptOnDisk() const {
    QFile file(KeptPath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return norvane::ReadKeptGame(file.readAll(), 3);
  }

  std::unique_ptr<QTemporaryDir> ini_dir_;
  qint64 now_ = 0;
};

void TestPlaySession::aHintNeverTurnsAWrongEntryIntoAGiven_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("afterReset");  // cell 3 after Reset
  // An entered hint moves the reset point to the grid it was found on, the 1 with it; a declined
  // one leaves it at the givens.
  QTest::newRow("hint entered") << 6 << "1";  // Yes
  QTest::newRow("hint declined") << 7 << "";  // No
}

// Row 1 column 3 is 4; the 1 typed there is wrong, and stays the player's entry whatever the
// hint did.
void TestPlaySession::aHintNeverTurnsAWrongEntryIntoAGiven() {
  QFETCH(int, answer);
  QFETCH(QString, afterReset);
  PasteGrid(kPuzzle);
  TypeAt(3, QStringLiteral("1"));
  Boxes().balloon_answers = {answer};
  Click(norvane::ToolButton::Hint);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QCOMPARE(Do().HintsUsed(), 1);
  Press(Qt::Key_F7);
  // The hint was found on the grid with the 1 in it, so an entered hint may be wrong as well.
  QVERIFY2(LastBalloon().contains(QStringLiteral("not agree with the solution")),
           qPrintable(LastBalloon()));
  QVERIFY(Cell(3)->MarkedWrong());
  QVERIFY(!Window().Puzzle().IsGiven(3));
  Click(norvane::ToolButton::Reset);
  QCOMPARE(Cell(3)->text(), afterReset);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
}

void TestPlaySession::aTypedPuzzleIsOfferedDeclaredAndChecked() {
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != QLatin1Char('0')) TypeAt(k, kPuzzle.mid(k - 1, 1));
  }
  QVERIFY2(Window().lbprog()->text().contains(QStringLiteral("Play this puzzle")),
           qPrintable(Window().lbprog()->text()));
  const int steps = Window().Puzzle().DoneCount();
  Press(Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QCOMPARE(Window().Puzzle().DoneCount(), steps + 1);
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Play this puzzle"));
  QVERIFY(Window().Puzzle().Session().Clock().Running());
  QVERIFY(Level().startsWith(QStringLiteral("Level : ")) && Level() != QStringLiteral("Level : "));
  TypeAt(3, QStringLiteral("1"));
  Press(Qt::Key_F7);
  QVERIFY(Cell(3)->MarkedWrong());
  QVERIFY2(LastBalloon().startsWith(QStringLiteral("One symbol does not agree")),
           qPrintable(LastBalloon()));
  Press(Qt::Key_Z, Qt::ControlModifier);  // the entry
  Press(Qt::Key_Z, Qt::ControlModifier);  // the declaration
  QVERIFY(!Window().Puzzle().HasPuzzle());
  QCOMPARE(Shown(), kPuzzle);
}

// Paste, Solve, erase a cell, type its symbol back: the grid is complete again, but the program
// solved it.
void TestPlaySession::theProgramsSolveIsNeverPraised() {
  PasteGrid(kPuzzle);
  now_ += 6000;
  Click(norvane::ToolButton::Solve);
  QCOMPARE(Shown(), kSolution);
  TypeAt(3, QString());
  Cell(3)->setFocus();
  Press(Qt::Key_Delete);
  TypeAt(3, QStringLiteral("4"));
  QCOMPARE(Shown(), kSolution);
  for (const auto& box : Boxes().balloons)
    QVERIFY2(!box.prompt.contains(QStringLiteral("Well done")), qPrintable(box.prompt));
}

// A hint on the first puzzle, 54 seconds on it, a new puzzle, then Undo: the first puzzle comes
// back with its time and its hint, and finishing it by hand says so.
void TestPlaySession::timeAndHintsGoWithTheirPuzzleThroughUndo() {
  PasteGrid(kPuzzle);
  Boxes().balloon_answers = {6};
  Click(norvane::ToolButton::Hint);
  now_ += 54000;
  Item("mnuLev2")->trigger();
  now_ += 7000;
  QCOMPARE(Do().Clock().ElapsedMs(), 7000);
  QCOMPARE(Do().HintsUsed(), 0);
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QCOMPARE(Do().Clock().ElapsedMs(), 54000);
  QCOMPARE(Do().HintsUsed(), 1);
  SolveByHandBut(0);
  QCOMPARE(LastBalloon(), QStringLiteral("Solved in 0:54 with 1 hint. Well done!"));
}

void TestPlaySession::aFailedOpenChangesNothing() {
  PasteGrid(kPuzzle);
  TypeAt(3, QStringLiteral("4"));
  now_ += 20000;
  const Look before = Seen();
  const int steps = Window().Puzzle().DoneCount();
  QTemporaryDir dir;
  QFile text(dir.filePath(QStringLiteral("notes.sud")));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("Shopping: milk, eggs\r\n");
  text.close();
  norvane::SetFileDialogResponder([&](bool, const QString&) { return text.fileName(); });
  Item("mnufileOpen")->trigger();
  norvane::SetFileDialogResponder({});
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform[0].text, QStringLiteral("Illigal puzzle file"));
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().DoneCount(), steps);
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QCOMPARE(Do().Clock().ElapsedMs(), 20000);
  QVERIFY(Do().Clock().Running());
}

void TestPlaySession::checkOnAPuzzleTheEngineCannotSolve() {
  PasteGrid(kHard);
  Press(Qt::Key_F7);
  QCOMPARE(LastBalloon(), QStringLiteral("No mistakes so far: every symbol in the grid agrees "
                                         "with the solution."));
}

void TestPlaySession::protectedGivensRefuseTypingAndErasing() {
  PasteGrid(kPuzzle);
  Item("mnuProtectGivens")->trigger();
  QVERIFY(Item("mnuProtectGivens")->isChecked());
  TypeAt(1, QStringLiteral("2"));
  Cell(2)->setFocus();
  Press(Qt::Key_Delete);
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY2(Window().lbprog()->text().contains(QStringLiteral("given")),
           qPrintable(Window().lbprog()->text()));
  TypeAt(3, QStringLiteral("4"));  // an empty cell takes entries as ever
  QCOMPARE(Cell(3)->text(), QStringLiteral("4"));
  Item("mnuProtectGivens")->trigger();
  TypeAt(1, QStringLiteral("2"));
  QCOMPARE(Cell(1)->text(), QStringLiteral("2"));
  QFile ini(IniPath());
  QVERIFY(ini.open(QIODevice::ReadOnly));
  QVERIFY(ini.readAll().contains("ProtectGivens=0"));
}

// After an entry the focus moves to the next cell even when it is filled; a digit typed there
// replaces its symbol, as after a click.
void TestPlaySession::focusMovedOntoAFilledCellTakesTheNextDigit() {
  QString grid(81, QLatin1Char('0'));
  grid[1] = QLatin1Char('7');
  Enter(grid);
  TypeAt(1, QStringLiteral("5"));
  QCOMPARE(QApplication::focusWidget(), Cell(2));
  Type(QStringLiteral("3"));
  QCOMPARE(Cell(2)->text(), QStringLiteral("3"));
}

// The text cursor takes the text colour: clear while the focused empty cell shows notes, back
// once a symbol is typed there.
void TestPlaySession::noTextCursorRunsThroughTheNotes() {
  PasteGrid(kPuzzle);
  Cell(3)->setFocus();
  QCOMPARE(Cell(3)->palette().color(QPalette::Text).alpha(), 255);
  Press(Qt::Key_4, Qt::ControlModifier);
  QCOMPARE(Cell(3)->Notes(), std::uint16_t(1u << 3));
  QCOMPARE(Cell(3)->palette().color(QPalette::Text).alpha(), 0);
  TypeAt(3, QStringLiteral("4"));
  QCOMPARE(Cell(3)->text(), QStringLiteral("4"));
  QCOMPARE(Cell(3)->palette().color(QPalette::Text).alpha(), 255);
}

// Hint, Solve, Reset, Clear and Quit from the keyboard, wherever the focus is in the grid.
void TestPlaySession::theGridCommandsHaveKeys() {
  PasteGrid(kPuzzle);
  Cell(40)->setFocus();
  Boxes().balloon_answers = {7};  // No
  Press(Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(Boxes().BalloonCaptions(), QStringList{QStringLiteral("Hints")});
  Press(Qt::Key_F8);
  QCOMPARE(Shown(), kSolution);
  Press(Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Shown(), kPuzzle);
  Press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
  QCOMPARE(Level(), QStringLiteral("Level : "));
  Press(Qt::Key_Q, Qt::ControlModifier);
  QTRY_VERIFY(!Window().isVisible());
}

void TestPlaySession::timeLabelShowsAHundredHoursWhole() {
  Item("mnuShowTime")->trigger();
  PasteGrid(kPuzzle);
  now_ += (100LL * 3600 + 2 * 60 + 3) * 1000;
  QTRY_COMPARE(Window().ClockLabel()->text(), QStringLiteral("Time 100:02:03"));
  const QLabel* label = Window().ClockLabel();
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
  QVERIFY(label->geometry().right() < Window().LevLabel()->geometry().left());
}

// No close: the file holds the entry about a second after it was made.
void TestPlaySession::gameIsKeptWithinASecondOfAChange() {
  PasteGrid(kPuzzle);
  TypeAt(3, QStringLiteral("4"));
  QTRY_VERIFY_WITH_TIMEOUT(KeptOnDisk().has_value() && KeptOnDisk()->state.symbols[2] == '4', 3000);
  QCOMPARE(KeptOnDisk()->state.givens, kPuzzle);
  // A hint declined changes no cell, yet it counts and is kept.
  Boxes().balloon_answers = {7};
  Click(norvane::ToolButton::Hint);
  QTRY_VERIFY_WITH_TIMEOUT(KeptOnDisk().has_value() && KeptOnDisk()->session.hints == 1, 3000);
}

// A grid holding only notes is not blank: it is kept. A kept time goes on from where it was.
void TestPlaySession::notesAloneAreKeptAndTheTimeRunsOnAfterARestart() {
  Cell(3)->setFocus();
  Press(Qt::Key_4, Qt::ControlModifier);
  Window().close();
  QVERIFY(KeptOnDisk().has_value());
  QCOMPARE(KeptOnDisk()->state.notes[2], std::uint16_t(1u << 3));
  Close();

  Open();
  Window().SetIniPath(IniPath());
  Window().RestoreKeptGame();
  QCOMPARE(Cell(3)->Notes(), std::uint16_t(1u << 3));
  PasteGrid(kPuzzle);
  Window().Puzzle().Session().Clock() = norvane::PlayClock([this] { return now_; });
  Window().Puzzle().Session().Clock().Start();
  now_ += 754000;
  Window().close();
  Close();

  Open();
  Window().SetIniPath(IniPath());
  Window().RestoreKeptGame();
  QVERIFY2(Do().Clock().ElapsedMs() >= 754000,
           qPrintable(QString::number(Do().Clock().ElapsedMs())));
  QVERIFY(Do().Clock().Running());
}

// The second window on one settings folder keeps no game and says so; closing it leaves the
// first one's file as the first one wrote it.
void TestPlaySession::aSecondWindowNeverDestroysTheFirstsGame() {
  PasteGrid(kPuzzle);
  TypeAt(3, QStringLiteral("4"));
  QTRY_VERIFY_WITH_TIMEOUT(KeptOnDisk().has_value(), 3000);
  norvane::test::ProgramParts parts;
  auto second = parts.MakeWindow(DefaultSettings());
  second->SetIniPath(IniPath());
  second->RestoreKeptGame();
  QVERIFY(second->KeptPath().isEmpty());
  QVERIFY2(second->lbprog()->text().contains(QStringLiteral("Another window")),
           qPrintable(second->lbprog()->text()));
  QCOMPARE(second->Puzzle().Grid(), QString(81, QLatin1Char('0')));  // not the first's game
  second->Puzzle().Write(41, QStringLiteral("5"));
  second->close();
  second.reset();
  QCOMPARE(KeptOnDisk()->state.symbols[2], QLatin1Char('4'));
  QCOMPARE(KeptOnDisk()->state.givens, kPuzzle);
  Window().close();
  QCOMPARE(KeptOnDisk()->state.symbols[2], QLatin1Char('4'));
}

// A folder put in the file's place while the window runs: the next keep fails and the status
// strip says why; the folder stays.
void TestPlaySession::aKeepThatFailsIsToldInTheStatusStrip() {
  PasteGrid(kPuzzle);
  QTRY_VERIFY_WITH_TIMEOUT(KeptOnDisk().has_value(), 3000);
  QVERIFY(QFile::remove(KeptPath()));
  QVERIFY(QDir().mkpath(KeptPath()));
  TypeAt(3, QStringLiteral("4"));
  QTRY_VERIFY_WITH_TIMEOUT(
      Window().lbprog()->text().startsWith(QStringLiteral("The game could not be kept")), 3000);
  QVERIFY(Window().lbprog()->toolTip().contains(KeptPath()));
  QVERIFY(QFileInfo(KeptPath()).isDir());
}

QTEST_MAIN(TestPlaySession)
#include "tst_play_session.moc"
