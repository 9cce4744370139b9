// Rung 6: two cells of a unit with the same two candidates own those two symbols.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyNakedPairs() {
  technique_ = 7;
  bool result = false;
  const int N = grid_size_;
  int cells[16];
  for (int r = 0; r < N; ++r) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(r, k, 0);
    if (PairsInUnit(cells, 'R', {}, result)) return true;
  }
  for (int c = 0; c < N; ++c) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(k, c, 0);
    if (PairsInUnit(cells, 'C', {}, result)) return true;
  }
  for (int b = 0; b < N; ++b) {
    for (int k = 0; k < N; ++k) cells[k] = UnitTable(b, k, 1);
    const std::string block_label = Tracing() ? CellLabel(cells[0]) : std::string();
    if (PairsInUnit(cells, 'B', block_label, result)) return true;
  }
  return result;
}

// The pair text is copied when its first cell is reached; removals made for it do not change it.
// Returns true when a captured hint stops the call.
bool Engine::PairsInUnit(const int* cells, char unit, std::string_view detail3, bool& result) {
  const int N = grid_size_;
  for (int j = 0; j <= N - 2; ++j) {
    const Mask pair = cand_[cells[j]];
    if (CountOf(pair) != 2) continue;
    const Mask symbols[2] = {static_cast<Mask>(pair & -pair), static_cast<Mask>(pair & (pair - 1))};
    for (int k = j + 1; k < N; ++k) {
      if (cand_[cells[k]] != pair) continue;
      bool reported = false;
      for (int l = 0; l < N; ++l) {
        if (l == j || l == k) continue;
        for (const Mask x : symbols) {
          const int cell = cells[l];
          if ((cand_[cell] & x) == 0) continue;
          ApplyNoteRule(7);
          if (!reported) {
            if (Tracing()) {
              ReportStep(7, unit, 0, MaskText(pair), CellLabel(cells[j]), CellLabel(cells[k]),
                         detail3);
            } else {
              ReportStep(7, unit, 0, {});
            }
            reported = true;
          }
          cand_[cell] = static_cast<Mask>(cand_[cell] & ~x);
          result = true;
          const int s = FirstSymbol(x);
          ReportStep(7, 0, cell, std::string_view(&alphabet_[s - 1], 1));
          if (IsSingle(cand_[cell])) {
            if (hint_found_) return true;
            SettleCell(cell);
          }
        }
      }
    }
  }
  return false;
}

}  // namespace norvane
