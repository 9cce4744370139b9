// Technique 7, the ladder's sixth rung: two cells of a unit with the same two candidates own those
// two symbols.
#include <bit>
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyNakedPairs() {
  technique_ = StepKind::kNakedPairs;
  Progress progress;
  const int N = grid_size_;
  for (int r = 0; r < N; ++r)
    if (progress.Add(PairsInUnit(RowCells(r), 'R', {}))) return true;
  for (int c = 0; c < N; ++c)
    if (progress.Add(PairsInUnit(ColumnCells(c), 'C', {}))) return true;
  for (int b = 0; b < N; ++b) {
    const int* cells = BlockCells(b);
    const std::string block_label = Tracing() ? CellLabel(cells[0]) : std::string();
    if (progress.Add(PairsInUnit(cells, 'B', block_label))) return true;
  }
  return progress.changed;
}

// True when two cells of the unit hold the same two candidates and a third cell holds one of them:
// the unit as it is now would change.
bool Engine::PairsCanRemove(const int* cells) const {
  const int N = grid_size_;
  Mask masks[kMaxGridSize];
  unsigned pairs = 0;  // positions of the cells with two candidates
  for (int p = 0; p < N; ++p) {
    masks[p] = cand_[cells[p]];
    pairs |= static_cast<unsigned>(CountOf(masks[p]) == 2) << p;
  }
  if (AtMostOne(static_cast<Mask>(pairs))) return false;
  for (unsigned rest = pairs; rest; rest &= rest - 1) {
    const int j = std::countr_zero(rest);
    int k = j + 1;  // the first later cell with the same pair: later ones count as others
    while (k < N && masks[k] != masks[j]) ++k;
    if (k == N) continue;
    Mask others = 0;
    for (int p = 0; p < N; ++p) others |= p == j || p == k ? 0 : masks[p];
    if ((others & masks[j]) != 0) return true;
  }
  return false;
}

// The pair text is copied when its first cell is reached; removals made for it do not change it.
Engine::Progress Engine::PairsInUnit(const int* cells, char unit, std::string_view detail3) {
  const int N = grid_size_;
  Progress progress;
  if (!PairsCanRemove(cells)) return progress;
  for (int j = 0; j <= N - 2; ++j) {
    const Mask pair = cand_[cells[j]];
    if (!IsPair(pair)) continue;
    const Mask symbols[2] = {static_cast<Mask>(pair & -pair), static_cast<Mask>(pair & (pair - 1))};
    for (int k = j + 1; k < N; ++k) {
      if (cand_[cells[k]] != pair) continue;
      bool reported = false;
      for (int l = 0; l < N; ++l) {
        if (l == j || l == k) continue;
        for (const Mask x : symbols) {
          const int cell = cells[l];
          if ((cand_[cell] & x) == 0) continue;
          ApplyNoteRule(StepKind::kNakedPairs);
          if (!reported) {
            NoteFindIn(cells);
            if (Tracing()) {
              ReportStep(StepKind::kNakedPairs, unit, 0, MaskText(pair), CellLabel(cells[j]),
                         CellLabel(cells[k]), detail3);
            } else {
              ReportStep(StepKind::kNakedPairs, unit, 0, {});
            }
            reported = true;
          }
          cand_[cell] = static_cast<Mask>(cand_[cell] & ~x);
          progress.changed = true;
          const int s = FirstSymbol(x);
          ReportStep(StepKind::kNakedPairs, 0, cell, std::string_view(&alphabet_[s - 1], 1));
          if (IsSingle(cand_[cell])) {
            if (hint_found_) return {true, true};
            SettleCell(cell);
          }
        }
      }
    }
  }
  return progress;
}

}  // namespace norvane
