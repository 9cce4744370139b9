// The solving engine: one puzzle, its candidates and the bookkeeping of the solve in progress.
//
// Layout. Cells are numbered 1..CellCount row by row; every per-cell array also has an element 0
// that stays empty. A cell's candidates are a bit mask: bit s-1 stands for the symbol at 1-based
// position s of SymbolAlphabet, so ascending bits are alphabet order.
//
//        col 0   1   2   3 ...
//   row 0  [ 1][ 2][ 3][ 4]...      cell = row * GridSize + col + 1
//   row 1  [10][11][12][13]...      block b: rows n*(b/n).., cols n*(b%n)..
//
// Use: per puzzle ResetEngine, SetGiven for each given, then SolveGrid or FindHint. A constructed
// engine has its geometry already. The object is not re-entrant: no operation may start while
// another runs, also not from a host hook (debug builds abort when SolveGrid, FindHint or the
// level rating is started so).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/cell_set.h"
#include "engine/hint_clue.h"
#include "engine/host.h"
#include "engine/symbols.h"
#include "engine/techniques.h"

namespace norvane {

class Engine {
 public:
  // The host receives the hooks (nullptr: none). The engine is ready for ResetEngine.
  explicit Engine(EngineHost* host = nullptr);

  // --- Setting up a puzzle -------------------------------------------------------------------
  void InitGeometry();                              // geometry, unit table, empty per-cell arrays
  void ResetEngine();                               // every cell gets the whole alphabet
  void SetGiven(int cell, std::string_view value);  // 1 <= cell <= CellCount; no check
  const std::string& GetGridString() const { return grid_string_; }  // the givens as loaded
  void SetHost(EngineHost* host);                                    // nullptr: no hooks
  bool GuessingAllowed() const { return guessing_allowed_; }
  void SetGuessingAllowed(bool allowed) { guessing_allowed_ = allowed; }
  // The ladder's rungs (kHiddenSingles .. kCellForcing) may be left out of the solve loop, so
  // that a puzzle can be tried without one technique. All are climbed unless switched off; the
  // setting outlives ResetEngine, like GuessingAllowed. Other kinds are ignored.
  void SetRungAllowed(StepKind rung, bool allowed);
  bool RungAllowed(StepKind rung) const;

  // --- Solving --------------------------------------------------------------------------------
  bool SolveGrid(bool quiet);  // true when the grid was solved; quiet: no busy display
  std::string FindHint();      // "0057" style hint result, or "" (none, or declined)

  // --- Geometry -------------------------------------------------------------------------------
  int BlockSize() const { return block_size_; }
  int GridSize() const { return grid_size_; }
  int CellCount() const { return cell_count_; }
  const std::string& SymbolAlphabet() const { return alphabet_; }
  int UnitTable(int a, int b, int layer) const {  // layer 0: grid, layer 1: blocks
    return unit_table_[(layer * grid_size_ + a) * grid_size_ + b];
  }
  const int* RowCells(int row) const { return &unit_cells_[row * grid_size_]; }  // 0 <= row < N
  const int* ColumnCells(int column) const {
    return &unit_cells_[(grid_size_ + column) * grid_size_];
  }
  const int* BlockCells(int block) const {
    return &unit_cells_[(2 * grid_size_ + block) * grid_size_];
  }

  // --- Results --------------------------------------------------------------------------------
  std::string CandidateString(int cell) const;  // candidates in alphabet order
  const std::string& MethodTrail() const { return method_trail_; }
  std::int32_t DifficultyScore() const { return score_; }
  std::int64_t SolutionCount() const { return solution_count_; }
  bool GuessUsed() const { return guess_used_; }
  int HintRow() const { return hint_row_; }        // of the last captured hint, from 1
  int HintColumn() const { return hint_column_; }  // from 1
  const std::string& HintSymbol() const { return hint_symbol_; }
  const std::string& HintText() const { return hint_text_; }
  // Where the last captured hint came from (kept with it); readable in the AskHint hook.
  const HintClue& HintClueFound() const { return hint_clue_; }
  // The last find of one rung that removes candidates (kClaiming .. kCellForcing) before that
  // hint; technique kEnd when the rung removed none. A puzzle made to practise a rung can name
  // it in place of a higher rung that also played a part.
  HintClue HintClueOf(StepKind rung) const;

