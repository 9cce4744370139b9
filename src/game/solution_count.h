// A count of a puzzle's solutions by plain backtracking, independent of the solving engine: what
// tells a puzzle with one solution from one with several, or with none, where the engine's own
// count cannot (after a guess, or when its solve gives up).
#pragma once

#include <QString>

namespace norvane {

struct SolutionCount {
  int found = 0;          // solutions found, at most the limit asked for
  bool finished = false;  // false: the search stopped at its step budget, found is a minimum
};

// Counts the solutions of grid (a GridString of blockSize^4 cells, "0" for empty; any character
// outside the alphabet counts as empty), stopping at limit solutions or after budget search
// steps. A grid whose filled cells already clash has none.
SolutionCount CountSolutions(const QString& grid, int blockSize, int limit, long budget);

}  // namespace norvane
