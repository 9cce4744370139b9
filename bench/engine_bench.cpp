// Per-puzzle cost of the engine's three uses: a solve with guessing, a solve without, and a hint.
// Puzzle sets: qqwing's four difficulties and a handful of very hard puzzles.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

std::vector<std::string> ReadPuzzles(const std::string& name) {
  std::ifstream in(std::string(NORVANE_TEST_DATA) + "/" + name);
  std::vector<std::string> puzzles;
  for (std::string line; std::getline(in, line);)
    if (line.size() >= 81) puzzles.push_back(line.substr(0, 81));
  return puzzles;
}

void Load(norvane::Engine& engine, const std::string& puzzle) {
  engine.ResetEngine();
  for (int cell = 1; cell <= 81; ++cell) {
    const char ch = puzzle[cell - 1];
    if (ch >= '1' && ch <= '9') engine.SetGiven(cell, std::string_view(&ch, 1));
  }
}

enum class Use { kSolve, kSolveNoGuess, kHint };

void Run(benchmark::State& state, const char* file, Use use) {
  const auto puzzles = ReadPuzzles(file);
  norvane::Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(use != Use::kSolveNoGuess);
  std::size_t i = 0;
  for (auto _ : state) {
    Load(engine, puzzles[i]);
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
    Load(engine, puzzle);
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
