/*
 * Holds one puzzle state and changes it cell by cell, with cell signals sent only for real
 * differences. Entries go through CheckEntry, then SetCell and SetNotes. The outermost Step copies
 * state and session when it opens; when it closes, Record compares the copies with the present
 * ones and appends the step, merges it into its neighbours or drops it. Undo and Redo hand a
 * stored state to Show, which applies it through the same setters. done_ splits steps_ into done
 * and undone.
 */
#include "game/game.h"

#include <utility>

#include "game/finish_rule.h"

namespace norvane {

Game::Game(int blockSize, QObject* parent, PlayClock::Now now)
    : QObject(parent),
      block_(blockSize),
      state_(PuzzleState::Empty(blockSize * blockSize * blockSize * blockSize)),
      session_(std::move(now)) {}

bool Game::HasPuzzle() const {
  return state_.givens.count(QLatin1Char('0')) != state_.givens.size();
}

bool Game::IsGiven(int k) const {
  return state_.givens[k - 1] != QLatin1Char('0');
}

QString Game::Text(int k) const {
  return state_.IsEmpty(k) ? QString() : QString(state_.symbols[k - 1]);
}

int Game::FilledCount() const {
  return static_cast<int>(state_.symbols.size() - state_.symbols.count(QLatin1Char('0')));
}

EntryCheck Game::Write(int k, const QString& text) {
  const EntryCheck check = CheckEntry(state_.symbols, k, text, block_);
  // Refused and empty texts reach SetCell too, with check.symbol "0", so the old symbol goes even
  // when the new one is refused.
  const Ink ink = check.verdict == EntryVerdict::Wiped ? Ink::Program : InkOf(k);
  SetCell(k, check.symbol, ink);
  if (check.verdict == EntryVerdict::Placed) {
    SetNotes(k, 0);
    ClearNoteAround(k, check.symbol);
  }
  return check;
}

void Game::WriteAll(const QString& grid) {
  for (int k = 1; k <= CellCount(); ++k) {
    // A grid shorter than the board is filled up with "0", which the entry rule treats as Wiped:
    // those cells end empty in the program's ink.
    Write(k, k <= grid.size() ? grid.mid(k - 1, 1) : QStringLiteral("0"));
  }
}

void Game::SetInk(int k, Ink ink) {
  SetCell(k, state_.symbols[k - 1], ink);
}

void Game::ToggleNote(int k, int digit) {
  if (!state_.IsEmpty(k)) return;
  // Digit 3 flips bit 2, value 4; the other notes stay.
  SetNotes(k, Notes(k) ^ static_cast<std::uint16_t>(1u << (digit - 1)));
}

void Game::FillCandidates() {
  const QString alphabet = Alphabet();
  for (int k = 1; k <= CellCount(); ++k) {
    std::uint16_t notes = 0;
    if (state_.IsEmpty(k)) {
      for (const QChar symbol : Possible(k)) notes |= 1u << alphabet.indexOf(symbol);
    }
    SetNotes(k, notes);
  }
}

void Game::ClearNotes() {
  for (int k = 1; k <= CellCount(); ++k) SetNotes(k, 0);
}

void Game::SetNotes(int k, std::uint16_t notes) {
  if (state_.notes[k - 1] == notes) return;
  state_.notes[k - 1] = notes;
  emit CellChanged(k);
}

void Game::ClearNoteAround(int k, QChar symbol) {
  const int bit = static_cast<int>(Alphabet().indexOf(symbol));
  if (bit < 0) return;
  for (const int other : UnitCellsOf(k, block_)) {
    SetNotes(other, Notes(other) & static_cast<std::uint16_t>(~(1u << bit)));
  }
}

void Game::SetGivens(const QString& grid) {
  if (state_.givens == grid) return;
  state_.givens = grid;
  emit PuzzleReplaced();
}

void Game::SetLevel(const QString& text) {
  if (state_.level == text) return;
  state_.level = text;
  emit LevelChanged(text);
}

void Game::ClearCells() {
  for (int k = 1; k <= CellCount(); ++k) {
    // Black matters for the writes that follow, since Write leaves a placed symbol in the ink its
    // cell already has.
    SetCell(k, QLatin1Char('0'), Ink::Black);
    SetNotes(k, 0);
  }
}

void Game::ReturnToResetPoint() {
  const QString reset = state_.reset;
  ClearCells();
  WriteAll(reset);
}

void Game::NewPuzzle(const QString& puzzle) {
  // Tells Record to keep the sessions with the step. The constructor of an outermost Step clears
  // the flag, so that Step must be open already.
  replacing_ = true;
  ClearCells();
  WriteAll(puzzle);
  // Read back from the cells, not from puzzle, since the entry rule may have refused a symbol: of
  // two 5s in one row the second is left empty and is no given.
  SetGivens(state_.symbols);
  state_.reset = state_.symbols;
  session_.StartNew();
}

void Game::DeclarePuzzle() {
  replacing_ = true;
  // As after a loaded puzzle: the givens black, the empty cells ready for the program's ink.
  for (int k = 1; k <= CellCount(); ++k) SetInk(k, state_.IsEmpty(k) ? Ink::Program : Ink::Black);
  SetGivens(state_.symbols);
  state_.reset = state_.symbols;
  session_.StartNew();
}

void Game::ClearPuzzle() {
  replacing_ = true;
  ClearCells();
  const QString none(CellCount(), QLatin1Char('0'));
  SetGivens(none);
  state_.reset = none;
  session_.Clear();
}

void Game::Restore(const PuzzleState& state, const SessionRecord& session) {
  Show(state);
  ClearHistory();
  session_.Restore(session);
}

Finish Game::AfterPlay(bool byProgram) {
  return session_.AfterPlay(FilledCount(), IsSolvedGrid(state_, block_), byProgram);
}

Game::Working::Working(Game& game) : game_(game) {
  if (game_.working_++ == 0) emit game_.BusyChanged(true);
}

Game::Working::~Working() {
  if (--game_.working_ == 0) emit game_.BusyChanged(false);
}

void Game::SetCell(int k, QChar symbol, Ink ink) {
  if (state_.symbols[k - 1] == symbol && state_.inks[k - 1] == ink) return;
  state_.symbols[k - 1] = symbol;
  state_.inks[k - 1] = ink;
  emit CellChanged(k);
}

// --- History ----------------------------------------------------------------------------------

Game::Step::Step(Game& game, const QString& name) : game_(game), name_(name) {
  // An inner Step copies nothing: only the outermost one's copies reach Record.
  if (game_.depth_++ > 0) return;
  before_ = game_.state_;
  session_before_ = game_.session_.Record();
  game_.replacing_ = false;
}

Game::Step::~Step() {
  if (--game_.depth_ == 0) game_.Record(before_, session_before_, name_);
}

// A step that replaced the puzzle is recorded even when the grid looks the same (a grid declared
// the puzzle), so that its Undo brings the session before it back.
void Game::Record(const PuzzleState& before, const SessionRecord& sessionBefore,
                  const QString& name) {
  const bool replaced = std::exchange(replacing_, false);
  if (state_ == before && (!replaced || session_.Record() == sessionBefore)) return;
  if (state_.LooksLike(before) && !replaced) {
    // The neighbours in the history take over the present state; with their old copies, Undo
    // followed by Redo would lose the unseen change.
    if (done_ > 0) steps_[done_ - 1].after = state_;
    if (CanRedo()) steps_[done_].before = state_;
    return;
  }
  // A new step ends the undone ones: with 5 steps and 3 done, two go and the new one makes 4, all
  // done.
  steps_.erase(steps_.begin() + done_, steps_.end());
  steps_.push_back({name, before, state_, replaced, sessionBefore, session_.Record()});
  if (static_cast<int>(steps_.size()) > kUndoLimit) steps_.erase(steps_.begin());
  done_ = static_cast<int>(steps_.size());
  emit HistoryChanged();
}

void Game::ClearHistory() {
  steps_.clear();
  done_ = 0;
  emit HistoryChanged();
}

QString Game::UndoText() const {
  return CanUndo() ? steps_[done_ - 1].name : QString();
}

QString Game::RedoText() const {
  return CanRedo() ? steps_[done_].name : QString();
}

int Game::Undo() {
  if (!CanUndo()) return 0;
  Recorded& step = steps_[--done_];
  if (step.replaced) {
    // The session may have run on since the step was recorded, so its present record is stored for
    // Redo before the older one replaces it.
    step.sessionAfter = session_.Record();
    session_.Restore(step.sessionBefore);
  }
  const int first = Show(step.before);
  emit HistoryChanged();
  return first;
}

int Game::Redo() {
  if (!CanRedo()) return 0;
  Recorded& step = steps_[done_];
  if (step.replaced) {
    step.sessionBefore = session_.Record();
    session_.Restore(step.sessionAfter);
  }
  const int first = Show(step.after);
  ++done_;
  emit HistoryChanged();
  return first;
}

int Game::Show(const PuzzleState& state) {
  int first = 0;
  for (int k = 1; k <= CellCount(); ++k) {
    // Compared before SetCell overwrites the old symbol; a difference in ink or notes alone leaves
    // first at 0.
    if (first == 0 && state_.symbols[k - 1] != state.symbols[k - 1]) first = k;
    SetCell(k, state.symbols[k - 1], state.inks[k - 1]);
    SetNotes(k, state.notes[k - 1]);
  }
  state_.reset = state.reset;
  // The givens come after the cells, so that the new grid is in place when PuzzleReplaced is
  // emitted.
  SetGivens(state.givens);
  SetLevel(state.level);
  return first;
}

}  // namespace norvane
