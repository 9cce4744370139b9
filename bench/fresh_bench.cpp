// Fresh puzzles, level by level, on one thread: for each level 1 .. 7 it makes N puzzles (each
// from a generator seeded with a number of its own), checks that each has exactly one solution
// (by the engine-free count) and that it is the solution the creator gave, and rates it again
// with the level rating on a generator of its own. Beside them, the rating value x of the level's
// templates (the puzzles Create New makes), and the time to make practice puzzles for each rung.
//
//   build/bench/fresh_bench --puzzles=N [--practice=M] [Google Benchmark's options]
//
// N defaults to 20 (the goal run takes 1000), M (practice puzzles per rung) to 20. The counters
// of each benchmark hold its figures; a table of them all follows the runs. Times are the
// processor time of the one thread. Goals: every fresh puzzle unique and rated at the level
// asked; a median make time of at most 20 ms for levels 1 .. 5 and 200 ms for 6 and 7; each
// practice puzzle within 1 s.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "creation/creator.h"
#include "creation/fresh.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "engine/solution_count.h"
#include "template_checks.h"

namespace {

using norvane::Creator;
using norvane::FreshOptions;
using norvane::FreshPuzzle;
using norvane::StepKind;

int g_puzzles = 20;   // --puzzles: fresh puzzles per level
int g_practice = 20;  // --practice: practice puzzles per rung

struct Spread {
  double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

// The processor time this thread has taken, in ms: the machine may be shared, and time spent
// waiting for a processor is no time spent making puzzles.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// An engine and a creator drawing from a generator of their own.
struct Parts {
  explicit Parts(std::uint32_t seed) : random(seed) { engine.InitGeometry(); }
  norvane::Engine engine;
  norvane::Random random;
  Creator creator{engine, random};
};

// Exactly one solution, and it is the one the creator gave.
bool Unique(const FreshPuzzle& made) {
  const auto count = norvane::CountSolutions(made.puzzle, 3, 2);
  return count.finished && count.found == 1 && count.first == made.solution;
}

struct FreshRow {
  int made = 0;      // puzzles the creator gave (of those asked)
  int unique = 0;    // of those, with one solution, the creator's
  int at_level = 0;  // of those, rated again at the level asked
  Spread make_ms;    // time to make one
  Spread x;          // the rating value x of the new rating
};

struct TemplateRow {
  int templates = 0;  // the level's templates
  int at_level = 0;   // of those, rated at their level
  Spread x;
};

struct PracticeRow {
  int made = 0;
  int unique = 0;
  Spread make_ms;
};

std::map<int, FreshRow> g_fresh_rows;        // by level
std::map<int, TemplateRow> g_template_rows;  // by level
std::map<int, PracticeRow> g_practice_rows;  // by index into kRungs

void MakeFresh(int level, FreshRow& row) {
  Parts making(1);
  Parts rating(0x5eed0000u + static_cast<std::uint32_t>(level));
  FreshOptions options;
  options.level = level;
  std::vector<double> times, xs;
  for (int i = 0; i < g_puzzles; ++i) {
    making.random.Seed(static_cast<std::uint32_t>(level * 1000003 + i));
    const double start = ThreadMs();
    const FreshPuzzle made = making.creator.CreateFresh(options);
    times.push_back(ThreadMs() - start);
    if (made.puzzle.empty()) continue;
    ++row.made;
    if (!Unique(made)) continue;
    ++row.unique;
    norvane::RatingDetail detail;
    row.at_level += rating.creator.RateLevel(made.puzzle, &detail) + 1 == level;
    xs.push_back(detail.x);
  }
  row.make_ms = SpreadOf(times);
  row.x = SpreadOf(xs);
}

void RateTemplates(int level, TemplateRow& row) {
  Parts rating(0x7e370000u + static_cast<std::uint32_t>(level));
  rating.creator.FillLevelTemplates();
  std::vector<double> xs;
  for (const std::string& tmpl : rating.creator.LevelTemplates(level)) {
    norvane::RatingDetail detail;
    row.at_level +=
        rating.creator.RateLevel(norvane::templates::TemplateToGrid(tmpl), &detail) + 1 == level;
    xs.push_back(detail.x);
  }
  row.templates = static_cast<int>(xs.size());
  row.x = SpreadOf(xs);
}

void MakePractice(StepKind rung, PracticeRow& row) {
  Parts making(1);
  std::vector<double> times;
  for (int i = 0; i < g_practice; ++i) {
    making.random.Seed(static_cast<std::uint32_t>(static_cast<int>(rung) * 1000003 + i));
    const double start = ThreadMs();
    const FreshPuzzle made = making.creator.CreatePractice(rung);
    times.push_back(ThreadMs() - start);
    row.made += !made.puzzle.empty();
    row.unique += !made.puzzle.empty() && Unique(made);
  }
  row.make_ms = SpreadOf(times);
}

double MakeGoalMs(int level) {
  return level <= 5 ? 20 : 200;
}

void FreshLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  FreshRow& row = g_fresh_rows[level];
  for (auto _ : state) {
    row = FreshRow();
    MakeFresh(level, row);
  }
  state.counters["puzzles"] = g_puzzles;
  state.counters["unique"] = row.unique;
  state.counters["at_level"] = row.at_level;
  state.counters["median_ms"] = row.make_ms.median;
  state.counters["max_ms"] = row.make_ms.max;
  state.SetLabel("median " + std::to_string(row.make_ms.median) + " ms (goal: at most " +
                 std::to_string(static_cast<int>(MakeGoalMs(level))) + " ms)");
}

void TemplateRating(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  TemplateRow& row = g_template_rows[level];
  for (auto _ : state) {
    row = TemplateRow();
    RateTemplates(level, row);
  }
  state.counters["templates"] = row.templates;
  state.counters["at_level"] = row.at_level;
  state.counters["x_median"] = row.x.median;
}

void Practice(benchmark::State& state) {
  const auto index = static_cast<int>(state.range(0));
  PracticeRow& row = g_practice_rows[index];
  for (auto _ : state) {
    row = PracticeRow();
    MakePractice(norvane::kRungs[index], row);
  }
  state.counters["made"] = row.made;
  state.counters["median_ms"] = row.make_ms.median;
  state.counters["max_ms"] = row.make_ms.max;
  state.SetLabel(norvane::RungName(norvane::kRungs[index]));
}

BENCHMARK(FreshLevel)->DenseRange(1, 7)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TemplateRating)->DenseRange(1, 7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Practice)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kSecond);

