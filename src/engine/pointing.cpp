// Rung 3: a symbol confined, inside a block, to one row or column leaves the rest of that line.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyPointing() {
  technique_ = 4;
  bool result = false;
  for (int b = 0; b < grid_size_; ++b)
    if (PointInBlock(b, result)) return true;
  return result;
}

// Builds the block's row and column sets once, then runs the row pass and the column pass.
// Returns true when a captured hint stops the call.
bool Engine::PointInBlock(int b, bool& result) {
  const int N = grid_size_;
  const int n = block_size_;
  unsigned rows[17] = {};
  unsigned columns[17] = {};
  for (int p = 0; p < N; ++p) {
    const int cell = UnitTable(b, p, 1);
    const Mask m = cand_[cell];
    if (CountOf(m) <= 1) continue;
    for (int s = 1; s <= N; ++s)
      if (m & SymbolBit(s)) {
        rows[s] |= 1u << Row(cell);
        columns[s] |= 1u << Column(cell);
      }
  }
  for (int s = 1; s <= N; ++s) {
    if (rows[s] == 0 || (rows[s] & (rows[s] - 1)) != 0) continue;
    const int r = std::countr_zero(rows[s]);
    const std::string detail(1, static_cast<char>(65 + r));
    bool reported = false;
    for (int k = 0; k < N; ++k) {
      if (k / n == b % n) continue;
      if (PointRemove(UnitTable(r, k, 0), b, s, 'R', detail, reported, result)) return true;
    }
  }
  for (int s = 1; s <= N; ++s) {
    if (columns[s] == 0 || (columns[s] & (columns[s] - 1)) != 0) continue;
    const int c = std::countr_zero(columns[s]);
    const std::string detail = std::to_string(c + 1);
    bool reported = false;
    for (int l = 0; l < N; ++l) {
      if (l / n == b / n) continue;
      if (PointRemove(UnitTable(l, c, 0), b, s, 'C', detail, reported, result)) return true;
    }
  }
  return false;
}

// Removes symbol s from an open cell outside block b that holds it, reporting the pattern before
// the first removal. Returns true when a captured hint stops the call.
bool Engine::PointRemove(int cell, int b, int s, char unit, std::string_view detail, bool& reported,
                         bool& result) {
  const Mask x = SymbolBit(s);
  if (CountOf(cand_[cell]) < 2 || (cand_[cell] & x) == 0) return false;
  const std::string_view symbol(&alphabet_[s - 1], 1);
  ApplyNoteRule(4);
  if (!reported) {
    ReportStep(4, unit, UnitTable(b, 0, 1), symbol, detail);
    result = reported = true;
  }
  cand_[cell] = static_cast<Mask>(cand_[cell] & ~x);
  ReportStep(4, 0, cell, symbol);
  if (!IsSingle(cand_[cell])) return false;
  if (hint_found_) return true;
  SettleCell(cell);
  return false;
}

}  // namespace norvane
