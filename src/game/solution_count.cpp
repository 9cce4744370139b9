// Cells hold bit masks of the symbols their row, column and block still lack; the search fills
// the open cell with the fewest choices first.
#include "game/solution_count.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "game/entry_rule.h"

namespace norvane {

namespace {

class Counter {
 public:
  Counter(int blockSize, int limit, long budget)
      : n_(blockSize * blockSize),
        block_(blockSize),
        limit_(limit),
        budget_(budget),
        rows_(n_),
        columns_(n_),
        blocks_(n_),
        cells_(n_ * n_, -1) {}

  // Puts the filled cells in place; false when two of them clash.
  bool Load(const QString& grid) {
    const QString alphabet = SymbolAlphabetFor(block_);
    for (int i = 0; i < n_ * n_ && i < grid.size(); ++i) {
      const int s = static_cast<int>(alphabet.indexOf(grid[i]));
      if (s < 0) continue;
      if (!Free(i, s)) return false;
      Place(i, s, true);
    }
    return true;
  }

  SolutionCount Run() {
    const bool finished = Search();
    return {found_, finished};
  }

 private:
  int BlockOf(int i) const { return (i / n_) / block_ * block_ + (i % n_) / block_; }
  std::uint32_t Used(int i) const { return rows_[i / n_] | columns_[i % n_] | blocks_[BlockOf(i)]; }
  bool Free(int i, int s) const { return (Used(i) & (1u << s)) == 0; }

  void Place(int i, int s, bool on) {
    const std::uint32_t bit = 1u << s;
    rows_[i / n_] ^= bit;
    columns_[i % n_] ^= bit;
    blocks_[BlockOf(i)] ^= bit;
    cells_[i] = on ? s : -1;
  }

  // False when the budget ran out; the count then is a minimum.
  bool Search() {
    if (--budget_ < 0) return false;
    const std::uint32_t all = (1u << n_) - 1;
    int best = -1;
    std::uint32_t bestChoices = 0;
    for (int i = 0; i < n_ * n_; ++i) {
      if (cells_[i] >= 0) continue;
      const std::uint32_t choices = all & ~Used(i);
      if (best < 0 || std::popcount(choices) < std::popcount(bestChoices)) {
        best = i;
        bestChoices = choices;
        if (choices == 0) return true;  // a dead end
      }
    }
    if (best < 0) {
      ++found_;
      return true;
    }
    for (int s = 0; s < n_ && found_ < limit_; ++s) {
      if ((bestChoices & (1u << s)) == 0) continue;
      Place(best, s, true);
      const bool finished = Search();
      Place(best, s, false);
      if (!finished) return false;
    }
    return true;
  }

  int n_;
  int block_;
  int limit_;
  long budget_;
  int found_ = 0;
  std::vector<std::uint32_t> rows_, columns_, blocks_;  // symbols used, bit s for symbol s + 1
  std::vector<int> cells_;                              // symbol index, -1 for open
};

}  // namespace

SolutionCount CountSolutions(const QString& grid, int blockSize, int limit, long budget) {
  Counter counter(blockSize, limit, budget);
  if (!counter.Load(grid)) return {0, true};
  return counter.Run();
}

}  // namespace norvane
