// Checks on solved grids shared by the solver tests.
#pragma once

#include <set>
#include <string>

namespace norvane::testing {

// True when grid is a complete 9 x 9 solution: every row, column and block holds 1..9 once.
inline bool IsValidSolution(const std::string& grid) {
  if (grid.size() != 81) return false;
  for (char ch : grid)
    if (ch < '1' || ch > '9') return false;
  for (int u = 0; u < 9; ++u) {
    std::set<char> row, column, block;
    for (int k = 0; k < 9; ++k) {
      row.insert(grid[u * 9 + k]);
      column.insert(grid[k * 9 + u]);
      block.insert(grid[(3 * (u / 3) + k / 3) * 9 + 3 * (u % 3) + k % 3]);
    }
    if (row.size() != 9 || column.size() != 9 || block.size() != 9) return false;
  }
  return true;
}

// True when every given of puzzle ("0" or "." for an empty cell) stands in grid.
inline bool KeepsGivens(const std::string& puzzle, const std::string& grid) {
  for (std::size_t i = 0; i < puzzle.size() && i < grid.size(); ++i)
    if (puzzle[i] != '0' && puzzle[i] != '.' && puzzle[i] != grid[i]) return false;
  return true;
}

}  // namespace norvane::testing
