// The time spent on the puzzle on screen: a stopwatch that starts with a puzzle, pauses while the
// window is minimised and stops when the puzzle is finished.
//
//   not started --Start--> running <--Pause/Resume--> paused
//        ^                    |
//        +------Reset---------+--Stop--> stopped (the time frozen; Start begins anew)
#pragma once

#include <QtGlobal>
#include <functional>

namespace norvane {

class PlayClock {
 public:
  // Milliseconds on a clock that never goes back; by default a monotonic clock of the system.
  using Now = std::function<qint64()>;
  explicit PlayClock(Now now = {});

  void Start(qint64 elapsedMs = 0);  // running, from elapsedMs (a restored game's time)
  void Reset();                      // not started, no time
  void Stop();                       // the time frozen until the next Start or Reset
  // Paused while paused is true (the window minimised); a clock that is not running stays as it
  // is, and the pause still holds when it starts.
  void SetPaused(bool paused);

  qint64 ElapsedMs() const;
  bool Started() const { return started_; }
  bool Stopped() const { return stopped_; }
  bool Running() const { return started_ && !stopped_ && !paused_; }

 private:
  void Bank();  // the running stretch added to the banked time

  Now now_;
  qint64 banked_ = 0;  // time up to since_
  qint64 since_ = 0;   // when the running stretch began
  bool started_ = false;
  bool stopped_ = false;
  bool paused_ = false;
};

// "m:ss", or "h:mm:ss" from an hour on.
QString ClockText(qint64 elapsedMs);

}  // namespace norvane
