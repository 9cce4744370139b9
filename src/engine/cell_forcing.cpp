// Rung 7: try every candidate of an open cell in turn; a cell that ends with the same single
// symbol in every trial must hold it.
//
// TrialTable columns (each a full copy of the candidates, cells 0..CellCount):
//   0      the grid before the trials
//   1..9   the grid after trial t (the last trial is left in the grid itself)
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyCellForcing() {
  SaveCandidates(trial_table_.data());
  const std::int32_t noted_score = score_;
  const int noted_to_go = cells_to_go_;
  for (int a = 1; a <= cell_count_; ++a) {
    // Settled cells are no trial cells; a cell with no candidate at all (a contradictory grid)
    // is skipped as well.
    if (CountOf(trial_table_[a]) < 2) continue;
    if (TryForcingCell(a, noted_score, noted_to_go)) return true;
  }
  score_ = noted_score;
  cells_to_go_ = noted_to_go;
  return false;
}

// Runs the trials of one trial cell. Hint capture is held back during the trials, so that in
// hint mode the forcing report itself becomes the hint. Returns true when a cell was forced.
bool Engine::TryForcingCell(int a, std::int32_t noted_score, int noted_to_go) {
  const std::size_t stride = cand_.size();
  const Mask* before = trial_table_.data();
  const Mask options = before[a];
  const int n = CountOf(options);

  capture_suspended_ = true;
  for (int t = 1; t <= n; ++t) {
    cand_[a] = NthSymbolBit(options, t - 1);
    SettleCell(a);
    if (t < n) {
      SaveCandidates(trial_table_.data() + t * stride);
      LoadCandidates(before);
      score_ = noted_score;
      cells_to_go_ = noted_to_go;
    }
  }
  capture_suspended_ = false;
  hint_found_ = false;

  int forced = 0;
  for (int j = 1; j <= cell_count_ && forced == 0; ++j) {
    if (CountOf(before[j]) < 2 || CountOf(cand_[j]) > 1) continue;
    bool same = true;
    for (int t = 1; t < n && same; ++t) same = trial_table_[t * stride + j] == cand_[j];
    if (same) forced = j;
  }
  const Mask z = forced ? cand_[forced] : 0;
  LoadCandidates(before);
  score_ = noted_score;
  cells_to_go_ = noted_to_go;
  if (forced == 0 || z == 0) return false;

  technique_ = 8;
  ApplyNoteRule(8);
  const std::string_view symbol(&alphabet_[FirstSymbol(z) - 1], 1);
  if (Tracing()) {
    ReportStep(8, 0, forced, symbol, CellLabel(a), MaskText(options));
  } else {
    ReportStep(8, 0, forced, symbol);
  }
  if (hint_found_) return true;
  cand_[forced] = z;
  SettleCell(forced);
  return true;
}

}  // namespace norvane
