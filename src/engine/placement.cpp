// Settling cells, removing candidates and noting methods.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

void Engine::SettleGivens() {
  technique_ = StepKind::kSettle;
  for (int cell = 1; cell <= cell_count_; ++cell) {
    const std::string& given = given_[cell];
    if (given.size() != 1 || AtMostOne(cand_[cell])) continue;
    const Mask value = SymbolMask(given[0]);
    if (value == 0) continue;  // not a symbol of the alphabet: nothing to settle
    cand_[cell] = value;
    SettleCell(cell);
  }
}

void Engine::SettleCell(int cell) {
  if (!hint_mode_ && !Tracing()) return SettleUnreported(cell);
  // The note rule with guessing's number, which no rung notes with: after a settle the next find
  // of any rung is noted again.
  ApplyNoteRule(StepKind::kGuess);
  ReportStep(StepKind::kSettle, 0, cell, {});
  if (hint_found_) return;

  // Block, row, then column, each in unit order (the row and column passes both report "R").
  const int* peer = &peers_[cell * peer_count_];
  const int block_peers = grid_size_ - 1;
  for (int i = 0; i < peer_count_; ++i)
    if (PeerPass(cell, peer[i], i < block_peers ? 'B' : 'R')) return;

  while (stack_[0] >= 1) {
    const int next = stack_[stack_[0]];
    --stack_[0];
    SettleCell(next);
  }
}

// SettleCell's effects when nothing is traced and no hint is kept: the same eliminations in the
// same order, the same counters and notes, without composing reports. The peer loop is free of
// branches on the candidates, which are hard to predict.
void Engine::SettleUnreported(int cell) {
  ApplyNoteRule(StepKind::kGuess);  // as SettleCell
  last_reported_ = technique_;
  const unsigned value = cand_[cell];
  const int* peer = &peers_[cell * peer_count_];
  const int block_peers = grid_size_ - 1;
  int pushed = 0, pushed_in_block = 0;
  for (int i = 0; i < peer_count_; ++i) {
    const unsigned m = cand_[peer[i]];
    const bool remove = ((m & (m - 1)) != 0) & ((m & value) != 0);
    const unsigned left = m & ~(value & -static_cast<unsigned>(remove));
    cand_[peer[i]] = static_cast<Mask>(left);
    const bool push = remove & ((left & (left - 1)) == 0) & (stack_[0] < cell_count_);
    stack_[stack_[0] + 1] = peer[i];
    stack_[0] += push;
    pushed += push;
    pushed_in_block += push & (i < block_peers);
  }
  // Weighed as Weigh does: the settle report, and an elimination report for every peer left with
  // a single candidate, block peers with "B" and the others with "R".
  constexpr StepWeight kWeight = FindTechnique(StepKind::kSettle)->step_weight;
  --cells_to_go_;
  score_ +=
      kWeight.none + kWeight.block * pushed_in_block + kWeight.row * (pushed - pushed_in_block);
  while (stack_[0] >= 1) {
    const int next = stack_[stack_[0]];
    --stack_[0];
    SettleUnreported(next);
  }
}

// One peer visit of SettleCell. Returns true when a captured hint ends the settle.
bool Engine::PeerPass(int cell, int peer, char unit) {
  if (AtMostOne(cand_[peer])) return false;
  RemoveCandidate(peer, cell);
  if (!IsSingle(cand_[peer])) return false;
  settle_source_ = cell;
  if (Tracing()) {
    ReportStep(StepKind::kSettle, unit, peer, CandidateString(cell));
  } else {
    ReportStep(StepKind::kSettle, unit, peer, {});
  }
  return hint_found_;
}

void Engine::RemoveCandidate(int target, int source) {
  const Mask from = cand_[source];
  Mask& to = cand_[target];
  if (IsSingle(from)) {
    if ((to & from) == 0) return;
    to = static_cast<Mask>(to & ~from);
  } else if (from == 0) {
    // An empty text is found at the first position: the first candidate goes.
    if (to == 0) return;
    to = static_cast<Mask>(to & (to - 1));
  } else {
    // Several symbols: a text search for the whole run of them.
    const std::string needle = MaskText(from);
    std::string hay = MaskText(to);
    const auto pos = hay.find(needle);
    if (pos == std::string::npos) return;
    hay.erase(pos, 1);
    Mask rebuilt = 0;
    for (char ch : hay) rebuilt |= SymbolMask(ch);
    to = rebuilt;
  }
  if (IsSingle(to) && stack_[0] < cell_count_) {
    ++stack_[0];
    stack_[stack_[0]] = target;
  }
}

void Engine::NoteMethod() {
  const Technique* technique = FindTechnique(technique_);
  if (technique == nullptr || technique->trail_symbol == 0) return;  // guessing leaves no mark
  const char s = technique->trail_symbol;
  if (method_trail_.empty() || method_trail_.back() != s) method_trail_ += s;
}

void Engine::ApplyNoteRule(StepKind technique) {
  if (last_noted_ == technique) return;
  last_noted_ = technique;
  NoteMethod();
}

}  // namespace norvane
