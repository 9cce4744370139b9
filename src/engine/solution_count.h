// A count of a grid's solutions by plain backtracking, independent of the solving engine: what
// tells a puzzle with one solution from one with several, or with none, where the engine's own
// count cannot (after a guess, or when its solve fails), and what proves a template unique.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace norvane {

struct SolutionCount {
  int found = 0;          // solutions found, at most the limit asked for
  bool finished = false;  // false: the search stopped at its step budget, found is a minimum
  std::string first;      // the first solution found as a GridString; empty when none was
  long steps = 0;         // search steps taken
};

// No step budget.
inline constexpr long kUnlimitedSteps = std::numeric_limits<long>::max();

// Counts the solutions of grid (a GridString of blockSize^4 cells written in the first
// blockSize^2 characters of kAllSymbols; any other character, and every cell past the end of a
// short text, is empty), stopping at limit solutions or after budget search steps. A grid whose
// filled cells already clash has none. 1 <= blockSize <= kMaxBlockSize, limit >= 1.
SolutionCount CountSolutions(std::string_view grid, int blockSize, int limit,
                             long budget = kUnlimitedSteps);

// Whether grid (as for CountSolutions, cell 1 .. blockSize^4 empty there) has a solution with
// another symbol than symbol in cell. Stops at the first solution found: for a puzzle known to
// have one solution with symbol in cell, a quicker test of whether emptying the cell lets in a
// second than a count up to two.
bool HasSolutionWithout(std::string_view grid, int blockSize, int cell, char symbol);

}  // namespace norvane