const char* YesNo(bool yes) {
  return yes ? "yes" : "no";
}

void PrintFresh(int level, const FreshRow& row) {
  const bool all_unique = row.made == g_puzzles && row.unique == row.made;
  const double goal = MakeGoalMs(level);
  std::printf("%4d  %-6s  %6.1f %%       %7.1f / %7.1f (%3.0f) %-4s  %9.2f / %9.2f / %10.2f  ",
              row.made, YesNo(all_unique), row.unique > 0 ? 100.0 * row.at_level / row.unique : 0.0,
              row.make_ms.median, row.make_ms.max, goal,
              row.make_ms.median <= goal ? "met" : "MISS", row.x.min, row.x.median, row.x.max);
}

// A row per level; the parts whose benchmark was left out (--benchmark_filter) show "-".
void PrintLevels() {
  if (g_fresh_rows.empty() && g_template_rows.empty()) return;
  std::printf(
      "\nlevel  made  unique  rated at level  make ms median / max (goal)  "
      "x fresh min / median / max          x templates min / median / max (n, at level)\n");
  for (int level = 1; level <= Creator::kLevelCount; ++level) {
    const auto fresh = g_fresh_rows.find(level);
    const auto tmpl = g_template_rows.find(level);
    if (fresh == g_fresh_rows.end() && tmpl == g_template_rows.end()) continue;
    std::printf("%5d  ", level);
    if (fresh != g_fresh_rows.end()) {
      PrintFresh(level, fresh->second);
    } else {
      std::printf("%-95s", "-");
    }
    if (tmpl != g_template_rows.end()) {
      const TemplateRow& row = tmpl->second;
      std::printf("%9.2f / %9.2f / %10.2f (%d, %d)\n", row.x.min, row.x.median, row.x.max,
                  row.templates, row.at_level);
    } else {
      std::printf("-\n");
    }
  }
}

void PrintPractice() {
  if (g_practice_rows.empty()) return;
  std::printf(
      "\ntechnique        made  one solution  make ms median / max (goal: within 1000 ms)\n");
  for (const auto& [index, row] : g_practice_rows) {
    std::printf("%-15s  %4d  %4d          %8.1f / %8.1f %s\n",
                norvane::RungName(norvane::kRungs[index]), row.made, row.unique, row.make_ms.median,
                row.make_ms.max, row.make_ms.max <= 1000 ? "met" : "MISS");
  }
}

// Takes "--NAME=VALUE" (a whole number of at least 1) out of argv when it is there.
void TakeCount(int& argc, char** argv, const char* name, int& value) {
  const std::string prefix = std::string("--") + name + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
    value = std::max(1, std::atoi(argv[i] + prefix.size()));
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TakeCount(argc, argv, "puzzles", g_puzzles);
  TakeCount(argc, argv, "practice", g_practice);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%d fresh puzzles per level, %d practice puzzles per technique\n", g_puzzles,
              g_practice);
  PrintLevels();
  PrintPractice();
  return 0;
}
