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
#include <algorithm>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

void Engine::BuildPeerSets() {
  peer_sets_.assign((cell_count_ + 1) * kPeerParts, CellSet{});
  const int block_peers = grid_size_ - 1;
  const int row_end = block_peers + grid_size_ - block_size_;
  for (int cell = 1; cell <= cell_count_; ++cell) {
    const int* peer = &peers_[cell * peer_count_];
    for (int i = 0; i < peer_count_; ++i) {
      const int part = i < block_peers ? 0 : (i < row_end ? 1 : 2);
      peer_sets_[cell * kPeerParts + part].Add(peer[i]);
    }
  }
  holding_.assign(grid_size_, CellSet{});
  holding_before_.assign(grid_size_, CellSet{});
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

void Engine::QuietTrial(int cell, Mask value) {
  std::copy(holding_before_.begin(), holding_before_.end(), holding_.begin());
  for (Mask rest = cand_[cell]; rest; rest = static_cast<Mask>(rest & (rest - 1)))
    holding_[FirstSymbol(rest) - 1].Remove(cell);
  cand_[cell] = value;
  // SettleCell's note and report bookkeeping; its score and counters are put back after a trial.
  ApplyNoteRule(StepKind::kGuess);
  last_reported_ = technique_;

  int stack[kMaxGridSize * kMaxGridSize];
  int top = 0;
  stack[top++] = cell;
  while (top > 0) {
    const int settled = stack[--top];
    const Mask symbol = cand_[settled];
    CellSet& holders = holding_[FirstSymbol(symbol) - 1];
    const CellSet* peers = &peer_sets_[settled * kPeerParts];
    for (int part = 0; part < kPeerParts; ++part)
      peers[part].ForEachCommon(holders, [&](int peer) {
        const Mask left = static_cast<Mask>(cand_[peer] & ~symbol);
        cand_[peer] = left;
        holders.Remove(peer);
        if (!IsSingle(left)) return;
        holding_[FirstSymbol(left) - 1].Remove(peer);
        stack[top++] = peer;
      });
  }
}

}  // namespace norvane
