// Technique 2, the ladder's first rung: a symbol that only one open cell of a block, row or column
// can still hold.
#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyHiddenSingles() {
  technique_ = StepKind::kHiddenSingles;
  Progress progress;
  const int N = grid_size_;
  for (int b = 0; b < N; ++b)
    if (progress.Add(ExamineForSingles(BlockCells(b), 'B'))) return true;
  for (int r = 0; r < N; ++r)
    if (progress.Add(ExamineForSingles(RowCells(r), 'R'))) return true;
  for (int c = 0; c < N; ++c)
    if (progress.Add(ExamineForSingles(ColumnCells(c), 'C'))) return true;
  return progress.changed;
}

// Examines one unit until an examination places nothing. All symbols of one examination are
// judged by the counts taken before its first placement.
Engine::Progress Engine::ExamineForSingles(const int* cells, char unit) {
  const int N = grid_size_;
  Progress progress;
  for (;;) {
    // One examination's counts, taken before its placements: symbols held by exactly one open
    // cell of the unit (settled cells count as holding nothing).
    Mask masks[kMaxGridSize];
    Mask once = 0, more = 0;
    for (int p = 0; p < N; ++p) {
      const Mask m = cand_[cells[p]];
      masks[p] = OpenCandidates(m);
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
      ApplyNoteRule(StepKind::kHiddenSingles);
      NoteSingleIn(cells);
      const std::string detail = unit == 'B' && Tracing() ? CellLabel(cells[0]) : std::string();
      ReportStep(StepKind::kHiddenSingles, unit, cell, std::string_view(&alphabet_[s - 1], 1),
                 detail);
      progress.changed = true;
      if (hint_found_) return {true, true};
      cand_[cell] = SymbolBit(s);
      SettleCell(cell);
      found = true;
    }
    if (!found) return progress;
  }
}

}  // namespace norvane
