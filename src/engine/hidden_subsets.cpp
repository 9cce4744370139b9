// Technique 5, the ladder's fourth rung: k symbols (k = 2..4) found in exactly the same k cells of
// a unit own those cells.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {

constexpr int kLargestSubset = 4;

// Bit planes enough to count a symbol in every cell of a unit.
constexpr int kCountPlanes = 5;
static_assert(kMaxGridSize < (1 << kCountPlanes));

// Symbols that occur k times in a unit and share their first cell, in ascending order.
struct Group {
  int first_cell;
  int size;
  int members[kMaxGridSize];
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

// The occurrence counts are taken once per unit and serve all three sizes. A symbol's cells are
// listed only when its count makes it a possible member (2 to 4), which is rare. True when the
// unit changed.
bool Engine::SubsetsInUnit(const int* cells) {
  const int N = grid_size_;
  Mask masks[kMaxGridSize];
  for (int p = 0; p < N; ++p) masks[p] = cand_[cells[p]];
  // Bit-sliced counters: bit s-1 of plane i is bit i of symbol s's count.
  unsigned plane[kCountPlanes] = {};
  for (int p = 0; p < N; ++p) {
    unsigned carry = masks[p];
    for (int i = 0; i < kCountPlanes && carry; ++i) {
      const unsigned next = plane[i] & carry;
      plane[i] ^= carry;
      carry = next;
    }
  }
  // The symbols whose count is exactly k.
  auto counted = [&](int k) {
    unsigned is = ~0u;
    for (int i = 0; i < kCountPlanes; ++i) is &= (k >> i) & 1 ? plane[i] : ~plane[i];
    return static_cast<Mask>(is & ((1u << N) - 1));
  };
  // occurrence[1..k]: the k cells holding symbol s, in unit order.
  auto list_cells = [&](int s, int k, int* occurrence) {
    for (int p = 0, found = 0; p < N && found < k; ++p)
      if (masks[p] & SymbolBit(s)) occurrence[++found] = cells[p];
  };
  bool changed = false;
  for (int k = 2; k <= kLargestSubset; ++k) {
    const Mask with_k = counted(k);
    if (CountOf(with_k) < k) continue;  // no group can reach k members

    int occurrence[kMaxGridSize + 1][kLargestSubset + 1];  // [symbol][1..k]
    Group groups[kMaxGridSize];
    int group_count = 0;
    for (Mask rest = with_k; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
      const int s = FirstSymbol(rest);
      list_cells(s, k, occurrence[s]);
      Group* g = nullptr;
      for (int i = 0; i < group_count && !g; ++i)
        if (groups[i].first_cell == occurrence[s][1]) g = &groups[i];
      if (!g) {
        g = &groups[group_count++];
        g->first_cell = occurrence[s][1];
        g->size = 0;
      }
      g->members[g->size++] = s;
    }
    for (int i = 0; i < group_count; ++i) {
      const Group& g = groups[i];
      if (g.size != k) continue;
      const int* subset_cells = occurrence[g.members[0]];
      bool is_subset = true;
      Mask subset = 0;
      for (int m = 0; m < k; ++m) {
        subset |= SymbolBit(g.members[m]);
        for (int q = 1; q <= k; ++q)
          if (occurrence[g.members[m]][q] != subset_cells[q]) is_subset = false;
      }
      if (!is_subset) continue;
      bool in_place = true;
      for (int q = 1; q <= k; ++q)
        if (cand_[subset_cells[q]] != subset) in_place = false;
      if (in_place) continue;

      std::string message;
      if (Tracing()) {
        message = "The values ";
        for (int m = 0; m < k; ++m) {
          if (m > 0) message += " and ";
          message += alphabet_[g.members[m] - 1];
        }
        message += " are set to field [" + CellLabel(subset_cells[1]) + "]";
        for (int q = 2; q <= k; ++q) message += " and [" + CellLabel(subset_cells[q]) + "]";
      }
      ReportStep(StepKind::kHiddenSubsets, 0, 1, message);
      changed = true;
      for (int q = 1; q <= k; ++q) cand_[subset_cells[q]] = subset;
      ApplyNoteRule(StepKind::kHiddenSubsets);
    }
  }
  return changed;
}

}  // namespace norvane
