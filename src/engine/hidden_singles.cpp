// Rung 1: a symbol that only one open cell of a block, row or column can still hold.
#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyHiddenSingles() {
  technique_ = 2;
  bool result = false;
  const int N = grid_size_;
  int cells[16];
  for (int b = 0; b < N; ++b) {
    for (int p = 0; p < N; ++p) cells[p] = UnitTable(b, p, 1);
    if (ExamineForSingles(cells, 'B', result)) return true;
  }
  for (int r = 0; r < N; ++r) {
    for (int p = 0; p < N; ++p) cells[p] = UnitTable(r, p, 0);
    if (ExamineForSingles(cells, 'R', result)) return true;
  }
  for (int c = 0; c < N; ++c) {
    for (int p = 0; p < N; ++p) cells[p] = UnitTable(p, c, 0);
    if (ExamineForSingles(cells, 'C', result)) return true;
  }
  return result;
}

// Examines one unit until an examination places nothing. All symbols of one examination are
// judged by the counts taken before its first placement. Returns true when a hint stops the call.
bool Engine::ExamineForSingles(const int* cells, char unit, bool& result) {
  const int N = grid_size_;
  for (;;) {
    // One examination's counts, taken before its placements: symbols held by exactly one open
    // cell of the unit (settled cells count as holding nothing).
    Mask masks[16];
    Mask once = 0, more = 0;
    for (int p = 0; p < N; ++p) {
      const Mask m = cand_[cells[p]];
      masks[p] = AtMostOne(m) ? 0 : m;
      more |= once & masks[p];
      once |= masks[p];
    }
    const Mask singles = static_cast<Mask>(once & ~more);
    bool found = false;
    for (Mask rest = singles; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
      const int s = FirstSymbol(rest);
      int cell = 0;
      for (int p = 0; p < N && cell == 0; ++p)
        if (masks[p] & SymbolBit(s)) cell = cells[p];
      ApplyNoteRule(2);
      const std::string detail = unit == 'B' && Tracing() ? CellLabel(cells[0]) : std::string();
      ReportStep(2, unit, cell, std::string_view(&alphabet_[s - 1], 1), detail);
      result = true;
      if (hint_found_) return true;
      cand_[cell] = SymbolBit(s);
      SettleCell(cell);
      found = true;
    }
    if (!found) return false;
  }
}

}  // namespace norvane
