#include "game/game.h"

#include <gtest/gtest.h>

#include <vector>

namespace norvane {
namespace {

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

// A game with the puzzle written in as a loaded puzzle: givens black, empty cells in the
// program's ink, no step recorded.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    game.NewPuzzle(kPuzzle);
    QObject::connect(&game, &Game::CellChanged, [this](int k) { changed.push_back(k); });
  }
  Game game;
  std::vector<int> changed;
};

TEST_F(GameTest, WrittenPuzzleShowsGivensBlackAndEmptyCellsReadyForTheProgram) {
  EXPECT_EQ(game.Grid(), kPuzzle);
  EXPECT_EQ(game.Kind(1), CellKind::Given);
  EXPECT_EQ(game.InkOf(1), Ink::Black);
  EXPECT_EQ(game.Kind(3), CellKind::Empty);
  EXPECT_EQ(game.InkOf(3), Ink::Program);  // a "0" wipes the cell into the program's ink
  EXPECT_EQ(game.FilledCount(), 30);
  EXPECT_FALSE(game.CanUndo());
}

TEST_F(GameTest, EntriesKeepTheCellsInkAndAnnounceOnlyRealChanges) {
  game.SetInk(4, Ink::Black);
  changed.clear();
  EXPECT_EQ(game.Write(4, QStringLiteral("6")).verdict, EntryVerdict::Placed);
  EXPECT_EQ(game.Kind(4), CellKind::User);
  EXPECT_EQ(game.Write(3, QStringLiteral("4")).verdict, EntryVerdict::Placed);
  EXPECT_EQ(game.Kind(3), CellKind::Program);
  EXPECT_EQ(game.Write(1, QStringLiteral("5")).verdict, EntryVerdict::Placed);  // unchanged
  EXPECT_EQ(changed, (std::vector<int>{4, 3}));
}

TEST_F(GameTest, RefusedSymbolEmptiesTheCellAndKeepsItsInk) {
  game.Write(4, QStringLiteral("2"));
  game.SetInk(4, Ink::Black);
  EXPECT_EQ(game.Write(4, QStringLiteral("5")).verdict, EntryVerdict::Refused);  // 5 at A1
  EXPECT_EQ(game.Text(4), QString());
  EXPECT_EQ(game.InkOf(4), Ink::Black);
}

TEST_F(GameTest, AStepIsOneUndoThatRestoresEverythingGivensAndLevelIncluded) {
  {
    Game::Step step(game, QStringLiteral("Create New"));
    game.ClearPuzzle();
    game.SetLevel(QStringLiteral("Level : 2"));
    {
      Game::Step inner(game, QStringLiteral("inner"));  // joins the outer step
      game.Write(1, QStringLiteral("9"));
    }
    game.DeclarePuzzle();
  }
  EXPECT_EQ(game.StepCount(), 1);
  EXPECT_EQ(game.UndoText(), QStringLiteral("Create New"));
  const PuzzleState after = game.State();
  EXPECT_EQ(game.Undo(), 1);  // cell 1 is the first whose symbol changed
  EXPECT_EQ(game.Grid(), kPuzzle);
  EXPECT_EQ(game.Givens(), kPuzzle);
  EXPECT_EQ(game.Level(), QStringLiteral("Level : "));
  EXPECT_EQ(game.RedoText(), QStringLiteral("Create New"));
  game.Redo();
  EXPECT_EQ(game.State(), after);
  EXPECT_FALSE(game.CanRedo());
}

TEST_F(GameTest, WhatDoesNotShowMakesNoStepButJoinsThePreviousOne) {
  {
    Game::Step step(game, QStringLiteral("Entry in A3"));
    game.Write(3, QStringLiteral("4"));
  }
  {
    Game::Step step(game, QStringLiteral("Hint"));
    game.SetResetPointFromCells();  // the reset point does not show
    game.SetInk(5, Ink::Black);     // nor does the ink of an empty cell
  }
  EXPECT_EQ(game.StepCount(), 1);
  const PuzzleState now = game.State();
  game.Undo();
  game.Redo();
  EXPECT_EQ(game.State(), now);
}

