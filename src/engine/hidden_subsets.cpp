// Rung 4: k symbols (k = 2..4) found in exactly the same k cells of a unit own those cells.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {

// Where each symbol occurs in one unit: its count and its first four cells.
struct Occurrences {
  int count[17] = {};
  int cells[17][5] = {};
};

struct Group {
  int first_cell = 0;
  int size = 0;
  int members[16] = {};
};

}  // namespace

bool Engine::ApplyHiddenSubsets() {
  technique_ = 5;
  bool result = false;
  const int N = grid_size_;
  int cells[16];
  for (int c = 0; c < N; ++c) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(k, c, 0);
    SubsetsInUnit(cells, result);
  }
  for (int r = 0; r < N; ++r) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(r, k, 0);
    SubsetsInUnit(cells, result);
  }
  for (int b = 0; b < N; ++b) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(b, k, 1);
    SubsetsInUnit(cells, result);
  }
  return result;
}

// The occurrence table is taken once per unit and serves all three sizes.
void Engine::SubsetsInUnit(const int* cells, bool& result) {
  const int N = grid_size_;
  Occurrences occ;
  for (int p = 0; p < N; ++p) {
    const Mask m = cand_[cells[p]];
    for (int s = 1; s <= N; ++s)
      if (m & SymbolBit(s)) {
        const int count = ++occ.count[s];
        if (count <= 4) occ.cells[s][count] = cells[p];
      }
  }
  for (int k = 2; k <= 4; ++k) {
    Group groups[16];
    int group_count = 0;
    for (int s = 1; s <= N; ++s) {
      if (occ.count[s] != k) continue;
      Group* g = nullptr;
      for (int i = 0; i < group_count && !g; ++i)
        if (groups[i].first_cell == occ.cells[s][1]) g = &groups[i];
      if (!g) {
        g = &groups[group_count++];
        g->first_cell = occ.cells[s][1];
      }
      g->members[g->size++] = s;
    }
    for (int i = 0; i < group_count; ++i) {
      const Group& g = groups[i];
      if (g.size != k) continue;
      const int* subset_cells = occ.cells[g.members[0]];
      bool is_subset = true;
      Mask subset = 0;
      for (int m = 0; m < k; ++m) {
        subset |= SymbolBit(g.members[m]);
        for (int q = 1; q <= k; ++q)
          if (occ.cells[g.members[m]][q] != subset_cells[q]) is_subset = false;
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
      ReportStep(5, 0, 1, message);
      result = true;
      for (int q = 1; q <= k; ++q) cand_[subset_cells[q]] = subset;
      ApplyNoteRule(5);
    }
  }
}

}  // namespace norvane
