// Cell forcing's trials without a step trace: SettleCell's placements, made through sets of the
// cells that could still lose each symbol, so that a settle visits only the peers it changes.
//
// holding_[s] holds the open cells (two candidates or more) that have symbol s+1 among their
// candidates. Settling a cell with symbol s+1 takes it from the peers in holding_[s]:
//
//   peers of the cell:  block ----------> row (outside the block) --> column (outside) -->
//   & holding_[s]:      only these cells are visited, each part in ascending cell order
//
// which is the order in which SettleCell visits its peers, so the cells left with one candidate
// are stacked, and then settled, in the same order, and the trial ends in the same grid.
//
// From the second trial on, watching_[s] holds the kept cells whose kept value is symbol s+1. A
// kept cell that loses that symbol can no longer be forced; once none is left the trial's
// outcome is known and the rest of its settles are skipped.
#include <algorithm>
#include <bit>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

void Engine::BuildPeerSets() {
  set_words_ = CellSet::WordsFor(cell_count_);
  peer_sets_.assign((cell_count_ + 1) * kPeerParts, CellSet{});
  all_peer_sets_.assign(cell_count_ + 1, CellSet{});
  const int block_peers = grid_size_ - 1;
  const int row_end = block_peers + grid_size_ - block_size_;
  for (int cell = 1; cell <= cell_count_; ++cell) {
    const int* peer = &peers_[cell * peer_count_];
    for (int i = 0; i < peer_count_; ++i) {
      const int part = i < block_peers ? 0 : (i < row_end ? 1 : 2);
      peer_sets_[cell * kPeerParts + part].Add(peer[i]);
      all_peer_sets_[cell].Add(peer[i]);
    }
  }
  holding_.assign(grid_size_, CellSet{});
  holding_before_.assign(grid_size_, CellSet{});
  watching_.assign(grid_size_, CellSet{});
}

void Engine::PrepareQuietTrials() {
  std::fill(holding_before_.begin(), holding_before_.end(), CellSet{});
  for (int cell = 1; cell <= cell_count_; ++cell) {
    const Mask m = trial_table_[cell];
    if (AtMostOne(m)) continue;
    for (Mask rest = m; rest; rest = static_cast<Mask>(rest & (rest - 1)))
      holding_before_[FirstSymbol(rest) - 1].Add(cell);
  }
}

int Engine::QuietTrials(int a) {
  const Mask* before = trial_table_.data();
  const Mask options = before[a];
  int kept = 0;
  for (Mask rest = options; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const bool first = rest == options;
    if (!first) WatchKept(kept);
    QuietTrial(a, static_cast<Mask>(rest & -rest), !first);
    if (first) {
      trial_settled_.ForEach(set_words_, [&](int j) {
        forcing_cells_[kept] = j;
        forcing_values_[kept++] = cand_[j];
      });
    } else {
      kept = KeepForced(kept);
    }
    LoadCandidates(before);
    if (kept == 0) break;
  }
  return kept;
}

void Engine::WatchKept(int kept) {
  std::fill(watching_.begin(), watching_.end(), CellSet{});
  for (int i = 0; i < kept; ++i)
    watching_[FirstSymbol(forcing_values_[i]) - 1].Add(forcing_cells_[i]);
  watched_ = kept;
}

void Engine::QuietTrial(int cell, Mask value, bool watch) {
  std::copy(holding_before_.begin(), holding_before_.end(), holding_.begin());
  trial_settled_ = CellSet{};
  trial_settled_.Add(cell);
  for (Mask rest = cand_[cell]; rest; rest = static_cast<Mask>(rest & (rest - 1))) {
    const int s = FirstSymbol(rest) - 1;
    holding_[s].Remove(cell);
    if (watch && watching_[s].Has(cell)) --watched_;  // kept from another trial value
  }
  cand_[cell] = value;
  // SettleCell's note and report bookkeeping; its score and counters are put back after a trial.
  ApplyNoteRule(StepKind::kGuess);
  last_reported_ = technique_;
  if (watch && watched_ == 0) return;

  // Nine by nine and smaller grids fit their cells in two words: a fixed count lets the set
  // operations unroll.
  if (set_words_ <= 2) {
    QuietSettles<2>(cell, watch);
  } else {
    QuietSettles<CellSet::kWords>(cell, watch);
  }
}

// The settles of a quiet trial from cell on, with cell sets of words words (the words past the
// grid's cells are empty).
template <int words>
void Engine::QuietSettles(int cell, bool watch) {
  int stack[kMaxGridSize * kMaxGridSize];
  int top = 0;
  stack[top++] = cell;
  while (top > 0) {
    const int settled = stack[--top];
    const Mask symbol = cand_[settled];
    CellSet& holders = holding_[FirstSymbol(symbol) - 1];
    CellSet hits;  // usually none: then the parts need no visit
    if (!all_peer_sets_[settled].Common(holders, words, hits)) continue;
    if (watch) {
      watched_ -= watching_[FirstSymbol(symbol) - 1].TakeCommon(hits, words);
      if (watched_ == 0) return;
    }
    holders.Take(hits, words);
    // Every hit peer loses the symbol; the order matters only for the peers left with one
    // candidate, which are stacked in the order of the peer parts.
    CellSet singles;
    bool any_single = false;
    hits.ForEach(words, [&](int peer) {
      const Mask left = static_cast<Mask>(cand_[peer] & ~symbol);  // never empty
      cand_[peer] = left;
      const bool single = AtMostOne(left);
      holding_[FirstSymbol(left) - 1].RemoveIf(peer, single);
      singles.AddIf(peer, single);
      any_single |= single;
    });
    if (!any_single) continue;
    trial_settled_.Join(singles, words);
    const CellSet* parts = &peer_sets_[settled * kPeerParts];
    for (int part = 0; part < kPeerParts; ++part)
      parts[part].ForEachCommon(singles, words, [&](int peer) { stack[top++] = peer; });
  }
}

}  // namespace norvane
