// Settling cells, removing candidates and noting methods.
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {
constexpr std::string_view kTrailSymbols = "123456789ABCDEFG";
}

void Engine::SettleGivens() {
  technique_ = 1;
  for (int cell = 1; cell <= cell_count_; ++cell) {
    const std::string& given = given_[cell];
    if (given.size() != 1 || CountOf(cand_[cell]) < 2) continue;
    const Mask value = SymbolMask(given[0]);
    if (value == 0) continue;  // not a symbol of the alphabet: nothing to settle
    cand_[cell] = value;
    SettleCell(cell);
  }
}

void Engine::SettleCell(int cell) {
  ApplyNoteRule(99);
  ReportStep(1, 0, cell, {});
  if (hint_found_) return;

  const int r = Row(cell);
  const int c = Column(cell);
  const int b = BlockOf(cell);
  const int N = grid_size_;
  for (int p = 0; p < N; ++p)
    if (PeerPass(cell, UnitTable(b, p, 1), 'B')) return;
  for (int p = 0; p < N; ++p)
    if (PeerPass(cell, UnitTable(r, p, 0), 'R')) return;
  for (int p = 0; p < N; ++p)
    if (PeerPass(cell, UnitTable(p, c, 0), 'R')) return;

  while (stack_[0] >= 1) {
    const int next = stack_[stack_[0]];
    --stack_[0];
    SettleCell(next);
  }
}

// One peer visit of SettleCell. Returns true when a captured hint ends the settle.
bool Engine::PeerPass(int cell, int peer, char unit) {
  if (CountOf(cand_[peer]) <= 1) return false;
  RemoveCandidate(peer, cell);
  if (!IsSingle(cand_[peer])) return false;
  if (Tracing()) {
    ReportStep(1, unit, peer, CandidateString(cell));
  } else {
    ReportStep(1, unit, peer, {});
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
  if (technique_ == 99) return;
  if (technique_ < 1 || technique_ > static_cast<int>(kTrailSymbols.size())) return;
  const char s = kTrailSymbols[technique_ - 1];
  if (method_trail_.empty() || method_trail_.back() != s) method_trail_ += s;
}

void Engine::ApplyNoteRule(int technique) {
  if (last_noted_ == technique) return;
  last_noted_ = technique;
  NoteMethod();
}

}  // namespace norvane
