// Geometry, unit table and loading a puzzle.
#include <cassert>
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {
// The block size of every grid the program makes.
constexpr int kBlockSize = 3;
static_assert(kBlockSize >= 2 && kBlockSize <= kMaxBlockSize);
}  // namespace

EngineHost Engine::null_host_;

Engine::Engine(EngineHost* host) : host_(host ? host : &null_host_) {
  InitGeometry();
}

void Engine::SetHost(EngineHost* host) {
  host_ = host ? host : &null_host_;
}

void Engine::InitGeometry() {
  if (block_size_ == 0) block_size_ = kBlockSize;
  // The techniques keep fixed arrays of kMaxGridSize cells per unit.
  assert(block_size_ >= 2 && block_size_ <= kMaxBlockSize);
  grid_size_ = block_size_ * block_size_;
  cell_count_ = grid_size_ * grid_size_;
  alphabet_ = std::string(kAllSymbols.substr(0, grid_size_));

  const int n = block_size_;
  const int N = grid_size_;
  unit_table_.assign(2 * N * N, 0);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) unit_table_[r * N + c] = CellAt(r, c, N);
  for (int b = 0; b < N; ++b)
    for (int p = 0; p < N; ++p) unit_table_[N * N + b * N + p] = BlockCell(b, p, n);
  unit_cells_.assign(3 * N * N, 0);
  for (int u = 0; u < N; ++u)
    for (int p = 0; p < N; ++p) {
      unit_cells_[u * N + p] = UnitTable(u, p, 0);
      unit_cells_[(N + u) * N + p] = UnitTable(p, u, 0);
      unit_cells_[(2 * N + u) * N + p] = UnitTable(u, p, 1);
    }
  // A cell's peers in the order SettleCell visits them: its block, then its row, then its
  // column, each in unit order. The cell itself and cells met a second time are left out: a
  // second visit finds the cell settled or without the value, so it would change nothing.
  const int cells = N * N;
  peer_count_ = 3 * N - 2 * n - 1;
  peers_.assign((cells + 1) * peer_count_, 0);
  for (int cell = 1; cell <= cells; ++cell) {
    int* peer = &peers_[cell * peer_count_];
    int k = 0;
    for (int p = 0; p < N; ++p)
      if (UnitTable(BlockOf(cell), p, 1) != cell) peer[k++] = UnitTable(BlockOf(cell), p, 1);
    for (int p = 0; p < N; ++p) {
      const int other = UnitTable(Row(cell), p, 0);
      if (BlockOf(other) != BlockOf(cell)) peer[k++] = other;
    }
    for (int p = 0; p < N; ++p) {
      const int other = UnitTable(p, Column(cell), 0);
      if (BlockOf(other) != BlockOf(cell)) peer[k++] = other;
    }
  }

  BuildPeerSets();

  cand_.assign(cell_count_ + 1, 0);
  given_.assign(cell_count_ + 1, std::string());
  saved_cand_.assign(cell_count_ + 1, 0);
  stack_.assign(cell_count_ + 2, 0);  // one spare slot for the unconditional store
  trial_table_.assign(cell_count_ + 1, 0);
  forcing_cells_.assign(cell_count_ + 1, 0);
  forcing_values_.assign(cell_count_ + 1, 0);
  hint_mode_ = false;
}

void Engine::ResetEngine() {
  const Mask all = static_cast<Mask>((1u << grid_size_) - 1);
  for (int cell = 1; cell <= cell_count_; ++cell) {
    given_[cell].clear();
    cand_[cell] = all;
  }
  last_noted_ = StepKind::kEnd;  // nothing noted yet
  method_trail_.clear();
  score_ = 0;
  hint_mode_ = false;
  cells_to_go_ = cell_count_;
  grid_string_.assign(cell_count_, '0');
}

void Engine::SetGiven(int cell, std::string_view value) {
  given_[cell] = std::string(value);
  if (!value.empty()) grid_string_[cell - 1] = value[0];
}

std::string Engine::CellLabel(int cell) const {
  return CellLabelOf(cell, grid_size_);
}

std::string Engine::MaskText(Mask mask) const {
  std::string text;
  for (int s = 1; s <= grid_size_; ++s)
    if (mask & SymbolBit(s)) text += alphabet_[s - 1];
  return text;
}

std::string Engine::CandidateString(int cell) const {
  return MaskText(cand_[cell]);
}

Mask Engine::SymbolMask(char symbol) const {
  const auto pos = alphabet_.find(symbol);
  return pos == std::string::npos ? 0 : SymbolBit(static_cast<int>(pos) + 1);
}

}  // namespace norvane
