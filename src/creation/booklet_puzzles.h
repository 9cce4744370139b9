// The puzzles of a booklet: new puzzles of one level, made one after another by the creator's
// CreatePuzzle (the routine of Create New), each with its solution by the engine. What a
// booklet asks for (BookletOptions) is here too; src/paper lays the puzzles out on pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace norvane {

class Creator;
class Engine;

struct BookletOptions {
  static constexpr int kMaxCount = 200;
  static constexpr int kPerPageChoices[] = {1, 2, 4, 6};

  int level = 1;           // 1 .. 7
  int count = 10;          // 1 .. kMaxCount
  int perPage = 4;         // one of kPerPageChoices
  bool solutions = false;  // the solutions follow on pages of their own
  bool fresh = false;      // freshly made puzzles (CreateFresh) instead of the templates'
};

struct BookletPuzzle {
  std::string puzzle;    // a GridString, "0" for an empty cell
  std::string solution;  // the engine's solve of it; its unsolved cells "0"
  int level = 0;         // the level it was made for, 1 .. 7
};

// Called with the share of the work done, 0 .. 100.
using BookletProgress = std::function<void(int percent)>;

// count new puzzles of level, made in order by creator.CreatePuzzle (or, when fresh, by
// CreateFresh with rotational symmetry), so that a creator seeded as `norvane-cli create --seed
// S` is gives the same puzzles in the same order; then each solved by engine (guessing allowed;
// the setting is put back afterwards). progress, when set, is told after each puzzle made and
// each solved, up to 100. Empty when the level has no templates (or a fresh one was not made).
std::vector<BookletPuzzle> CreateBookletPuzzles(Creator& creator, Engine& engine, int level,
                                                int count, const BookletProgress& progress = {},
                                                bool fresh = false);

// The engine's solve of puzzle (a GridString), cell by cell; "0" where a cell was left open.
std::string SolveForBooklet(Engine& engine, const std::string& puzzle);

}  // namespace norvane