TEST_F(GameTest, NothingChangedRecordsNothing) {
  { Game::Step step(game, QStringLiteral("Clear")); }
  {
    Game::Step step(game, QStringLiteral("Entry in A1"));
    game.Write(1, QStringLiteral("5"));
  }
  EXPECT_EQ(game.StepCount(), 0);
  EXPECT_EQ(game.Undo(), 0);
}

TEST_F(GameTest, NewStepDropsTheUndoneOnes) {
  for (const char* symbol : {"1", "2"}) {
    Game::Step step(game, QStringLiteral("Entry"));
    game.Write(3, QString::fromLatin1(symbol));
  }
  game.Undo();
  {
    Game::Step step(game, QStringLiteral("Other"));
    game.Write(4, QStringLiteral("6"));
  }
  EXPECT_EQ(game.StepCount(), 2);
  EXPECT_FALSE(game.CanRedo());
  game.Undo();
  EXPECT_EQ(game.Text(3), QStringLiteral("1"));
}

TEST_F(GameTest, KeepsTheNewestStepsUpToTheLimit) {
  for (int i = 0; i < Game::kUndoLimit + 5; ++i) {
    Game::Step step(game, QStringLiteral("Entry %1").arg(i));
    game.Write(3, i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
  }
  EXPECT_EQ(game.StepCount(), Game::kUndoLimit);
  EXPECT_EQ(game.UndoText(), QStringLiteral("Entry %1").arg(Game::kUndoLimit + 4));
  int undone = 0;
  while (game.CanUndo()) {
    game.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, Game::kUndoLimit);
}

std::uint16_t Bits(std::initializer_list<int> digits) {
  std::uint16_t bits = 0;
  for (const int d : digits) bits |= static_cast<std::uint16_t>(1u << (d - 1));
  return bits;
}

TEST_F(GameTest, NotesGoInEmptyCellsOnlyAndToggle) {
  game.ToggleNote(3, 4);
  game.ToggleNote(3, 2);
  game.ToggleNote(1, 4);  // cell 1 holds a given
  EXPECT_EQ(game.Notes(3), Bits({2, 4}));
  EXPECT_EQ(game.Notes(1), 0);
  game.ToggleNote(3, 4);
  EXPECT_EQ(game.Notes(3), Bits({2}));
}

// Of the empty cells, 11 (B2) shares A3's block, 75 (I3) its column, 7 (A7) its row; 79 (I7)
// shares nothing with A3.
TEST_F(GameTest, APlacedSymbolTakesItsDigitFromTheNotesOfItsUnits) {
  for (const int k : {3, 7, 11, 75, 79}) {
    game.ToggleNote(k, 4);
    game.ToggleNote(k, 2);
  }
  game.Write(3, QStringLiteral("4"));
  EXPECT_EQ(game.Notes(3), 0);
  for (const int k : {7, 11, 75}) EXPECT_EQ(game.Notes(k), Bits({2})) << "cell " << k;
  EXPECT_EQ(game.Notes(79), Bits({2, 4}));
}

// The candidates worked out by hand from the puzzle's rows, columns and blocks.
TEST_F(GameTest, CandidatesAreThePossibleSymbolsOfEveryEmptyCell) {
  game.FillCandidates();
  const struct {
    int cell;
    std::uint16_t notes;
  } cases[] = {
      {3, Bits({1, 2, 4})},  // row 5 3 . . 7, column 8, block 5 3 6 9 8
      {4, Bits({2, 6})},     // row 5 3 7, column 1 8 4, block 7 1 9 5
      {9, Bits({2, 4, 8})},  // row 5 3 7, column 3 1 6 5 9, block 6
      {41, Bits({5})},       // the centre cell
      {1, 0},                // a given takes no notes
      {81, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(game.Notes(c.cell), c.notes) << "cell " << c.cell;
  game.ClearNotes();
  for (int k = 1; k <= 81; ++k) EXPECT_EQ(game.Notes(k), 0);
}

TEST_F(GameTest, NotesShowSoTheyMakeStepsAndComeBackWithUndo) {
  {
    Game::Step step(game, QStringLiteral("Note"));
    game.ToggleNote(3, 4);
  }
  EXPECT_EQ(game.StepCount(), 1);
  {
    Game::Step step(game, QStringLiteral("Clear"));
    game.ClearCells();
  }
  game.Undo();
  EXPECT_EQ(game.Notes(3), Bits({4}));
}

}  // namespace
}  // namespace norvane
