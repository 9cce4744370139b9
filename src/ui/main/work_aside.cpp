#include "ui/main/work_aside.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "ui/main/grid_view.h"

namespace norvane {
namespace {

// The timer wakes the event loop to look at the work and move the bar, events or none.
constexpr int kLookIntervalMs = 40;
// The creeping bar is half full after this long, and never quite full.
constexpr double kHalfBarMs = 1500;
constexpr int kCreepingMost = 95;

int CreepingPercent(qint64 elapsedMs) {
  const double share =
      static_cast<double>(elapsedMs) / (static_cast<double>(elapsedMs) + kHalfBarMs);
  return std::min(kCreepingMost, static_cast<int>(share * 100));
}

}  // namespace

void WaitWithEvents(GridView& view, const QString& message, const std::function<bool()>& done,
                    const std::atomic<int>* percent) {
  QTimer wake;
  wake.start(kLookIntervalMs);
  QElapsedTimer since;
  since.start();
  int shown = -1;  // the strip is redrawn only when the bar moves
  while (!done()) {
    const int value = percent != nullptr ? percent->load() : CreepingPercent(since.elapsed());
    if (value != shown) view.ShowBusy(message, true, value);
    shown = value;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  view.ShowBusy(QString(), false, 0);
}

}  // namespace norvane
