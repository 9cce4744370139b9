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
  const int n = block_size_;
  // The open cells' candidates of each band of the line, then the symbols found in one band.
  Mask band_masks[kMaxBlockSize] = {};
  const int* line_cells = row_pass ? RowCells(line) : ColumnCells(line);
  for (int band = 0, k = 0; band < n; ++band)
    for (int j = 0; j < n; ++j, ++k) {
      const Mask m = cand_[line_cells[k]];
      band_masks[band] |= OpenCandidates(m);
    }
  Mask once = 0, more = 0;
  for (int band = 0; band < n; ++band) {
    more |= once & band_masks[band];
    once |= band_masks[band];
  }
  const Mask one_band = static_cast<Mask>(once & ~more);
  if (one_band == 0) return {};
  const char unit = row_pass ? 'R' : 'C';
  const int offset = line % n;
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
    const int* block_cells = BlockCells(b);
    // Mostly the block holds the symbol on the line only: one read tells.
    Mask off_line = 0;
    for (int i = 0, p = 0; i < n; ++i)
      for (int j = 0; j < n; ++j, ++p)
        off_line |= (row_pass ? i : j) == offset ? 0 : cand_[block_cells[p]];
    if ((off_line & x) == 0) continue;
    bool reported = false;
    // The block's cells in order, row by row; the line is its row or column offset.
    for (int i = 0, p = 0; i < n; ++i)
      for (int j = 0; j < n; ++j, ++p) {
        const int cell = block_cells[p];
        if ((row_pass ? i : j) == offset || (cand_[cell] & x) == 0) continue;
        ApplyNoteRule(StepKind::kClaiming);
        if (!reported) {
          NoteFind(unit, line + 1);
          ReportStep(StepKind::kClaiming, unit, block_cells[0], symbol, detail);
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
