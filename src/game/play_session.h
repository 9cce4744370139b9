// The play of the puzzle on screen: the time spent on it, the hints taken, the checks asked for,
// and whether the program solved it. It belongs to its puzzle: a command that replaces the
// puzzle starts a new session, and Undo of that command brings the old one back (see Game).
//
//   new puzzle --StartNew--> clock running, nothing counted
//   entry / hint ------------> Finish: the grid solved? who finished it?
//   Solve -------------------> MarkProgramSolved: no praise for the player from then on
#pragma once

#include <QtGlobal>

#include "game/play_clock.h"

namespace norvane {

// A session as a value: what the history and the kept game keep of it.
struct SessionRecord {
  qint64 elapsedMs = 0;
  bool started = false;        // the clock has started
  bool finished = false;       // the grid was completed; the time is frozen
  int hints = 0;               // hints taken
  int checks = 0;              // checks asked for
  bool programSolved = false;  // Solve ran on the puzzle, or a hint placed its last symbol

  bool operator==(const SessionRecord& other) const = default;
};

// Who completed the grid, as the finish tells it.
enum class Finish {
  None,     // not completed by this play, or completed before
  Player,   // the player's own entry completed it, with no Solve on the way
  Program,  // Solve filled it, or a hint placed the last symbol, or Solve ran on it before
};

class PlaySession {
 public:
  explicit PlaySession(PlayClock::Now now = {}) : clock_(std::move(now)) {}

  PlayClock& Clock() { return clock_; }
  const PlayClock& Clock() const { return clock_; }
  int Hints() const { return hints_; }
  int Checks() const { return checks_; }
  bool ProgramSolved() const { return program_solved_; }

  SessionRecord Record() const;
  // The session of record: the clock runs on from its time unless it was never started or the
  // grid was finished.
  void Restore(const SessionRecord& record);
  void StartNew();  // a new puzzle: the clock from 0:00, running; nothing counted
  void Clear();     // no puzzle: the clock not started; nothing counted

  void CountHint() { ++hints_; }
  void CountCheck() { ++checks_; }
  // Solve ran: the grid, once complete, is the program's work. The clock stops when solved.
  void MarkProgramSolved(bool solved);

  // After an entry or a hint (byProgram) on a grid with filledCount filled cells: the clock
  // starts at the first entry into a blank grid; when solved is true and the clock has not
  // stopped yet it stops, and the result says who finished.
  Finish AfterPlay(int filledCount, bool solved, bool byProgram);

 private:
  PlayClock clock_;
  int hints_ = 0;
  int checks_ = 0;
  bool program_solved_ = false;
};

}  // namespace norvane
