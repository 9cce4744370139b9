// Technique 5, the ladder's fourth rung: k symbols (k = 2..4) found in exactly the same k cells of
// a unit own those cells.
#include <algorithm>
#include <bit>
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {

constexpr int kLargestSubset = 4;

// A candidate group of a unit: the symbols that occur k times there and share their first cell,
// and the positions of the cells holding all of them.
struct Group {
  Mask symbols;
  unsigned positions;
};

}  // namespace

bool Engine::ApplyHiddenSubsets() {
  technique_ = StepKind::kHiddenSubsets;
  bool changed = false;
  const int N = grid_size_;
  for (int c = 0; c < N; ++c) changed = SubsetsInUnit(ColumnCells(c)) || changed;
  for (int r = 0; r < N; ++r) changed = SubsetsInUnit(RowCells(r)) || changed;
  for (int b = 0; b < N; ++b) changed = SubsetsInUnit(BlockCells(b)) || changed;
  return changed;
}

// Counts are taken once per unit and serve all three sizes: at_least[i] holds the symbols that
// occur in i cells or more. For size k, the symbols occurring exactly k times are grouped by their
// first cell, groups ordered by their lowest symbol. A group of k symbols is a subset when every
// cell holds all of them or none. True when the unit changed.
bool Engine::SubsetsInUnit(const int* cells) {
  const int N = grid_size_;
  Mask masks[kMaxGridSize];
  for (int p = 0; p < N; ++p) masks[p] = cand_[cells[p]];
  Mask at_least[kLargestSubset + 2] = {};  // [0] unused
  for (int p = 0; p < N; ++p) {
    const Mask m = masks[p];
    for (int i = kLargestSubset + 1; i >= 2; --i) at_least[i] |= at_least[i - 1] & m;
    at_least[1] |= m;
  }
  bool changed = false;
  for (int k = 2; k <= kLargestSubset; ++k) {
    const Mask with_k = static_cast<Mask>(at_least[k] & ~at_least[k + 1]);
    if (CountOf(with_k) < k) continue;  // no group can reach k members

    Group groups[kMaxGridSize];
    int group_count = 0;
    Mask seen = 0;
    for (int p = 0; p < N; ++p) {
      const Mask first_here = static_cast<Mask>(masks[p] & with_k & ~seen);
      seen |= first_here;
      if (CountOf(first_here) != k) continue;
      unsigned positions = 0;
      bool is_subset = true;
      for (int q = p; q < N && is_subset; ++q) {
        const Mask held = static_cast<Mask>(masks[q] & first_here);
        if (held == first_here) positions |= 1u << q;
        is_subset = held == 0 || held == first_here;
      }
      if (is_subset) groups[group_count++] = {first_here, positions};
    }
    // Lowest symbol first: the order in which the groups were met symbol by symbol.
    std::sort(groups, groups + group_count, [](const Group& a, const Group& b) {
      return (a.symbols & -a.symbols) < (b.symbols & -b.symbols);
    });
    for (int i = 0; i < group_count; ++i)
      changed = PlaceSubset(cells, groups[i].symbols, groups[i].positions) || changed;
  }
  return changed;
}

// Gives the cells at positions of the unit the candidates subset, reporting the subset when it
// changes one of them.
bool Engine::PlaceSubset(const int* cells, Mask subset, unsigned positions) {
  bool in_place = true;
  for (unsigned rest = positions; rest; rest &= rest - 1)
    if (cand_[cells[std::countr_zero(rest)]] != subset) in_place = false;
  if (in_place) return false;

  std::string message;
  if (Tracing()) {
    message = "The values ";
    for (Mask rest = subset; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
      if (rest != subset) message += " and ";
      message += alphabet_[FirstSymbol(rest) - 1];
    }
    for (unsigned rest = positions; rest; rest &= rest - 1) {
      message += rest == positions ? " are set to field [" : " and [";
      message += CellLabel(cells[std::countr_zero(rest)]) + "]";
    }
  }
  NoteFindIn(cells);
  ReportStep(StepKind::kHiddenSubsets, 0, 1, message);
  for (unsigned rest = positions; rest; rest &= rest - 1)
    cand_[cells[std::countr_zero(rest)]] = subset;
  ApplyNoteRule(StepKind::kHiddenSubsets);
  return true;
}

}  // namespace norvane
