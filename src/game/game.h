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
//
// The play session (time, hints, checks, who solved it) goes with the puzzle as given: a step
// that replaces the puzzle (NewPuzzle, ClearPuzzle) keeps the session it ended and the one it
// began, and Undo and Redo of it swap them back. Undo of an entry leaves the session alone.
//
// One busy gate: while a Working object lives, an operation is at work on the puzzle, and every
// input path asks Busy() before it changes anything.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "game/entry_rule.h"
#include "game/play_session.h"
#include "game/puzzle_state.h"

namespace norvane {

class Game : public QObject {
  Q_OBJECT

 public:
  static constexpr int kUndoLimit = 1000;  // steps kept; the oldest go first

  explicit Game(int blockSize = 3, QObject* parent = nullptr, PlayClock::Now now = {});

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
  bool HasPuzzle() const;     // some cell is a given
  bool IsGiven(int k) const;  // cell k is a given of the puzzle
  // While protected, the givens refuse the user's typing and erasing (see Protects).
  void SetGivensProtected(bool on) { protect_givens_ = on; }
  bool Protects(int k) const { return protect_givens_ && IsGiven(k); }
  QString ResetPoint() const { return state_.reset; }  // the grid Reset returns to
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
  void ToggleNote(int k, int digit);  // nothing in a filled cell
  void FillCandidates();              // each empty cell notes exactly its possible symbols
  void ClearNotes();                  // no notes anywhere
  void SetLevel(const QString& text);
  // Every cell empty and black, no notes; the givens and the reset point stay.
  void ClearCells();
  // Reset: every cell emptied, then the reset point written in, black. Notes go.
  void ReturnToResetPoint();
  // Solve or an accepted hint loaded the grid as it stands: Reset returns here from now on.
  void SetResetPointFromCells() { state_.reset = state_.symbols; }

  // --- Replacing the puzzle (inside a Step) ---------------------------------------------------
  // puzzle (a GridString) becomes the puzzle as given: the grid emptied, then puzzle written in
  // black through the entry rule; what stays is the givens and the reset point; a new session
  // starts. The level label stays for the caller to set.
  void NewPuzzle(const QString& puzzle);
  // The symbols on the grid become the puzzle as given, in black; a new session starts.
  void DeclarePuzzle();
  // No puzzle: every cell empty and black, no givens, the session cleared.
  void ClearPuzzle();
  // Puts a kept game in place of the puzzle, outside the history, which is emptied.
  void Restore(const PuzzleState& state, const SessionRecord& session);

  // --- The play session -------------------------------------------------------------------------
  PlaySession& Session() { return session_; }
  const PlaySession& Session() const { return session_; }
  // After an entry or a hint (byProgram): starts the clock if need be, and tells who finished
  // when the grid is now solved (see PlaySession::AfterPlay).
  Finish AfterPlay(bool byProgram);

  // --- The busy gate --------------------------------------------------------------------------
  bool Busy() const { return working_ > 0; }
  // Marks an operation as at work on the puzzle for its lifetime; nests.
  class Working {
   public:
    explicit Working(Game& game);
    ~Working();
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

   private:
    Game& game_;
  };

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
    SessionRecord session_before_;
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
  void BusyChanged(bool busy);
  void HistoryChanged();  // CanUndo, CanRedo, UndoText or RedoText may have changed

 private:
  struct Recorded {
    QString name;
    PuzzleState before;
    PuzzleState after;
    bool replaced = false;  // the step replaced the puzzle: the sessions below go with it
    SessionRecord sessionBefore;
    SessionRecord sessionAfter;
  };
  void SetCell(int k, QChar symbol, Ink ink);
  void SetNotes(int k, std::uint16_t notes);
  void ClearNoteAround(int k, QChar symbol);  // symbol's digit out of the notes of k's units
  void SetGivens(const QString& grid);
  void Record(const PuzzleState& before, const SessionRecord& sessionBefore, const QString& name);
  int Show(const PuzzleState& state);

  int block_;
  PuzzleState state_;
  std::vector<Recorded> steps_;
  int done_ = 0;            // steps_[0 .. done_ - 1] are done, the rest undone
  int depth_ = 0;           // Steps open, nested
  bool replacing_ = false;  // the open step replaces the puzzle
  PlaySession session_;
  int working_ = 0;  // Working objects alive
  bool protect_givens_ = false;
};

}  // namespace norvane
