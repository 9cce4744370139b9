// The play session goes with its puzzle: time, hints and who solved it follow the puzzle through
// Undo and Redo of the commands that replace it, and the finish says who completed the grid.
#include <gtest/gtest.h>

#include "game/game.h"

namespace norvane {
namespace {

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
const QString kOther = QStringLiteral(
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000");

// A game on a clock the test moves by hand.
class PlaySessionTest : public ::testing::Test {
 protected:
  PlaySessionTest() : game(3, nullptr, [this] { return now; }) {}

  void Load(const QString& puzzle) {
    Game::Step step(game, QStringLiteral("Create New"));
    game.NewPuzzle(puzzle);
  }
  void Enter(int k, QChar symbol) {
    Game::Step step(game, QStringLiteral("Entry"));
    game.Write(k, QString(symbol));
  }
  // Every empty cell but `except` filled with the solution's symbol.
  void FillAllBut(int except) {
    for (int k = 1; k <= 81; ++k) {
      if (k != except && game.Text(k).isEmpty()) Enter(k, kSolution[k - 1]);
    }
  }
  qint64 Elapsed() const { return game.Session().Clock().ElapsedMs(); }

  qint64 now = 0;
  Game game;
};

TEST_F(PlaySessionTest, UndoOfANewPuzzleBringsBackTheOldPuzzlesTimeAndHints) {
  Load(kPuzzle);
  game.Session().CountHint();
  now += 54000;
  Load(kOther);
  now += 7000;
  EXPECT_EQ(Elapsed(), 7000);
  EXPECT_EQ(game.Session().Hints(), 0);

  game.Undo();
  EXPECT_EQ(game.Puzzle(), kPuzzle);
  EXPECT_EQ(Elapsed(), 54000);
  EXPECT_EQ(game.Session().Hints(), 1);
  now += 1000;  // the old puzzle's clock runs on
  EXPECT_EQ(Elapsed(), 55000);

  game.Redo();
  EXPECT_EQ(game.Puzzle(), kOther);
  EXPECT_EQ(Elapsed(), 7000);
  EXPECT_EQ(game.Session().Hints(), 0);
}

TEST_F(PlaySessionTest, UndoOfAnEntryLeavesTheClockAndHintsAlone) {
  Load(kPuzzle);
  now += 10000;
  Enter(3, QLatin1Char('4'));
  game.Session().CountHint();
  now += 5000;
  game.Undo();
  EXPECT_EQ(Elapsed(), 15000);
  EXPECT_EQ(game.Session().Hints(), 1);
}

TEST_F(PlaySessionTest, ClearStartsNoSessionAndItsUndoBringsThePuzzlesBack) {
  Load(kPuzzle);
  now += 30000;
  {
    Game::Step step(game, QStringLiteral("Clear"));
    game.ClearPuzzle();
  }
  EXPECT_FALSE(game.Session().Clock().Started());
  EXPECT_FALSE(game.HasPuzzle());
  game.Undo();
  EXPECT_EQ(Elapsed(), 30000);
  EXPECT_EQ(game.Puzzle(), kPuzzle);
}

TEST_F(PlaySessionTest, TheFinishTellsWhoCompletedTheGrid) {
  const struct {
    const char* name;
    bool solveFirst;  // Solve ran on the puzzle before the player finished it
    bool lastByHint;  // a hint placed the last symbol
    Finish finish;
  } cases[] = {
      {"the player's own entries", false, false, Finish::Player},
      {"a hint placed the last symbol", false, true, Finish::Program},
      {"Solve ran before", true, false, Finish::Program},
  };
  for (const auto& c : cases) {
    Load(kPuzzle);
    if (c.solveFirst) game.Session().MarkProgramSolved(false);
    FillAllBut(3);
    EXPECT_EQ(game.AfterPlay(false), Finish::None) << c.name;
    Enter(3, QLatin1Char('4'));
    EXPECT_EQ(game.AfterPlay(c.lastByHint), c.finish) << c.name;
    EXPECT_EQ(game.AfterPlay(false), Finish::None) << c.name << ": told once";
  }
}

// The grid with only the last cell empty is not solved: no finish until it is filled.
TEST_F(PlaySessionTest, NoFinishWhileTheLastCellIsEmpty) {
  Load(kPuzzle);
  FillAllBut(81 - 2);  // cell 79 is the last empty cell of the puzzle
  EXPECT_EQ(game.AfterPlay(false), Finish::None);
  EXPECT_TRUE(game.Session().Clock().Running());
}

TEST_F(PlaySessionTest, SolveStopsTheClockAndNothingIsPraisedAfter) {
  Load(kPuzzle);
  now += 6000;
  {
    Game::Step step(game, QStringLiteral("Solve"));
    game.SetResetPointFromCells();
    for (int k = 1; k <= 81; ++k) game.Write(k, QString(kSolution[k - 1]));
    game.Session().MarkProgramSolved(true);
  }
  now += 6000;
  EXPECT_EQ(Elapsed(), 6000);
  Enter(3, QLatin1Char('0'));
  Enter(3, QLatin1Char('4'));
  EXPECT_EQ(game.AfterPlay(false), Finish::None);
}

TEST_F(PlaySessionTest, ADeclaredGridIsThePuzzleAsGivenAndOneUndoStep) {
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != QLatin1Char('0')) Enter(k, kPuzzle[k - 1]);
  }
  EXPECT_FALSE(game.HasPuzzle());
  const int steps = game.DoneCount();
  {
    Game::Step step(game, QStringLiteral("Play this puzzle"));
    game.DeclarePuzzle();
  }
  EXPECT_EQ(game.Puzzle(), kPuzzle);
  EXPECT_EQ(game.ResetPoint(), kPuzzle);
  EXPECT_EQ(game.DoneCount(), steps + 1);
  EXPECT_EQ(game.Kind(1), CellKind::Given);
  EXPECT_EQ(game.InkOf(3), Ink::Program);  // empty cells take the program's ink, as after Open
  game.Undo();
  EXPECT_FALSE(game.HasPuzzle());
  EXPECT_EQ(game.Grid(), kPuzzle);
}

TEST_F(PlaySessionTest, ResetReturnsToTheResetPointAndKeepsThePuzzle) {
  Load(kPuzzle);
  Enter(3, QLatin1Char('1'));  // a wrong entry
  game.SetResetPointFromCells();
  Enter(4, QLatin1Char('6'));
  game.ReturnToResetPoint();
  EXPECT_EQ(game.Text(3), QStringLiteral("1"));
  EXPECT_EQ(game.Text(4), QString());
  EXPECT_EQ(game.Puzzle(), kPuzzle);  // the entry never became a given
  EXPECT_FALSE(game.IsGiven(3));
}

TEST_F(PlaySessionTest, ProtectedGivensAndTheBusyGate) {
  Load(kPuzzle);
  EXPECT_FALSE(game.Protects(1));
  game.SetGivensProtected(true);
  EXPECT_TRUE(game.Protects(1));
  EXPECT_FALSE(game.Protects(3));
  std::vector<bool> seen;
  QObject::connect(&game, &Game::BusyChanged, [&seen](bool busy) { seen.push_back(busy); });
  {
    Game::Working outer(game);
    Game::Working inner(game);
    EXPECT_TRUE(game.Busy());
  }
  EXPECT_FALSE(game.Busy());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(PlaySession, RestoredTimeRunsOnFromWhereItWas) {
  qint64 now = 1000000;
  PlaySession session([&now] { return now; });
  session.Restore({754000, true, false, 2, 1, false});
  now += 3000;
  EXPECT_EQ(session.Clock().ElapsedMs(), 757000);
  EXPECT_EQ(session.Record(), (SessionRecord{757000, true, false, 2, 1, false}));
  session.Restore({61000, true, true, 0, 0, true});
  now += 3000;
  EXPECT_EQ(session.Clock().ElapsedMs(), 61000);
  EXPECT_TRUE(session.ProgramSolved());
}

}  // namespace
}  // namespace norvane