  // --- For tests: the steps of a solve one at a time, and the state between them --------------
  // Each technique is true when it changed the grid.
  bool ApplyHiddenSingles();
  bool ApplyClaiming();
  bool ApplyPointing();
  bool ApplyHiddenSubsets();
  bool ApplySquares();
  bool ApplyNakedPairs();
  bool ApplyCellForcing();
  bool IsSolved() const;  // every cell settled, each unit holding every symbol once, givens kept
  void SettleGivens();
  void SettleCell(int cell);  // the cell already holds its one value
  void RemoveCandidate(int target, int source);
  // unit: 0 (none), 'R', 'C', 'B' (or a small letter, taken as the capital).
  void ReportStep(StepKind kind, char unit, int cell, std::string_view value,
                  std::string_view detail1 = {}, std::string_view detail2 = {},
                  std::string_view detail3 = {});
  std::string FormatGridText() const;     // the text picture of every cell's candidates
  std::string CellLabel(int cell) const;  // "A1" .. "I9"
  Mask Candidates(int cell) const { return cand_[cell]; }
  void SetCandidates(int cell, Mask mask) { cand_[cell] = mask; }
  Mask SymbolMask(char symbol) const;  // 0 for a character outside the alphabet
  const std::string& GivenValue(int cell) const { return given_[cell]; }
  StepKind TechniqueNumber() const { return technique_; }
  int CellsToGo() const { return cells_to_go_; }
  bool HintMode() const { return hint_mode_; }
  bool HintFound() const { return hint_found_; }
  void SetHintMode(bool on) { hint_mode_ = on; }
  void SetHintFound(bool found) { hint_found_ = found; }
  int StackCount() const { return stack_[0]; }  // entries waiting on the singles stack

 private:
  // The level rating runs its solves as one operation: it holds running_operation_ and calls
  // RunSolve.
  friend class Creator;

  // What a technique's helper did: whether it changed the grid, and whether a captured hint
  // stops the technique.
  struct Progress {
    bool changed = false;
    bool stop = false;

    // Takes in a helper's outcome; true when the technique must stop.
    bool Add(Progress p) {
      changed = changed || p.changed;
      stop = stop || p.stop;
      return stop;
    }
  };

  bool RunSolve(bool quiet);  // SolveGrid without the re-entry guard
  bool ClimbLadder();         // the allowed rungs in order until one changes the grid

  // Hint clues, noted in hint mode only: what a rung that removes candidates looked at, and the
  // unit of a hidden single. cells: a row, column or block of unit_cells_.
  void NoteFind(char unit, int index);
  void NoteFindIn(const int* cells);
  void NoteSingleIn(const int* cells);
  HintClue UnitClue(const int* cells) const;

  // Placement.
  void NoteMethod();
  void ApplyNoteRule(StepKind technique);  // the method note rule
  // SettleCell while nothing is traced and no hint is kept: same effects, no reports composed.
  void SettleUnreported(int cell);
  bool PeerPass(int cell, int peer, char unit);  // one peer of SettleCell; true: stop (hint)
  void SaveGuessState();
  void RestoreGuessState();

  // Geometry helpers.
  bool Tracing() const { return host_->TraceEnabled(); }
  int Row(int cell) const { return RowOfCell(cell, grid_size_); }
  int Column(int cell) const { return ColumnOfCell(cell, grid_size_); }
  int BlockOf(int cell) const { return BlockOfCell(cell, block_size_); }
  std::string MaskText(Mask mask) const;  // a mask as alphabet text

  // Step reporting helpers (report.cpp).
  void Weigh(StepKind kind, char unit);
  std::string StepText(StepKind kind, char unit, int cell, std::string_view value,
                       std::string_view d1, std::string_view d2, std::string_view d3) const;
  // The hint a report gives: its cell's row and column (from 1), symbol and sentence.
  struct Hint {
    int row = 0;
    int column = 0;
    std::string symbol;
    std::string text;
  };
  // False when the report gives no hint (hint stays as it was).
  bool ComposeHint(StepKind kind, char unit, int cell, std::string_view value, Hint& hint) const;
  void CaptureHint(StepKind kind, char unit, int cell, std::string_view value);
  HintClue ClueFor(StepKind kind, int cell) const;  // where the hint in cell came from

