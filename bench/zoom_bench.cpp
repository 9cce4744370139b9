// Zoom steps on a shown main window holding a puzzle: the time from a zoom command (View > Zoom
// In or Zoom Out) to the last paint of the window it causes, the window resized around the grid,
// the 81 cells laid out and drawn at the new scale. The steps run from 100 % up to 300 %, down to
// 50 % and back to 100 %, repeats times; the median and the slowest step are printed beside the
// goal, and the median of the steps that end at 300 % (the most pixels). Then the same in a
// maximised window, which keeps its size, so that only the grid is laid out and drawn again.
//
// Run it on the X server the program uses (bench/zoom_steps.sh runs it under Xvfb, at device
// pixel ratio 1 and 2):
//
//   zoom_bench [repeats]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "game/game.h"
#include "ui/main/frmsolver.h"

namespace {

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
constexpr double kGoalMs = 16;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

double Ms(qint64 ns) {
  return static_cast<double>(ns) / 1e6;
}

// The time of the last paint of a widget of the watched window.
class PaintWatch : public QObject {
 public:
  PaintWatch(const QElapsedTimer& clock, QWidget* window) : clock_(clock), window_(window) {}
  qint64 lastPaint = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
      lastPaint = clock_.nsecsElapsed();
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  QWidget* window_;
};

// Runs the pending events until a pass paints nothing more.
void Settle(PaintWatch& watch) {
  for (int pass = 0; pass < 20; ++pass) {
    const qint64 before = watch.lastPaint;
    QApplication::processEvents();
    QApplication::processEvents();
    if (watch.lastPaint == before) return;
  }
}

// Runs the steps repeats times and prints the median and slowest step, and the median of the
// steps that end at 300 % (the most pixels) with the part the command itself took.
void TimeSteps(const char* title, norvane::frmSOLVER& window, PaintWatch& watch,
               const QElapsedTimer& clock, const std::vector<QAction*>& steps, int repeats) {
  std::vector<double> all;
  std::vector<double> at300;
  std::vector<double> laidOut300;  // the command alone: window resized, grid laid out
  double slowest = 0;
  double largest = 0;  // the largest scale the grid was drawn at
  for (int i = 0; i < repeats; ++i) {
    for (QAction* step : steps) {
      watch.lastPaint = -1;
      const qint64 t0 = clock.nsecsElapsed();
      step->trigger();
      const qint64 t1 = clock.nsecsElapsed();
      Settle(watch);
      if (watch.lastPaint < 0) continue;  // nothing to draw: the grid kept its scale
      const double ms = Ms(watch.lastPaint - t0);
      all.push_back(ms);
      if (window.Zoom() == 300) {
        at300.push_back(ms);
        laidOut300.push_back(Ms(t1 - t0));
      }
      slowest = std::max(slowest, ms);
      largest = std::max(largest, window.GridScale());
    }
  }
  const double median = Median(all);
  std::printf("%s: %zu zoom steps, the grid drawn at scales up to %.2f\n", title, all.size(),
              largest);
  std::printf("  %-28s %7.1f ms %7.0f ms%s\n", "zoom step, median", median, kGoalMs,
              median >= 0 && median <= kGoalMs ? "" : "  MISSED");
  if (at300.empty()) {
    std::printf("  %-28s %10s\n", "zoom step to 300 %", "no change");  // the grid already fit
  } else {
    std::printf("  %-28s %7.1f ms\n", "zoom step to 300 %, median", Median(at300));
    std::printf("  %-28s %7.1f ms\n", "  of which the command", Median(laidOut300));
  }
  std::printf("  %-28s %7.1f ms\n", "zoom step, slowest", slowest);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  QElapsedTimer clock;
  clock.start();
  norvane::Engine engine;
  norvane::Random random(7);
  norvane::Creator creator(engine, random);
  norvane::frmSOLVER window(engine, creator, norvane::Settings{}, [&creator] {
    creator.FillLevelTemplates();
    creator.InitLevelNames();
  });
  window.Puzzle().NewPuzzle(kPuzzle);
  PaintWatch watch(clock, &window);
  app.installEventFilter(&watch);
  window.show();
  while (watch.lastPaint < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Settle(watch);

  QAction* in = window.findChild<QAction*>(QStringLiteral("mnuZoomIn"));
  QAction* out = window.findChild<QAction*>(QStringLiteral("mnuZoomOut"));
  std::vector<QAction*> steps(7, in);  // 100 -> 300
  steps.insert(steps.end(), 11, out);  // 300 -> 50
  steps.insert(steps.end(), 4, in);    // 50 -> 100
  std::printf("device pixel ratio %.2f\n", window.devicePixelRatioF());
  TimeSteps("window sized to the grid", window, watch, clock, steps, repeats);
  // A maximised window keeps its size: only the grid is laid out and drawn again.
  window.setWindowState(Qt::WindowMaximized);
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  Settle(watch);
  TimeSteps("maximised window", window, watch, clock, steps, repeats);
  return 0;
}
