// ShuffleGrid: forty random exchanges that keep every rule of the puzzle intact.
//
// With n = BlockSize, band b is rows n*b .. n*b+n-1 and stack b columns n*b .. n*b+n-1. Each
// step exchanges either two lines inside one band or stack, or two whole bands or stacks.
#include <string>
#include <utility>

#include "creation/creator.h"

namespace norvane {

namespace {

void SwapRows(std::string& grid, int size, int y1, int y2) {
  for (int x = 0; x < size; ++x) std::swap(grid[y1 * size + x], grid[y2 * size + x]);
}

void SwapColumns(std::string& grid, int size, int x1, int x2) {
  for (int y = 0; y < size; ++y) std::swap(grid[y * size + x1], grid[y * size + x2]);
}

}  // namespace

std::string Creator::ShuffleGrid(const std::string& grid) {
  std::string copy = grid;
  const int n = engine_.BlockSize();
  const int size = engine_.GridSize();
  // Two distinct bands need n >= 2; a text of the wrong length has no cells to move.
  if (n < 2 || static_cast<int>(copy.size()) != engine_.CellCount()) return copy;

  for (int step = 0; step < kShuffleSteps; ++step) {
    const bool whole = random_.Next() > 0.5f;
    const bool rows = random_.Next() > 0.5f;
    const int e = random_.Draw(n);
    int f = random_.Draw(n);
    while (f == e) f = random_.Draw(n);
    if (!whole) {
      const int h = random_.Draw(n);
      if (rows) {
        SwapRows(copy, size, n * h + e, n * h + f);
      } else {
        SwapColumns(copy, size, n * h + e, n * h + f);
      }
      continue;
    }
    for (int k = 0; k < n; ++k) {
      if (rows) {
        SwapRows(copy, size, n * e + k, n * f + k);
      } else {
        SwapColumns(copy, size, n * e + k, n * f + k);
      }
    }
  }
  return copy;
}

}  // namespace norvane
