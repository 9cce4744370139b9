// The solve loop: settle the givens, climb the technique ladder, guess from a saved base.
#include <algorithm>
#include <string>

#include "engine/bits.h"
#include "engine/engine.h"
#include "engine/operation_guard.h"

namespace norvane {

bool Engine::SolveGrid(bool quiet) {
  const OperationGuard guard(running_operation_, "SolveGrid");
  return RunSolve(quiet);
}

// Returns true only when IsSolved accepts the grid. Guesses are never stacked: each one starts
// again from the base saved at the first stall, and a guess that stalls in turn is given up.
bool Engine::RunSolve(bool quiet) {
  if (!quiet) {
    host_->ShowProgress("Attempting to solve - Please wait", true, 0);
    host_->Yield();
  }
  stack_[0] = 0;
  solution_count_ = 1;
  guess_used_ = false;
  bool result = false;
  int guess_cell = 0;
  int guess_index = 0;
  bool base_saved = false;
  const int past_end = cell_count_ + 1;

  SettleGivens();
  bool hint_stop = false;
  for (;;) {
    host_->Yield();
    // A hint ends the solve with false and without the kEnd report.
    if (hint_mode_ && hint_found_) {
      hint_stop = true;
      break;
    }
    if (IsSolved()) {
      result = true;
      break;
    }
    // Any progress starts the next pass at the lowest allowed rung, so a higher rung runs only
    // when those below it find nothing.
    if (ClimbLadder()) continue;

    // The ladder stalled: guess from the base, one candidate at a time.
    if (!guessing_allowed_) break;
    guess_used_ = true;
    // Tested before the restore: past_end here means that the last guess has stalled too, or that
    // the base had no open cell.
    if (guess_cell == past_end) break;
    technique_ = StepKind::kGuess;
    if (base_saved) {
      RestoreGuessState();
    } else {
      SaveGuessState();
      guess_index = 0;
      base_saved = true;
    }
    while (guess_cell < past_end && AtMostOne(cand_[guess_cell])) ++guess_cell;
    if (guess_cell == past_end) continue;  // the next pass ends the solve

    // Read from the base, so the options and their order are the same for every guess in this cell
    // and guess_index keeps its meaning.
    const Mask options = cand_[guess_cell];
    const int count = CountOf(options);
    const Mask guess = NthSymbolBit(options, guess_index);
    const int s = FirstSymbol(guess);
    ReportStep(StepKind::kGuess, 0, guess_cell, std::string_view(&alphabet_[s - 1], 1));
    cand_[guess_cell] = guess;
    const int guessed = guess_cell;
    // With candidates 3 and 7, index 0 tries 3 and index 1 tries 7; the index then reaches 2 and
    // the next stall moves on to a later cell. SettleCell needs the copy in guessed, as guess_cell
    // may change here.
    if (++guess_index == count) {
      ++guess_cell;
      guess_index = 0;
    }
    SettleCell(guessed);
  }

  if (!hint_stop) {
    technique_ = StepKind::kEnd;
    // Every guess tried and none solved: the base is the outcome, with its score and counts.
    if (!result && guess_cell == past_end) RestoreGuessState();
    ReportStep(StepKind::kEnd, 0, 1, "1");
  }
  if (!quiet) {
    host_->ShowProgress("", false, 0);
    host_->Yield();
  }
  return result;
}

bool Engine::ClimbLadder() {
  // With no rung barred the table is skipped; this chain has to keep the order of kLadder, and it
  // too stops at the first rung that makes progress.
  if (rungs_allowed_ == ~0u)
    return ApplyHiddenSingles() || ApplyClaiming() || ApplyPointing() || ApplyHiddenSubsets() ||
           ApplySquares() || ApplyNakedPairs() || ApplyCellForcing();
  using Rung = bool (Engine::*)();
  static constexpr struct {
    StepKind kind;
    Rung apply;
  } kLadder[] = {
      {StepKind::kHiddenSingles, &Engine::ApplyHiddenSingles},
      {StepKind::kClaiming, &Engine::ApplyClaiming},
      {StepKind::kPointing, &Engine::ApplyPointing},
      {StepKind::kHiddenSubsets, &Engine::ApplyHiddenSubsets},
      {StepKind::kSquares, &Engine::ApplySquares},
      {StepKind::kNakedPairs, &Engine::ApplyNakedPairs},
      {StepKind::kCellForcing, &Engine::ApplyCellForcing},
  };
  for (const auto& rung : kLadder)
    if (RungAllowed(rung.kind) && (this->*rung.apply)()) return true;
  return false;
}

namespace {
// Also keeps the shifts below in range: kGuess is 99, far past the bits of an unsigned.
bool IsRung(StepKind kind) {
  return kind >= StepKind::kHiddenSingles && kind <= StepKind::kCellForcing;
}
}  // namespace

void Engine::SetRungAllowed(StepKind rung, bool allowed) {
  if (!IsRung(rung)) return;
  const unsigned bit = 1u << static_cast<int>(rung);
  rungs_allowed_ = allowed ? rungs_allowed_ | bit : rungs_allowed_ & ~bit;
}

bool Engine::RungAllowed(StepKind rung) const {
  return IsRung(rung) && (rungs_allowed_ >> static_cast<int>(rung) & 1u) != 0;
}

bool Engine::IsSolved() const {
  const Mask all = static_cast<Mask>((1u << grid_size_) - 1);
  for (int cell = 1; cell <= cell_count_; ++cell) {
    if (!IsSingle(cand_[cell])) return false;
    // A puzzle whose givens do not conflict can still have no solution; its placements may then
    // overwrite a given, and such a grid solves nothing.
    const std::string& given = given_[cell];
    if (!given.empty() && (given.size() != 1 || cand_[cell] != SymbolMask(given[0]))) return false;
  }
  // Every cell holds one symbol by now, so the N masks of a unit combine to all only if no symbol
  // repeats.
  const int N = grid_size_;
  for (int u = 0; u < N; ++u) {
    Mask row = 0, column = 0, block = 0;
    for (int k = 0; k < N; ++k) {
      row |= cand_[UnitTable(u, k, 0)];
      column |= cand_[UnitTable(k, u, 0)];
      block |= cand_[UnitTable(u, k, 1)];
    }
    if (row != all || column != all || block != all) return false;
  }
  return true;
}

void Engine::SaveCandidates(Mask* to) const {
  std::copy(cand_.begin(), cand_.end(), to);
}

void Engine::LoadCandidates(const Mask* from) {
  std::copy(from, from + cand_.size(), cand_.begin());
}

// A guess's effect on the score and counts is undone along with its candidates; guess_used_ is not
// saved and stays true.
void Engine::SaveGuessState() {
  SaveCandidates(saved_cand_.data());
  saved_score_ = score_;
  saved_cells_to_go_ = cells_to_go_;
  saved_solution_count_ = solution_count_;
}

void Engine::RestoreGuessState() {
  LoadCandidates(saved_cand_.data());
  score_ = saved_score_;
  cells_to_go_ = saved_cells_to_go_;
  solution_count_ = saved_solution_count_;
}

}  // namespace norvane
