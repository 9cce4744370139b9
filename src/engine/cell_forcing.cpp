// Technique 8, the ladder's seventh rung: try every candidate of an open cell in turn; a cell that
// ends with the same single symbol in every trial must hold it.
//
// The grid before the trials is kept in trial_table_ and put back after every trial.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplyCellForcing() {
  SaveCandidates(trial_table_.data());
  const std::int32_t noted_score = score_;
  const int noted_to_go = cells_to_go_;
  if (!Tracing()) PrepareQuietTrials();
  for (int a = 1; a <= cell_count_; ++a) {
    // Settled cells are no trial cells; a cell with no candidate at all (a contradictory grid)
    // is skipped as well.
    if (AtMostOne(trial_table_[a])) continue;
    if (TryForcingCell(a, noted_score, noted_to_go)) return true;
  }
  score_ = noted_score;
  cells_to_go_ = noted_to_go;
  return false;
}

// Runs the trials of one trial cell. Hint capture is held back during the trials, so that in
// hint mode the forcing report itself becomes the hint. Returns true when a cell was forced.
//
// After each trial the cells that could still be forced are kept in cell order with their
// outcome; the first one left after the last trial is the forced cell. Without a step trace the
// trials settle quietly (quiet_trials.cpp), and stop as soon as no cell can be forced any more:
// the state they leave behind is restored anyway, and of their notes only the first one counts.
bool Engine::TryForcingCell(int a, std::int32_t noted_score, int noted_to_go) {
  const Mask options = trial_table_[a];
  capture_suspended_ = true;
  const int kept = Tracing() ? TracedTrials(a, noted_score, noted_to_go) : QuietTrials(a);
  capture_suspended_ = false;
  hint_found_ = false;

  if (kept == 0 || forcing_values_[0] == 0) return false;
  const int forced = forcing_cells_[0];
  const Mask z = forcing_values_[0];
  technique_ = StepKind::kCellForcing;
  ApplyNoteRule(StepKind::kCellForcing);
  NoteFind('K', a);
  const std::string_view symbol(&alphabet_[FirstSymbol(z) - 1], 1);
  if (Tracing()) {
    ReportStep(StepKind::kCellForcing, 0, forced, symbol, CellLabel(a), MaskText(options));
  } else {
    ReportStep(StepKind::kCellForcing, 0, forced, symbol);
  }
  if (hint_found_) return true;
  cand_[forced] = z;
  SettleCell(forced);
  return true;
}

// The trials of trial cell a with every settle reported, as the step trace shows them. Leaves
// the cells forced by all of them in forcing_cells_ and forcing_values_ and returns how many.
int Engine::TracedTrials(int a, std::int32_t noted_score, int noted_to_go) {
  const Mask* before = trial_table_.data();
  const Mask options = before[a];
  const int n = CountOf(options);
  int kept = 0;
  for (int t = 1; t <= n; ++t) {
    cand_[a] = NthSymbolBit(options, t - 1);
    SettleCell(a);
    if (t == 1) {
      for (int j = 1; j <= cell_count_; ++j)
        if (!AtMostOne(before[j]) && AtMostOne(cand_[j])) {
          forcing_cells_[kept] = j;
          forcing_values_[kept++] = cand_[j];
        }
    } else {
      kept = KeepForced(kept);
    }
    LoadCandidates(before);
    score_ = noted_score;
    cells_to_go_ = noted_to_go;
  }
  return kept;
}

// Of the kept cells, those that hold their kept value again; returns how many are left.
int Engine::KeepForced(int kept) {
  int still = 0;
  for (int i = 0; i < kept; ++i)
    if (cand_[forcing_cells_[i]] == forcing_values_[i]) {
      forcing_cells_[still] = forcing_cells_[i];
      forcing_values_[still++] = forcing_values_[i];
    }
  return still;
}

}  // namespace norvane
