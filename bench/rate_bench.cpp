// Level rating of qqwing's expert puzzles: each rating solves ten shuffled copies without
// guessing. Reports the median and mean time of one rating over the set, the median beside its
// goal (at most 500 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"

namespace {

using norvane::testing::ReadPuzzles;

void RateSet(benchmark::State& state, const char* file) {
  const auto puzzles = ReadPuzzles(file);
  norvane::Engine engine;
  engine.InitGeometry();
  norvane::Random random(1);
  norvane::Creator creator(engine, random);
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (const std::string& puzzle : puzzles) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(creator.RateLevel(puzzle));
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["mean_us"] = sum / static_cast<double>(micros.size());
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
  state.counters["max_us"] = micros.back();
  state.SetLabel("median " + std::to_string(static_cast<int>(micros[micros.size() / 2])) +
                 " us (goal: at most 500 us)");
}

}  // namespace

BENCHMARK_CAPTURE(RateSet, expert, "qqwing_expert.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSet, simple, "qqwing_simple.txt")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
