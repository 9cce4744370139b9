/*
 * Time is kept as banked_, the total of closed stretches, plus an open stretch counted from since_
 * while the clock runs. Stop and SetPaused close the stretch through Bank before they change the
 * flag that Running reads, otherwise it would be lost.
 */
#include "game/play_clock.h"

#include <QElapsedTimer>
#include <QString>

namespace norvane {
namespace {

qint64 SystemNow() {
  // Started on the first call, so readings begin near zero; the clock uses just their differences.
  static const QElapsedTimer origin = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return origin.elapsed();
}

}  // namespace

PlayClock::PlayClock(Now now) : now_(now ? std::move(now) : Now(SystemNow)) {}

void PlayClock::Start(qint64 elapsedMs) {
  banked_ = elapsedMs;
  since_ = now_();
  started_ = true;
  stopped_ = false;
}

void PlayClock::Reset() {
  banked_ = 0;
  started_ = false;
  stopped_ = false;
}

void PlayClock::Stop() {
  if (Running()) Bank();
  stopped_ = true;
}

void PlayClock::SetPaused(bool paused) {
  if (paused == paused_) return;
  if (paused && Running()) Bank();
  paused_ = paused;
  // Leaves the pause out: paused at 5000 and resumed at 9000, a reading at 10000 adds 1000.
  if (!paused) since_ = now_();
}

qint64 PlayClock::ElapsedMs() const {
  return Running() ? banked_ + (now_() - since_) : banked_;
}

void PlayClock::Bank() {
  const qint64 now = now_();
  banked_ += now - since_;
  since_ = now;
}

QString ClockText(qint64 elapsedMs) {
  const qint64 seconds = elapsedMs / 1000;
  const qint64 h = seconds / 3600;
  const qint64 m = seconds / 60 % 60;
  const qint64 s = seconds % 60;
  if (h == 0) return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3")
      .arg(h)
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace norvane
