// The window's answer to each command, on a shown main window: the time from the command to the
// grid box painted (to the balloon painted, shadow included, for the hint), the start-up from
// main to the first paint of the main window, and the resident memory after the start.
//
// Each command runs repeats times and the median is printed beside its goal. Run it on the X
// server the program uses (bench/window_commands.sh runs it under Xvfb):
//
//   window_commands_bench [repeats]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "files/startup.h"
#include "game/game.h"
#include "ui/dialogs/startup_hooks.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/msgbox/msgfrm.h"

namespace {

const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
constexpr double kCommandGoalMs = 16;
constexpr double kStartupGoalMs = 150;
constexpr double kMemoryGoalMb = 40;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Ms(qint64 ns) {
  return static_cast<double>(ns) / 1e6;
}

// Resident memory of this process in MiB, from /proc.
double ResidentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
  }
  return -1;
}

// The time of the last paint of a widget of the watched window, and of the first paint of a
// balloon box, which it then closes (as No).
class PaintWatch : public QObject {
 public:
  PaintWatch(const QElapsedTimer& clock, QWidget* window) : clock_(clock), window_(window) {}
  qint64 lastWindowPaint = -1;
  qint64 firstBalloonPaint = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* top = static_cast<QWidget*>(watched)->window();
    if (top == window_) lastWindowPaint = clock_.nsecsElapsed();
    if (auto* box = qobject_cast<norvane::msgFrm*>(top); box && firstBalloonPaint < 0) {
      firstBalloonPaint = clock_.nsecsElapsed();
      QTimer::singleShot(0, box, [box] {
        if (auto* no = box->findChild<QPushButton*>(QStringLiteral("cmd1_1"))) no->click();
      });
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  QWidget* window_;
};

// Runs the pending events until a pass paints nothing more.
void Settle(PaintWatch& watch) {
  for (int pass = 0; pass < 20; ++pass) {
    const qint64 before = watch.lastWindowPaint;
    QApplication::processEvents();
    QApplication::processEvents();
    if (watch.lastWindowPaint == before) return;
  }
}

struct Measure {
  const char* name;
  std::function<void()> prepare;  // puts the window in the state the command starts from
  std::function<void()> command;
  bool balloon;  // timed to the balloon's first paint instead of the grid's last
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  const double applicationMs = Ms(sinceMain.nsecsElapsed());

  QTemporaryDir folder;
  QFile ini(folder.filePath(QStringLiteral("SuDoku.ini")));
  if (!folder.isValid() || !ini.open(QIODevice::WriteOnly)) return 2;
  ini.close();
  const auto startup = norvane::RunStartup(folder.path(), norvane::MakeStartupHooks());
  if (!startup) return 2;
  const double settingsMs = Ms(sinceMain.nsecsElapsed());
  norvane::Engine engine;
  norvane::Random random(norvane::Random::ClockSeed());
  norvane::Creator creator(engine, random);
  norvane::frmSOLVER window(engine, creator, startup->settings, [&creator] {
    creator.FillLevelTemplates();
    creator.InitLevelNames();
  });
  window.SetIniPath(startup->IniPath);
  window.RestoreKeptGame();
  const double windowMs = Ms(sinceMain.nsecsElapsed());
  PaintWatch watch(sinceMain, &window);
  app.installEventFilter(&watch);
  window.show();
  while (watch.lastWindowPaint < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double startupMs = Ms(watch.lastWindowPaint);
  Settle(watch);
  const double residentMb = ResidentMb();

  norvane::Commands& commands = window.commands();
  norvane::Game& game = window.Puzzle();
  const QString sud = folder.filePath(QStringLiteral("puzzle.sud"));
  QFile file(sud);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(kPuzzle.toLatin1() + "\r\n");
  file.close();
  auto load = [&] {
    commands.Clear_Grid(true);
    game.NewPuzzle(kPuzzle);
  };
  const Measure measures[] = {
      {"Solve", load, [&] { commands.Solve_now(); }, false},
      {"Hint (balloon shown)", load, [&] { commands.Show_Hint(); }, true},
      {"Create New, level 7", [&] { commands.Clear_Grid(true); }, [&] { commands.CreateNew(6); },
       false},
      {"Open", [&] { commands.Clear_Grid(true); }, [&] { commands.LoadPuzzleFile(sud); }, false},
      {"Reset",
       [&] {
         load();
         commands.Solve_now();
       },
       [&] { commands.Reset_Grid(); }, false},
      {"Undo",
       [&] {
         load();
         commands.Solve_now();
       },
       [&] { commands.Undo(); }, false},
  };

  std::printf("%-24s %10s %10s\n", "", "median", "goal");
  std::printf("%-24s %7.1f ms %7.0f ms%s\n", "start-up to first paint", startupMs, kStartupGoalMs,
              startupMs <= kStartupGoalMs ? "" : "  MISSED");
  std::printf(
      "  of which: application %.1f ms, settings %.1f ms, window built %.1f ms, shown "
      "and painted %.1f ms\n",
      applicationMs, settingsMs - applicationMs, windowMs - settingsMs, startupMs - windowMs);
  std::printf("%-24s %7.1f MB %7.0f MB%s\n", "resident after start", residentMb, kMemoryGoalMb,
              residentMb <= kMemoryGoalMb ? "" : "  MISSED");
  for (const Measure& m : measures) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
      m.prepare();
      Settle(watch);
      watch.lastWindowPaint = -1;
      watch.firstBalloonPaint = -1;
      const qint64 t0 = sinceMain.nsecsElapsed();
      m.command();
      Settle(watch);
      const qint64 end = m.balloon ? watch.firstBalloonPaint : watch.lastWindowPaint;
      times.push_back(end < 0 ? -1 : Ms(end - t0));
    }
    const double median = Median(times);
    std::printf("%-24s %7.1f ms %7.0f ms%s\n", m.name, median, kCommandGoalMs,
                median >= 0 && median <= kCommandGoalMs ? "" : "  MISSED");
  }
  return 0;
}
