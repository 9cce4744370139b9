// Technique 3, the ladder's second rung: a symbol confined, along a row or column, to one block
// leaves the rest of that block.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyClaiming() {
  technique_ = StepKind::kClaiming;
  Progress progress;
  for (int r = 0; r < grid_size_; ++r)
    if (progress.Add(ClaimLine(r, true))) return true;
  for (int c = 0; c < grid_size_; ++c)
    if (progress.Add(ClaimLine(c, false))) return true;
  return progress.changed;
}

// Works one row (row_pass) or column. The bands of every symbol are taken once, before any
// removal on the line.
Engine::Progress Engine::ClaimLine(int line, bool row_pass) {
  const int N = grid_size_;
  const int n = block_size_;
  // The open cells' candidates of each band of the line, then the symbols found in one band.
  Mask band_masks[kMaxBlockSize] = {};
  const int* line_cells = row_pass ? RowCells(line) : ColumnCells(line);
  for (int band = 0, k = 0; band < n; ++band)
    for (int j = 0; j < n; ++j, ++k) {
      const Mask m = cand_[line_cells[k]];
      band_masks[band] |= AtMostOne(m) ? 0 : m;
    }
  Mask once = 0, more = 0;
  for (int band = 0; band < n; ++band) {
    more |= once & band_masks[band];
    once |= band_masks[band];
  }
  const Mask one_band = static_cast<Mask>(once & ~more);
  if (one_band == 0) return {};
  const char unit = row_pass ? 'R' : 'C';
  // The line's name, which only the step trace quotes.
  const std::string detail = !Tracing() ? std::string()
                             : row_pass ? std::string(1, static_cast<char>(65 + line))
                                        : std::to_string(line + 1);
  Progress progress;
  for (Mask rest = one_band; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest);
    int band = 0;
    while ((band_masks[band] & SymbolBit(s)) == 0) ++band;
    const int b = row_pass ? n * (line / n) + band : line / n + n * band;
    const Mask x = SymbolBit(s);
    const std::string_view symbol(&alphabet_[s - 1], 1);
    bool reported = false;
    for (int p = 0; p < N; ++p) {
      const int cell = UnitTable(b, p, 1);
      const bool on_line = row_pass ? Row(cell) == line : Column(cell) % n == line % n;
      if (on_line || (cand_[cell] & x) == 0) continue;
      ApplyNoteRule(StepKind::kClaiming);
      if (!reported) {
        ReportStep(StepKind::kClaiming, unit, UnitTable(b, 0, 1), symbol, detail);
        progress.changed = reported = true;
      }
      cand_[cell] = static_cast<Mask>(cand_[cell] & ~x);
      if (IsSingle(cand_[cell])) {
        ReportStep(StepKind::kClaiming, 0, cell, symbol);
        if (hint_found_) return {true, true};
        SettleCell(cell);
      }
    }
  }
  return progress;
}

}  // namespace norvane
