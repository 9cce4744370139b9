#include "corpus_puzzle.h"

#include <numeric>
#include <vector>

namespace norvane::corpus {

namespace {

// 0 .. count - 1 in a random order.
std::vector<int> Order(Rng& rng, int count) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  rng.Shuffle(order);
  return order;
}

// Lines of a grid in bands of bandSize: the bands shuffled, and the lines inside each band.
std::vector<int> LineOrder(Rng& rng, int bands, int bandSize) {
  std::vector<int> lines;
  for (const int band : Order(rng, bands))
    for (const int line : Order(rng, bandSize)) lines.push_back(band * bandSize + line);
  return lines;
}

}  // namespace

std::string SolvedGrid(Rng& rng, GridShape shape) {
  const int n = shape.Side();
  const std::vector<int> digits = Order(rng, n);
  // Rows come in bands of blockRows rows; columns in stacks of blockColumns columns.
  const std::vector<int> rows = LineOrder(rng, shape.blockColumns, shape.blockRows);
  const std::vector<int> columns = LineOrder(rng, shape.blockRows, shape.blockColumns);
  std::string grid(static_cast<std::size_t>(n * n), '0');
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int row = rows[r];
      const int column = columns[c];
      const int value =
          (shape.blockColumns * (row % shape.blockRows) + row / shape.blockRows + column) % n;
      grid[static_cast<std::size_t>(r * n + c)] = static_cast<char>('1' + digits[value]);
    }
  }
  return grid;
}

std::string RandomPuzzle(Rng& rng, double filledShare, GridShape shape) {
  std::string grid = SolvedGrid(rng, shape);
  for (char& cell : grid)
    if (!rng.Chance(filledShare)) cell = '0';
  return grid;
}

}  // namespace norvane::corpus
