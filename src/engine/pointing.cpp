// Technique 4, the ladder's third rung: a symbol confined, inside a block, to one row or column
// leaves the rest of that line.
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
  technique_ = StepKind::kPointing;
  Progress progress;
  for (int b = 0; b < grid_size_; ++b)
    if (progress.Add(PointInBlock(b))) return true;
  return progress.changed;
}

// Builds the block's row and column sets once, then runs the row pass and the column pass.
Engine::Progress Engine::PointInBlock(int b) {
  const int n = block_size_;
  // The open cells' candidates of each row and each column of the block.
  Mask row_masks[kMaxBlockSize] = {};
  Mask column_masks[kMaxBlockSize] = {};
  const int* cells = BlockCells(b);
  for (int r = 0, p = 0; r < n; ++r)
    for (int c = 0; c < n; ++c, ++p) {
      const Mask m = cand_[cells[p]];
      const Mask open = OpenCandidates(m);
      row_masks[r] |= open;
      column_masks[c] |= open;
    }
  Progress progress;
  for (Mask rest = InOneLine(row_masks, n); rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest);
    int r = 0;
    while ((row_masks[r] & SymbolBit(s)) == 0) ++r;
    if (progress.Add(PointAlongLine(b, s, n * (b / n) + r, true))) return progress;
  }
  for (Mask rest = InOneLine(column_masks, n); rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest);
    int c = 0;
    while ((column_masks[c] & SymbolBit(s)) == 0) ++c;
    if (progress.Add(PointAlongLine(b, s, n * (b % n) + c, false))) return progress;
  }
  return progress;
}

// Removes symbol s from the open cells of the row (row_pass) or column line outside block b,
// reporting the pattern before the first removal.
Engine::Progress Engine::PointAlongLine(int b, int s, int line, bool row_pass) {
  const int n = block_size_;
  const char unit = row_pass ? 'R' : 'C';
  // The line's name, which only the step trace quotes.
  const std::string detail = !Tracing() ? std::string()
                             : row_pass ? std::string(1, static_cast<char>(65 + line))
                                        : std::to_string(line + 1);
  const int block_part = row_pass ? b % n : b / n;  // the part of the line inside the block
  const Mask x = SymbolBit(s);
  const std::string_view symbol(&alphabet_[s - 1], 1);
  const int* line_cells = row_pass ? RowCells(line) : ColumnCells(line);
  // Mostly no open cell outside the block holds the symbol any more: one read tells.
  Mask outside = 0;
  for (int part = 0, k = 0; part < n; ++part)
    for (int j = 0; j < n; ++j, ++k)
      outside |= part == block_part ? 0 : OpenCandidates(cand_[line_cells[k]]);
  if ((outside & x) == 0) return {};
  Progress progress;
  for (int k = 0; k < grid_size_; ++k) {
    if (k / n == block_part) continue;
    const int cell = line_cells[k];
    if (AtMostOne(cand_[cell]) || (cand_[cell] & x) == 0) continue;
    ApplyNoteRule(StepKind::kPointing);
    if (!progress.changed) {
      NoteFind('B', b + 1);
      ReportStep(StepKind::kPointing, unit, UnitTable(b, 0, 1), symbol, detail);
      progress.changed = true;
    }
    cand_[cell] = static_cast<Mask>(cand_[cell] & ~x);
    ReportStep(StepKind::kPointing, 0, cell, symbol);
    if (!IsSingle(cand_[cell])) continue;
    if (hint_found_) return {true, true};
    SettleCell(cell);
  }
  return progress;
}

}  // namespace norvane