  // Technique helpers.
  Progress ExamineForSingles(const int* cells, char unit);
  Progress ClaimLine(int line, bool row_pass);
  Progress PointInBlock(int block);
  Progress PointAlongLine(int block, int symbol, int line, bool row_pass);
  bool SubsetsInUnit(const int* cells);
  bool PlaceSubset(const int* cells, Mask subset, unsigned positions);
  Progress SquaresPass(bool row_pass);
  Progress PairsInUnit(const int* cells, char unit, std::string_view detail3);
  bool PairsCanRemove(const int* cells) const;
  bool TryForcingCell(int trial_cell, std::int32_t noted_score, int noted_to_go);
  void SaveCandidates(Mask* to) const;
  int TracedTrials(int trial_cell, std::int32_t noted_score, int noted_to_go);
  int KeepForced(int kept);  // the kept cells still holding their value; returns how many
  // Cell forcing's trials without a step trace (quiet_trials.cpp).
  void BuildPeerSets();             // peer_sets_ and the sizes of the sets the trials use
  void PrepareQuietTrials();        // holding_before_ from trial_table_
  int QuietTrials(int trial_cell);  // as TracedTrials, stopping when no cell is kept
  void WatchKept(int kept);         // watching_ and watched_ from the kept cells
  // cell takes value and settles as SettleUnreported; watch: stop once no kept cell is left.
  void QuietTrial(int cell, Mask value, bool watch);
  template <int words>
  void QuietSettles(int cell, bool watch);
  void LoadCandidates(const Mask* from);

  static EngineHost null_host_;
  EngineHost* host_;
  const char* running_operation_ = nullptr;  // debug builds: the operation in progress

  // Geometry.
  int block_size_ = 0;
  int grid_size_ = 0;
  int cell_count_ = 0;
  std::string alphabet_;
  std::vector<int> unit_table_;  // [layer][a][b]
  std::vector<int> unit_cells_;  // [kind][unit][position]: the cells of each row, column, block
  int peer_count_ = 0;           // peers of one cell
  std::vector<int> peers_;       // [cell][i]: the cells SettleCell visits: block, row, column
  static constexpr int kPeerParts = 3;
  std::vector<CellSet> peer_sets_;      // [cell][part]: peers_ as sets: block, row, column
  std::vector<CellSet> all_peer_sets_;  // [cell]: the three parts in one set
  int set_words_ = 0;                   // the words of a CellSet that hold cells

  // Per-cell state.
  std::vector<Mask> cand_;
  std::vector<std::string> given_;
  std::vector<Mask> saved_cand_;
  std::vector<int> stack_;               // stack_[0] is the count
  std::vector<Mask> trial_table_;        // the grid before cell forcing's trials
  std::vector<int> forcing_cells_;       // cells that may still be forced, in cell order,
  std::vector<Mask> forcing_values_;     // and their outcome in the first trial
  std::vector<CellSet> holding_before_;  // [s]: open cells with symbol s+1 before the trials
  std::vector<CellSet> holding_;         // [s]: the same during a quiet trial
  std::vector<CellSet> watching_;        // [s]: kept cells whose kept value is symbol s+1
  int watched_ = 0;                      // kept cells still holding their kept value
  CellSet trial_settled_;                // the cells a quiet trial settled
  std::string grid_string_;

  // Solve bookkeeping.
  StepKind technique_ = StepKind::kEnd;
  StepKind last_reported_ = StepKind::kEnd;
  StepKind last_noted_ = StepKind::kEnd;  // kEnd: nothing noted since ResetEngine
  std::string method_trail_;
  std::int32_t score_ = 0;
  int cells_to_go_ = 0;
  std::int64_t solution_count_ = 1;
  bool guessing_allowed_ = true;
  unsigned rungs_allowed_ = ~0u;  // bit n: rung n is climbed
  bool guess_used_ = false;
  std::int32_t saved_score_ = 0;
  int saved_cells_to_go_ = 0;
  std::int64_t saved_solution_count_ = 1;

  // Hint state.
  bool hint_mode_ = false;
  bool hint_found_ = false;
  bool capture_suspended_ = false;  // set while cell forcing runs its trials
  int hint_row_ = 0;
  int hint_column_ = 0;
  std::string hint_symbol_;
  std::string hint_text_;
  HintClue find_;  // the find of the highest rung that removed candidates, in hint mode
  HintClue rung_finds_[static_cast<int>(StepKind::kCellForcing) + 1];  // the last find of each
  HintClue single_find_;   // the unit of the last hidden single, in hint mode
  int settle_source_ = 0;  // the settled cell whose peer pass is reporting
  HintClue hint_clue_;
};

}  // namespace norvane
