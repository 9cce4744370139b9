// Technique 6, the ladder's fifth rung: four corners of a rectangle inside one band (or stack) with
// the same two candidates. The two symbols could be swapped, so the puzzle has several solutions;
// the tie is broken by giving the top-left corner the first of them.
#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

bool Engine::ApplySquares() {
  technique_ = StepKind::kSquares;
  Progress progress;
  if (progress.Add(SquaresPass(true))) return true;
  if (progress.Add(SquaresPass(false))) return true;
  return progress.changed;
}

// Row pass: i runs over rows, j over columns (and the reverse in the column pass). Candidates
// are read afresh at every comparison, since a settled square changes them mid-scan.
Engine::Progress Engine::SquaresPass(bool row_pass) {
  const int N = grid_size_;
  const int n = block_size_;
  auto at = [&](int i, int j) { return row_pass ? i * N + j + 1 : j * N + i + 1; };
  Progress progress;
  for (int i = 0; i < N; ++i) {
    if ((i + 1) % n == 0) continue;
    for (int j = 0; j <= N - 2; ++j) {
      const int a = at(i, j);
      if (!IsPair(cand_[a])) continue;
      for (int k = 1; k <= N - 1 - j; ++k) {
        if (cand_[at(i, j + k)] != cand_[a]) continue;
        for (int l = 1; l <= n - ((i + 1) % n); ++l) {
          const int c = at(i + l, j);
          const int d = at(i + l, j + k);
          if (cand_[c] != cand_[a] || cand_[d] != cand_[a]) continue;
          ApplyNoteRule(StepKind::kSquares);
          NoteFind(row_pass ? 'R' : 'C', (row_pass ? Row(a) : Column(a)) + 1);
          if (Tracing()) {
            ReportStep(StepKind::kSquares, 0, 1, CellLabel(a), CellLabel(d));
          } else {
            ReportStep(StepKind::kSquares, 0, 1, {});
          }
          cand_[a] = static_cast<Mask>(cand_[a] & -cand_[a]);
          progress.changed = true;
          if (hint_found_) return {true, true};
          SettleCell(a);
        }
      }
    }
  }
  return progress;
}

}  // namespace norvane
