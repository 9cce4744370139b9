// Rows, columns and blocks keep bit masks of the symbols they hold; the search fills the open
// cell with the fewest choices first (the first such cell in reading order, the first with one
// choice at once) and tries its choices in alphabet order, so the first solution found is the
// same however far the count goes.
#include "engine/solution_count.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/bits.h"
#include "engine/cell_geometry.h"
#include "engine/symbols.h"

namespace norvane {

namespace {

class Counter {
 public:
  Counter(int blockSize, int limit, long budget)
      : block_(blockSize),
        n_(blockSize * blockSize),
        all_((1u << n_) - 1),
        limit_(limit),
        budget_(budget),
        rows_(n_),
        columns_(n_),
        blocks_(n_),
        symbols_(n_ * n_ + 1, kOpen),
        units_(n_ * n_ + 1) {
    for (int cell = 1; cell <= n_ * n_; ++cell)
      units_[cell] = {RowOfCell(cell, n_), ColumnOfCell(cell, n_), BlockOfCell(cell, block_)};
  }

  // Puts the filled cells in place; false when two of them clash.
  bool Load(std::string_view grid) {
    const std::string_view alphabet = kAllSymbols.substr(0, n_);
    const int cells = std::min(n_ * n_, static_cast<int>(grid.size()));
    for (int cell = 1; cell <= cells; ++cell) {
      const std::size_t symbol = alphabet.find(grid[cell - 1]);
      if (symbol == std::string_view::npos) continue;
      if (Used(cell) & (1u << symbol)) return false;
      Place(cell, static_cast<int>(symbol));
    }
    return true;
  }

  // No solution may hold the symbol at alphabet position symbol in cell.
  void Avoid(int cell, int symbol) {
    avoid_cell_ = cell;
    avoid_bit_ = 1u << symbol;
  }

  SolutionCount Run() {
    SolutionCount count;
    count.finished = Search();
    count.found = found_;
    count.first = std::move(first_);
    count.steps = steps_;
    return count;
  }

 private:
  static constexpr int kOpen = -1;

  std::uint32_t Used(int cell) const {
    const Units& u = units_[cell];
    return rows_[u.row] | columns_[u.column] | blocks_[u.block];
  }

  void Place(int cell, int symbol) {
    Flip(cell, symbol);
    symbols_[cell] = symbol;
  }

  void Take(int cell, int symbol) {
    Flip(cell, symbol);
    symbols_[cell] = kOpen;
  }

  void Flip(int cell, int symbol) {
    const std::uint32_t bit = 1u << symbol;
    const Units& u = units_[cell];
    rows_[u.row] ^= bit;
    columns_[u.column] ^= bit;
    blocks_[u.block] ^= bit;
  }

  // False when the budget ran out; the count then is a minimum.
  bool Search() {
    if (steps_ >= budget_) return false;
    ++steps_;
    int best = 0;  // none open: a solution
    std::uint32_t bestChoices = 0;
    int fewest = n_ + 1;
    for (int cell = 1; cell <= n_ * n_ && fewest > 1; ++cell) {
      if (symbols_[cell] != kOpen) continue;
      std::uint32_t choices = all_ & ~Used(cell);
      if (cell == avoid_cell_) choices &= ~avoid_bit_;
      const int count = CountOf(static_cast<Mask>(choices));
      if (count < fewest) {
        best = cell;
        bestChoices = choices;
        fewest = count;
      }
    }
    if (best == 0) {
      NoteSolution();
      return true;
    }
    for (std::uint32_t rest = bestChoices; rest != 0 && found_ < limit_; rest &= rest - 1) {
      const int symbol = std::countr_zero(rest);
      Place(best, symbol);
      const bool finished = Search();
      Take(best, symbol);
      if (!finished) return false;
    }
    return true;  // every choice tried, or none there: a dead end
  }

  void NoteSolution() {
    if (found_++ > 0) return;
    first_.assign(n_ * n_, '0');
    for (int cell = 1; cell <= n_ * n_; ++cell) first_[cell - 1] = kAllSymbols[symbols_[cell]];
  }

  int block_;
  int n_;
  std::uint32_t all_;
  int limit_;
  long budget_;
  long steps_ = 0;
  int found_ = 0;
  std::string first_;
  std::vector<std::uint32_t> rows_, columns_, blocks_;  // bit s: the symbol at position s
  std::vector<int> symbols_;                            // [cell]: alphabet position, or kOpen
  struct Units {
    int row, column, block;
  };
  std::vector<Units> units_;  // [cell]: its row, column and block, worked out once
  int avoid_cell_ = 0;        // 0: none
  std::uint32_t avoid_bit_ = 0;
};

}  // namespace

bool HasSolutionWithout(std::string_view grid, int blockSize, int cell, char symbol) {
  Counter counter(blockSize, 1, kUnlimitedSteps);
  if (!counter.Load(grid)) return false;
  const std::size_t position = kAllSymbols.substr(0, blockSize * blockSize).find(symbol);
  if (position != std::string_view::npos) counter.Avoid(cell, static_cast<int>(position));
  return counter.Run().found > 0;
}

SolutionCount CountSolutions(std::string_view grid, int blockSize, int limit, long budget) {
  Counter counter(blockSize, limit, budget);
  if (!counter.Load(grid)) return {0, true, {}, 0};
  return counter.Run();
}

}  // namespace norvane
