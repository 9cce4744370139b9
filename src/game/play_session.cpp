/*
 * Joins a clock with counters, and uses the clock's stopped state as the mark of a finished
 * puzzle, so AfterPlay reports a finish once. StartNew and Clear reset through Restore with an
 * empty record.
 */
#include "game/play_session.h"

namespace norvane {

SessionRecord PlaySession::Record() const {
  return {clock_.ElapsedMs(), clock_.Started(), clock_.Stopped(), hints_, checks_, program_solved_};
}

void PlaySession::Restore(const SessionRecord& record) {
  hints_ = record.hints;
  checks_ = record.checks;
  program_solved_ = record.programSolved;
  clock_.Reset();
  if (!record.started) return;
  clock_.Start(record.elapsedMs);
  if (record.finished) clock_.Stop();
}

void PlaySession::StartNew() {
  Restore({});
  clock_.Start();
}

void PlaySession::Clear() {
  Restore({});
}

void PlaySession::MarkProgramSolved(bool solved) {
  program_solved_ = true;
  if (!solved) return;
  // Without the start, Record would say not started and Restore would then drop the finish.
  if (!clock_.Started()) clock_.Start();
  clock_.Stop();
}

Finish PlaySession::AfterPlay(int filledCount, bool solved, bool byProgram) {
  if (!clock_.Started() && filledCount > 0) clock_.Start();
  if (!solved || clock_.Stopped()) return Finish::None;
  clock_.Stop();
  if (byProgram) program_solved_ = true;
  return program_solved_ ? Finish::Program : Finish::Player;
}

}  // namespace norvane
