// The random complete grid, by a search that draws its choices, and the symmetry groups.
#include "creation/full_grid.h"

#include <bit>
#include <utility>

#include "creation/fresh.h"
#include "engine/cell_geometry.h"
#include "engine/symbols.h"

namespace norvane {

namespace {

// Rows, columns and blocks keep the symbols they hold as bits; the grid is filled depth first.
class Filler {
 public:
  Filler(Random& random, int blockSize)
      : random_(random),
        block_(blockSize),
        n_(blockSize * blockSize),
        rows_(n_),
        columns_(n_),
        blocks_(n_),
        cells_(n_ * n_, -1) {}

  std::string Fill() {
    Search();
    std::string grid(cells_.size(), '0');
    for (std::size_t k = 0; k < cells_.size(); ++k)
      if (cells_[k] >= 0) grid[k] = kAllSymbols[cells_[k]];
    return grid;
  }

 private:
  unsigned Free(int k) const {
    const int r = k / n_, c = k % n_;
    const int b = (r / block_) * block_ + c / block_;
    return ((1u << n_) - 1) & ~(rows_[r] | columns_[c] | blocks_[b]);
  }

  void Set(int k, int symbol, bool on) {
    const int r = k / n_, c = k % n_;
    const int b = (r / block_) * block_ + c / block_;
    const unsigned bit = 1u << symbol;
    rows_[r] ^= bit;
    columns_[c] ^= bit;
    blocks_[b] ^= bit;
    cells_[k] = on ? symbol : -1;
  }

  // The open cell with the fewest choices; -1 when every cell is filled.
  int NextCell(unsigned& choices) const {
    int best = -1;
    int fewest = n_ + 1;
    for (int k = 0; k < static_cast<int>(cells_.size()); ++k) {
      if (cells_[k] >= 0) continue;
      const unsigned free = Free(k);
      const int count = std::popcount(free);
      if (count < fewest) {
        best = k;
        fewest = count;
        choices = free;
        if (count <= 1) break;
      }
    }
    return best;
  }

  bool Search() {
    unsigned choices = 0;
    const int k = NextCell(choices);
    if (k < 0) return true;
    std::vector<int> order;
    for (unsigned rest = choices; rest; rest &= rest - 1) order.push_back(std::countr_zero(rest));
    DrawOrder(order, random_);
    for (const int symbol : order) {
      Set(k, symbol, true);
      if (Search()) return true;
      Set(k, symbol, false);
    }
    return false;
  }

  Random& random_;
  int block_;
  int n_;
  std::vector<unsigned> rows_, columns_, blocks_;
  std::vector<int> cells_;  // symbol index, -1 open
};

// The cell (from 1) that symmetry maps row r, column c of an n x n grid onto.
int Mirror(Symmetry symmetry, int r, int c, int n) {
  switch (symmetry) {
    case Symmetry::kRotational:
      return (n - 1 - r) * n + (n - 1 - c) + 1;
    case Symmetry::kMirror:
      return r * n + (n - 1 - c) + 1;
    case Symmetry::kDiagonal:
      return c * n + r + 1;
    case Symmetry::kNone:
      break;
  }
  return r * n + c + 1;
}

}  // namespace

std::string RandomFullGrid(Random& random, int blockSize) {
  return Filler(random, blockSize).Fill();
}

std::vector<std::vector<int>> SymmetryGroups(Symmetry symmetry, int gridSize) {
  const int n = gridSize;
  std::vector<bool> grouped(n * n + 1, false);
  std::vector<std::vector<int>> groups;
  for (int cell = 1; cell <= n * n; ++cell) {
    if (grouped[cell]) continue;
    const int image = Mirror(symmetry, (cell - 1) / n, (cell - 1) % n, n);
    std::vector<int> group{cell};
    if (image != cell) group.push_back(image);
    for (const int k : group) grouped[k] = true;
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace norvane
