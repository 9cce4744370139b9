/*
 * Makes a booklet's puzzles in two passes, first drawing them all and then solving them with the
 * engine, each pass giving half of the progress.
 */
#include "creation/booklet_puzzles.h"

#include <utility>

#include "creation/creator.h"
#include "engine/engine.h"
#include "engine/grid_string.h"

namespace norvane {

std::string SolveForBooklet(Engine& engine, const std::string& puzzle) {
  LoadGridString(engine, puzzle);
  engine.SolveGrid(true);
  std::string solution = puzzle;
  // The engine numbers cells from 1, the text from 0. Givens stay as they are, and an open cell is
  // filled only when the solve left it exactly one candidate.
  for (int k = 1; k <= static_cast<int>(solution.size()); ++k) {
    if (solution[k - 1] != '0') continue;
    const std::string candidates = engine.CandidateString(k);
    if (candidates.size() == 1) solution[k - 1] = candidates[0];
  }
  return solution;
}

std::vector<BookletPuzzle> CreateBookletPuzzles(Creator& creator, Engine& engine, int level,
                                                int count, const BookletProgress& progress,
                                                bool fresh) {
  const auto tell = [&progress, count](int done) {
    // With count 10, the first puzzle made gives 5, the last made 50 and the last solved 100.
    if (progress) progress(count > 0 ? 100 * done / (2 * count) : 100);
  };
  // Every puzzle is made before any is solved, so that nothing but the making comes between the
  // creator's draws.
  std::vector<BookletPuzzle> puzzles;
  for (int i = 0; i < count; ++i) {
    std::string puzzle = fresh ? creator.CreateFresh({level, Symmetry::kRotational, false}).puzzle
                               : creator.CreatePuzzle(level);
    // One failed creation drops the puzzles already made.
    if (puzzle.empty()) return {};
    puzzles.push_back({std::move(puzzle), {}, level});
    tell(i + 1);
  }
  const bool guessing = engine.GuessingAllowed();
  engine.SetGuessingAllowed(true);
  for (int i = 0; i < count; ++i) {
    puzzles[i].solution = SolveForBooklet(engine, puzzles[i].puzzle);
    tell(count + i + 1);
  }
  engine.SetGuessingAllowed(guessing);
  return puzzles;
}

}  // namespace norvane
