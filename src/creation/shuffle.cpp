// ShuffleGrid: forty random exchanges that keep every rule of the puzzle intact.
//
// With n = BlockSize, band b is rows n*b .. n*b+n-1 and stack b columns n*b .. n*b+n-1. Each
// step exchanges either two lines inside one band or stack, or two whole bands or stacks.
#include <string>
#include <utility>

#include "creation/creator.h"

namespace norvane {

std::string Creator::ShuffleGrid(const std::string& grid) {
  const int n = engine_.BlockSize();
  const int size = engine_.GridSize();
  // Two distinct bands need n >= 2; a text of the wrong length has no cells to move.
  if (n < 2 || static_cast<int>(grid.size()) != engine_.CellCount()) return grid;
  // The exchanges are kept as the source line of every line of the copy; row and column
  // exchanges commute, so the copy is built once at the end.
  int source_row[kMaxGridSize];
  int source_column[kMaxGridSize];
  for (int i = 0; i < size; ++i) source_row[i] = source_column[i] = i;
  for (int step = 0; step < kShuffleSteps; ++step) {
    const bool whole = random_.Next() > 0.5f;
    const bool rows = random_.Next() > 0.5f;
    int* source = rows ? source_row : source_column;
    const int e = random_.Draw(n);
    int f = random_.Draw(n);
    while (f == e) f = random_.Draw(n);
    if (!whole) {
      const int h = random_.Draw(n);
      std::swap(source[n * h + e], source[n * h + f]);
      continue;
    }
    for (int k = 0; k < n; ++k) std::swap(source[n * e + k], source[n * f + k]);
  }
  std::string copy(grid.size(), '0');
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      copy[y * size + x] = grid[source_row[y] * size + source_column[x]];
  return copy;
}

}  // namespace norvane
