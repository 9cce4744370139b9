// A solve run from the window against the engine alone, on the same hard puzzle.
//
// "engine alone" loads the puzzle and runs SolveGrid with no host. "window's host" runs the same
// solve on the window's engine, with the window's host (busy display, event-loop yields).
// "Solve command" runs the Solve command on a shown main window whose cells hold the puzzle: it
// reads the cells, solves and writes the results back through the cells' entry check. Each is
// repeated and the medians are compared. While the window solves, a timer keeps asking the
// grid box to repaint, and the longest stretch without a repaint is reported.
//
// The default puzzle has 24 givens (the fewest Solve accepts) and many solutions, so the solver
// climbs its whole ladder and then guesses through every open cell before it gives up: the
// longest solve a 24-given grid gives here.
//
// Usage: window_solve_bench [puzzle] [repeats]   (QT_QPA_PLATFORM as you like)
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/msgbox/msgfrm.h"

namespace {

const char kManySolutions[] =
    "030000002600000040090000500009700400000050000003004000060007200000019635005200170";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Records when the watched widget paints.
class PaintClock : public QObject {
 public:
  explicit PaintClock(const QElapsedTimer& clock) : clock_(clock) {}
  std::vector<qint64> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) paints.push_back(clock_.nsecsElapsed());
    return QObject::eventFilter(watched, e);
  }

 private:
  const QElapsedTimer& clock_;
};

// The longest gap, in ms, between start, the paints in between and end.
double LongestGap(const std::vector<qint64>& paints, qint64 start, qint64 end) {
  qint64 last = start;
  qint64 longest = 0;
  for (qint64 t : paints) {
    if (t < start || t > end) continue;
    longest = std::max(longest, t - last);
    last = t;
  }
  return static_cast<double>(std::max(longest, end - last)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string puzzle = argc > 1 ? argv[1] : kManySolutions;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 41;
  if (puzzle.size() != 81) {
    std::fprintf(stderr, "a puzzle is 81 characters\n");
    return 2;
  }

  norvane::Engine engine;
  norvane::Random random(1);
  norvane::Creator creator(engine, random);
  norvane::frmSOLVER window(engine, creator, norvane::Settings{});
  window.show();
  norvane::SetBalloonResponder([](const norvane::BalloonRequest&) { return 1; });

  norvane::Engine alone;
  alone.InitGeometry();

  QElapsedTimer clock;
  clock.start();
  PaintClock paintClock(clock);
  window.P1()->installEventFilter(&paintClock);
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, [&window] { window.P1()->update(); });
  repaint.start(10);

  std::vector<double> engineMs;
  std::vector<double> hostMs;
  std::vector<double> windowMs;
  double worstGap = 0;
  for (int i = 0; i < repeats; ++i) {
    norvane::LoadGridString(alone, puzzle);
    qint64 t0 = clock.nsecsElapsed();
    alone.SolveGrid(false);
    engineMs.push_back(static_cast<double>(clock.nsecsElapsed() - t0) / 1e6);

    norvane::LoadGridString(window.engine(), puzzle);
    t0 = clock.nsecsElapsed();
    window.engine().SolveGrid(false);
    hostMs.push_back(static_cast<double>(clock.nsecsElapsed() - t0) / 1e6);

    window.commands().Clear_Grid(true);
    window.Puzzle().WriteAll(QString::fromStdString(puzzle));
    QApplication::processEvents();
    t0 = clock.nsecsElapsed();
    window.commands().Solve_now();
    const qint64 t1 = clock.nsecsElapsed();
    windowMs.push_back(static_cast<double>(t1 - t0) / 1e6);
    worstGap = std::max(worstGap, LongestGap(paintClock.paints, t0, t1));
  }
  const double e = Median(engineMs);
  const double h = Median(hostMs);
  const double w = Median(windowMs);
  std::printf("puzzle         %s\n", puzzle.c_str());
  std::printf("engine alone   %.2f ms (median of %d)\n", e, repeats);
  std::printf("window's host  %.2f ms (median of %d)  ratio %.3f\n", h, repeats, h / e);
  std::printf("Solve command  %.2f ms (median of %d)  ratio %.3f\n", w, repeats, w / e);
  std::printf("longest time without a repaint during a window solve: %.1f ms\n", worstGap);
  return 0;
}
