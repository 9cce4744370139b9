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
  int count[17];
  int last[17];
  for (;;) {
    for (int s = 1; s <= N; ++s) count[s] = 0;
    for (int p = 0; p < N; ++p) {
      const Mask m = cand_[cells[p]];
      if (IsSingle(m)) continue;
      for (int s = 1; s <= N; ++s)
        if (m & SymbolBit(s)) {
          ++count[s];
          last[s] = cells[p];
        }
    }
    bool found = false;
    for (int s = 1; s <= N; ++s) {
      if (count[s] != 1) continue;
      ApplyNoteRule(2);
      const std::string detail = unit == 'B' && Tracing() ? CellLabel(cells[0]) : std::string();
      ReportStep(2, unit, last[s], std::string_view(&alphabet_[s - 1], 1), detail);
      result = true;
      if (hint_found_) return true;
      cand_[last[s]] = SymbolBit(s);
      SettleCell(last[s]);
      found = true;
    }
    if (!found) return false;
  }
}

}  // namespace norvane
