// The puzzle on screen and its undo history: the one owner of what the user sees. Commands and
// the user's own entries change it; the window draws it and forwards input; the engine and the
// creator are fed from it for each operation and never read back.
//
// Every change announces itself: CellChanged for each cell whose symbol or ink changed,
// LevelChanged for the level label. Changes made inside a Step become one undo step, recorded
// when the outermost Step ends; Undo and Redo put the whole puzzle back, givens included.
//
//   { Game::Step step(game, "Solve");  game.Write(k, "5"); ...  }   -> one step "Solve"
//   game.Undo();  // the puzzle as it was before "Solve", every cell and the givens
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "game/entry_rule.h"
#include "game/puzzle_state.h"

namespace norvane {

class Game : public QObject {
  Q_OBJECT

 public:
  static constexpr int kUndoLimit = 1000;  // steps kept; the oldest go first

  explicit Game(int blockSize = 3, QObject* parent = nullptr);

  // --- Reading --------------------------------------------------------------------------------
  int BlockSize() const { return block_; }
  int CellCount() const { return state_.CellCount(); }
  QString Alphabet() const { return SymbolAlphabetFor(block_); }
  const PuzzleState& State() const { return state_; }
  QString Grid() const { return state_.symbols; }  // GridString, "0" for an empty cell
  QString Text(int k) const;                       // "" or the symbol; 1 <= k <= CellCount
  Ink InkOf(int k) const { return state_.inks[k - 1]; }
  CellKind Kind(int k) const { return state_.Kind(k); }
  QString Givens() const { return state_.givens; }
  // The puzzle as given: the cells the player was handed, "0" elsewhere (all "0": none).
  QString Puzzle() const { return state_.givens; }
  QString Level() const { return state_.level; }
  int FilledCount() const;
  std::uint16_t Notes(int k) const { return state_.notes[k - 1]; }  // bit d - 1: digit d noted
  QString Possible(int k) const { return PossibleSymbols(state_.symbols, k, block_); }

  // --- Changing -------------------------------------------------------------------------------
  // Writes text into cell k through the entry rule and returns its verdict. A placed symbol
  // keeps the cell's ink, takes the cell's notes away and its digit from the notes of the cell's
  // row, column and block; a wiped cell takes the program's ink.
  EntryCheck Write(int k, const QString& text);
  // Writes each character of grid into its cell, cell 1 first, through the entry rule.
  void WriteAll(const QString& grid);
  void SetInk(int k, Ink ink);
  // Notes: digit 1 .. alphabet size, noted in empty cells only.
  void ToggleNote(int k, int digit);    // nothing in a filled cell
  void FillCandidates();                // each empty cell notes exactly its possible symbols
  void ClearNotes();                    // no notes anywhere
  void SetGivens(const QString& grid);  // a GridString of CellCount characters
  void GivensFromCells() { SetGivens(state_.symbols); }
  void SetLevel(const QString& text);
  // Every cell empty and black; no notes, no givens. The level label stays.
  void ClearCells();
  // Puts state in place of the puzzle (same cell count), outside the history.
  void Replace(const PuzzleState& state);

  // --- History --------------------------------------------------------------------------------
  // While one lives, the puzzle's changes make one step named name, recorded when the outermost
  // one ends. A change that does not show (the ink of an empty cell, the givens) makes no step of
  // its own: it joins the step before it, so that Undo then Redo gives the same puzzle back.
  class Step {
   public:
    Step(Game& game, const QString& name);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    Game& game_;
    QString name_;
    PuzzleState before_;
  };
  int StepCount() const { return static_cast<int>(steps_.size()); }  // done and undone
  int DoneCount() const { return done_; }  // the steps done; Undo undoes the last of them
  void ClearHistory();                     // no step left to undo or redo
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < static_cast<int>(steps_.size()); }
  QString UndoText() const;  // the name of the step Undo would undo; "" for none
  QString RedoText() const;
  // Each returns the first cell whose symbol changed, 0 when none did or there was no step.
  int Undo();
  int Redo();

 signals:
  void CellChanged(int k);  // cell k's symbol or ink changed
  void LevelChanged(const QString& text);
  void PuzzleReplaced();  // the puzzle as given changed: a new puzzle, or Undo or Redo of one
  void HistoryChanged();  // CanUndo, CanRedo, UndoText or RedoText may have changed

 private:
  struct Recorded {
    QString name;
    PuzzleState before;
    PuzzleState after;
  };
  void SetCell(int k, QChar symbol, Ink ink);
  void SetNotes(int k, std::uint16_t notes);
  void ClearNoteAround(int k, QChar symbol);  // symbol's digit out of the notes of k's units
  void Record(const PuzzleState& before, const QString& name);
  int Show(const PuzzleState& state);

  int block_;
  PuzzleState state_;
  std::vector<Recorded> steps_;
  int done_ = 0;   // steps_[0 .. done_ - 1] are done, the rest undone
  int depth_ = 0;  // Steps open, nested
};

}  // namespace norvane
