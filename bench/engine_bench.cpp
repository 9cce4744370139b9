// Per-puzzle cost of the engine's three uses: a solve with guessing, a solve without, and a hint.
// Puzzle sets: qqwing's four difficulties and a handful of very hard puzzles.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"

namespace {

using norvane::testing::ReadPuzzles;

enum class Use { kSolve, kSolveNoGuess, kHint };

void Run(benchmark::State& state, const char* file, Use use) {
  const auto puzzles = ReadPuzzles(file);
  norvane::Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(use != Use::kSolveNoGuess);
  std::size_t i = 0;
  for (auto _ : state) {
    norvane::LoadGridString(engine, puzzles[i]);
    if (use == Use::kHint) {
      benchmark::DoNotOptimize(engine.FindHint());
    } else {
      benchmark::DoNotOptimize(engine.SolveGrid(true));
    }
    i = (i + 1) % puzzles.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// One hard puzzle per run (state.range(0) picks it), so the slowest one shows.
void RunHard(benchmark::State& state) {
  const auto puzzles = ReadPuzzles("hard.txt");
  const std::string& puzzle = puzzles[static_cast<std::size_t>(state.range(0))];
  norvane::Engine engine;
  engine.InitGeometry();
  for (auto _ : state) {
    norvane::LoadGridString(engine, puzzle);
    benchmark::DoNotOptimize(engine.SolveGrid(true));
  }
  state.SetLabel(puzzle);
}

}  // namespace

#define NORVANE_BENCH_SET(file)                                                        \
  BENCHMARK_CAPTURE(Run, solve / file, "qqwing_" #file ".txt", Use::kSolve);           \
  BENCHMARK_CAPTURE(Run, no_guess / file, "qqwing_" #file ".txt", Use::kSolveNoGuess); \
  BENCHMARK_CAPTURE(Run, hint / file, "qqwing_" #file ".txt", Use::kHint)

NORVANE_BENCH_SET(simple);
NORVANE_BENCH_SET(easy);
NORVANE_BENCH_SET(intermediate);
NORVANE_BENCH_SET(expert);
BENCHMARK_CAPTURE(Run, solve / hard, "hard.txt", Use::kSolve)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, no_guess / hard, "hard.txt", Use::kSolveNoGuess);
BENCHMARK_CAPTURE(Run, hint / hard, "hard.txt", Use::kHint);

BENCHMARK(RunHard)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
