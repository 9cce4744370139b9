// Rung 3: a symbol confined, inside a block, to one row or column leaves the rest of that line.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {
// The symbols found in exactly one of the n line masks.
Mask InOneLine(const Mask* lines, int n) {
  Mask once = 0, more = 0;
  for (int i = 0; i < n; ++i) {
    more |= once & lines[i];
    once |= lines[i];
  }
  return static_cast<Mask>(once & ~more);
}
}  // namespace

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
  // The open cells' candidates of each row and each column of the block.
  Mask row_masks[4] = {};
  Mask column_masks[4] = {};
  for (int p = 0; p < N; ++p) {
    const Mask m = cand_[UnitTable(b, p, 1)];
    const Mask open = AtMostOne(m) ? 0 : m;
    row_masks[p / n] |= open;
    column_masks[p % n] |= open;
  }
  const int top = n * (b / n);
  const int left = n * (b % n);
  for (Mask rest = InOneLine(row_masks, n); rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest);
    int r = 0;
    while ((row_masks[r] & SymbolBit(s)) == 0) ++r;
    r += top;
    const std::string detail(1, static_cast<char>(65 + r));
    bool reported = false;
    for (int k = 0; k < N; ++k) {
      if (k / n == b % n) continue;
      if (PointRemove(UnitTable(r, k, 0), b, s, 'R', detail, reported, result)) return true;
    }
  }
  for (Mask rest = InOneLine(column_masks, n); rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest);
    int c = 0;
    while ((column_masks[c] & SymbolBit(s)) == 0) ++c;
    c += left;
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
