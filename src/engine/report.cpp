// Step reporting: the difficulty score, the hint capture and the step trace.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/bits.h"
#include "engine/engine.h"

namespace norvane {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsLineUnit(char unit) {
  return unit == 'R' || unit == 'C' || unit == 'B';
}

// "removing x from [A1] leaves only 5" or "... leaves 57": the removal text of kinds 4 and 7.
std::string RemovalText(std::string_view value, const std::string& label, const std::string& c) {
  std::string text = "removing " + std::string(value) + " from [" + label + "] leaves ";
  if (c.size() == 1) text += "only ";
  return text + c;
}

}  // namespace

// Reports one step in a fixed order: heading, score, step text, hint. The texts and the clue are
// read from current state, so a caller must change cand_ and note its find or settle source before
// calling, and test hint_found_ afterwards to know whether to stop.
void Engine::ReportStep(StepKind kind, char unit, int cell, std::string_view value,
                        std::string_view detail1, std::string_view detail2,
                        std::string_view detail3) {
  // The later tests compare with capital letters only, so lower case is folded here, before the
  // unit reaches Weigh, StepText or ComposeHint.
  if (unit >= 'a' && unit <= 'z') unit = static_cast<char>(unit - 'a' + 'A');
  const bool tracing = Tracing();
  if (!tracing && !hint_mode_) {  // the common case: only the score to keep
    Weigh(kind, unit);
    last_reported_ = technique_;
    return;
  }
  std::string text;
  // A heading is due only when the technique differs from that of the last report. The grid as it
  // stands goes out ahead of it, except when last_reported_ is kEnd.
  if (tracing && last_reported_ != technique_ && technique_ != StepKind::kEnd) {
    if (last_reported_ != StepKind::kEnd) host_->Trace(FormatGridText());
    text += kCrLf;
    text += kind == StepKind::kGuess
                ? std::string("Solving using guessing")
                : "Solving using method " + std::to_string(static_cast<int>(technique_));
    text += kCrLf;
  }
  // Comes before TraceStep so that the score_ handed to the host already includes this step.
  Weigh(kind, unit);
  if (tracing) {
    const std::string step = StepText(kind, unit, cell, value, detail1, detail2, detail3);
    if (kind != StepKind::kEnd) {
      Hint hint;  // none while cell forcing tries its assumptions
      // The result can be ignored: ComposeHint writes to hint only when it succeeds, so a step
      // that is no hint passes on the text of a fresh Hint.
      if (!capture_suspended_) ComposeHint(kind, unit, cell, value, hint);
      host_->TraceStep({kind, technique_, unit, cell, value, step, hint.text, score_});
    }
    text += step;
  }
  if (hint_mode_ && !capture_suspended_) CaptureHint(kind, unit, cell, value);
  if (tracing) {
    if (!text.empty()) host_->Trace(text);
    if (kind == StepKind::kEnd) host_->Trace(FormatGridText());
  }
  last_reported_ = technique_;
}

// Adds the step's weight to the score and keeps the counters.
void Engine::Weigh(StepKind kind, char unit) {
  const Technique* technique = FindTechnique(kind);
  if (technique == nullptr) return;  // not a step kind: weighs nothing
  score_ += technique->step_weight.For(unit);
  // Two kinds count besides their weight: a settle the cells still open, a square the solutions.
  if (kind == StepKind::kSettle && unit == 0) --cells_to_go_;
  // Each square doubles the count, so two squares turn 1 into 4.
  if (kind == StepKind::kSquares) solution_count_ *= 2;
}

// The step text of one report, composed after Weigh (kind 1 quotes the new CellsToGo).
std::string Engine::StepText(StepKind kind, char unit, int cell, std::string_view value,
                             std::string_view d1, std::string_view d2, std::string_view d3) const {
  // These are worked out before the kind is looked at, also for the naked pair heading, which
  // passes cell 0. The helpers therefore have to accept 0, though real cells count from 1.
  const std::string label = CellLabel(cell);
  const std::string c = CandidateString(cell);
  const std::string v(value);
  const std::string row_letter(1, static_cast<char>(64 + Row(cell) + 1));
  const std::string column_number = std::to_string(Column(cell) + 1);
  const bool line = IsLineUnit(unit);
  switch (kind) {
    // Once a guess was used, or with the grid unsolved, the count is worded as a minimum. The text
    // ends in "Last status" because ReportStep sends the grid right after it.
    case StepKind::kEnd:
      return std::string(kCrLf) +
             (IsSolved() && !guess_used_ ? "number of possible solution is "
                                         : "minimum possible solution is ") +
             std::to_string(solution_count_) + std::string(kCrLf) + "Last status";
    case StepKind::kSettle:
      if (unit == 0)
        return "Set cell [" + label + "] to " + c + ": Removing " + c +
               " from related row, column & block (" + std::to_string(cells_to_go_) + " to go)";
      // Here v holds the candidates of the cell being settled, passed in by PeerPass, and c is
      // what the peer has left.
      if (line) return "Removing " + v + " from [" + label + "] leaves only " + c;
      return {};
    case StepKind::kHiddenSingles:
      if (unit == 'R')
        return "Number " + v + " appearce only once at [" + label + "] in row " + row_letter;
      if (unit == 'C')
        return "Number " + v + " appearce only once at [" + label + "] in column " + column_number;
      if (unit == 'B')
        return "Number " + v + " appearce only once at [" + label + "] in block [" +
               std::string(d1) + "]";
      return {};
    case StepKind::kClaiming:
      if (unit == 0) return "Removing " + v + " from [" + label + "] leaves only " + c;
      if (unit == 'R' || unit == 'C')
        return "Number " + v + " could only exist in block [" + label + "] in " +
               (unit == 'R' ? "row " : "column ") + std::string(d1);
      return {};
    case StepKind::kPointing:
      if (unit == 0) return RemovalText(v, label, c);
      // The cell passed with a row or column unit stands for the whole block, and its label serves
      // as the block's name.
      if (unit == 'R' || unit == 'C')
        return "in block [" + label + "] number " + v + " could only be in " +
               (unit == 'R' ? "row " : "column ") + std::string(d1);
      return {};
    case StepKind::kHiddenSubsets:
      return v;
    case StepKind::kSquares:
      return "Found square from [" + v + "] to [" + std::string(d1) + "]";
    case StepKind::kNakedPairs: {
      if (unit == 0) return RemovalText(v, label, c);
      if (!line) return {};
      std::string t =
          "found " + v + " in cell [" + std::string(d1) + "] and [" + std::string(d2) + "] in ";
      // The row is read off the second cell's label, which starts with the row letter. On an empty
      // label substr(0, 1) just gives an empty text.
      if (unit == 'R') return t + "row " + std::string(d2.substr(0, 1));
      // An empty label needs its own test here: size() - 1 would wrap round and substr would
      // throw.
      if (unit == 'C')
        return t + "column " + std::string(d2.empty() ? d2 : d2.substr(d2.size() - 1));
      return t + "Block " + std::string(d3);
    }
    // d2 lists the candidates tried in cell d1: "57" becomes "Putting 5 or 7 in [d1] gives v in
    // [label]".
    case StepKind::kCellForcing: {
      std::string t = "Putting " + std::string(d2.substr(0, 1));
      for (std::size_t i = 1; i < d2.size(); ++i) t += " or " + std::string(1, d2[i]);
      return t + " in [" + std::string(d1) + "] gives " + v + " in [" + label + "]";
    }
    case StepKind::kGuess:
      return "Guessing " + v + " at position [" + label + "]";
    default:
      return {};
  }
}

// Decides whether a report amounts to a hint, that is, names one symbol for one cell. The unit
// tells the reports of a kind apart: a settle counts only with a line unit, a pointing or naked
// pair removal only with unit 0. Returns false with hint untouched otherwise.
bool Engine::ComposeHint(StepKind kind, char unit, int cell, std::string_view value,
                         Hint& hint) const {
  // Read even when cell is 0, as in the naked pair heading, so given_ and cand_ both need an entry
  // 0.
  const bool no_given = given_[cell].empty();
  const Mask c = cand_[cell];
  std::string symbol;
  std::string lead = "Row ";
  std::string verb = " could only be ";
  switch (kind) {
    case StepKind::kSettle:
      if (!IsLineUnit(unit) || !no_given) return false;
      symbol = MaskText(c);
      verb = " can only be ";
      break;
    case StepKind::kHiddenSingles:
      if (!IsLineUnit(unit) || !no_given) return false;
      symbol = std::string(value);
      break;
    case StepKind::kClaiming:
      if (unit != 0 || !no_given) return false;
      symbol = MaskText(c);
      break;
    case StepKind::kPointing:
    case StepKind::kNakedPairs:
      // A removal may leave several candidates, which is no hint yet. cand_ is already reduced at
      // this point: 57 that lost 5 gives the symbol 7.
      if (unit != 0 || !no_given || !IsSingle(c)) return false;
      symbol = MaskText(c);
      if (kind == StepKind::kNakedPairs) lead = "By ruling out possibilities, row ";
      break;
    case StepKind::kCellForcing:
      symbol = std::string(value);
      lead = "By making certain assumptions in a field it seems that row ";
      break;
    default:
      return false;
  }
  hint.row = Row(cell) + 1;
  hint.column = Column(cell) + 1;
  hint.symbol = symbol;
  hint.text =
      lead + std::to_string(hint.row) + " column " + std::to_string(hint.column) + verb + symbol;
  return true;
}

// Setting hint_found_ is what makes the running technique and its settles return early. The clue
// is fixed at the same moment, from the finds noted so far.
void Engine::CaptureHint(StepKind kind, char unit, int cell, std::string_view value) {
  Hint hint;
  if (!ComposeHint(kind, unit, cell, value, hint)) return;
  hint_row_ = hint.row;
  hint_column_ = hint.column;
  hint_symbol_ = std::move(hint.symbol);
  hint_text_ = std::move(hint.text);
  hint_found_ = true;
  hint_clue_ = ClueFor(kind, cell);
}

// Keeps the find of the highest rung, the latest of them on a tie.
void Engine::NoteFind(char unit, int index) {
  if (!hint_mode_) return;
  const HintClue find{technique_, unit, index};
  if (technique_ >= find_.technique) find_ = find;
  // Kept per rung whatever find_ holds: a pointing find made after a naked pair leaves find_ alone
  // but still replaces pointing's own entry. The bound keeps higher kinds from indexing the array.
  if (technique_ <= StepKind::kCellForcing) rung_finds_[static_cast<int>(technique_)] = find;
}

HintClue Engine::HintClueOf(StepKind rung) const {
  if (rung < StepKind::kClaiming || rung > StepKind::kCellForcing) return {};
  // While hint_clue_ still has technique kEnd, the finds of the rungs are withheld.
  return hint_clue_.technique == StepKind::kEnd ? HintClue{} : rung_finds_[static_cast<int>(rung)];
}

void Engine::NoteFindIn(const int* cells) {
  const HintClue clue = UnitClue(cells);
  NoteFind(clue.unit, clue.index);
}

// Kept apart from find_, because ClueFor turns to it only when no find was noted.
void Engine::NoteSingleIn(const int* cells) {
  if (hint_mode_) single_find_ = UnitClue(cells);
}

// Works the unit out from the pointer alone, so cells must be the start of a unit inside
// unit_cells_, never a copy. With N = 9, offset 99 is unit 11: 11 / 9 = 1 gives 'C' and 11 % 9 + 1
// = 3 the third column.
HintClue Engine::UnitClue(const int* cells) const {
  const int N = grid_size_;
  const int unit = static_cast<int>(cells - unit_cells_.data()) / N;  // rows, columns, blocks
  static constexpr char kKinds[] = {'R', 'C', 'B'};
  return {technique_, kKinds[unit / N], unit % N + 1};
}

// In hint mode nothing is placed before the hint: the solve stops at the first placement. So
// the candidates removed before it are what opened the way to it, and the highest rung that
// removed some is the technique the hint needs. With no removal before it, the hint is a hidden
// single, or a single the placed symbols leave, in the unit it shares with the last symbol
// placed.
HintClue Engine::ClueFor(StepKind kind, int cell) const {
  if (find_.technique != StepKind::kEnd) return find_;
  if (kind == StepKind::kHiddenSingles) return single_find_;
  // Without a valid source the cell stands in for it, and the block test below then always
  // succeeds.
  const int source = settle_source_ >= 1 && settle_source_ <= cell_count_ ? settle_source_ : cell;
  if (BlockOf(source) == BlockOf(cell)) return {StepKind::kSettle, 'B', BlockOf(cell) + 1};
  if (Row(source) == Row(cell)) return {StepKind::kSettle, 'R', Row(cell) + 1};
  // A source sharing neither block nor row must share the column, since PeerPass only records a
  // cell whose peer is being visited.
  return {StepKind::kSettle, 'C', Column(cell) + 1};
}

std::string Engine::FormatGridText() const {
  const int N = grid_size_;
  // The cell with the most candidates sets the width of every column, with 6 as the least.
  std::size_t w = 6;
  for (int cell = 1; cell <= cell_count_; ++cell)
    w = std::max<std::size_t>(w, static_cast<std::size_t>(CountOf(cand_[cell])));
  const std::size_t h = w / 2;

  std::string out(kCrLf);
  out += " |";
  for (int k = 1; k <= N; ++k) {
    const std::string number = std::to_string(k);
    out += std::string(h, ' ') + number;
    // Pads after the number so that each slot stays w wide with two digits too. The test keeps the
    // unsigned difference from wrapping.
    if (w > h + number.size()) out += std::string(w - h - number.size(), ' ');
  }
  out += kCrLf;
  out += std::string(N * w, '-');
  out += kCrLf;
  for (int r = 0; r < N; ++r) {
    std::string line(1, static_cast<char>(65 + r));
    line += '|';
    line += std::string(N * w, ' ');
    for (int k = 0; k < N; ++k) {
      const std::string cs = CandidateString(UnitTable(r, k, 0));
      // Centres the text under its column number; the 3 covers the two leading characters and the
      // 1-based count. With w = 6, a single symbol in the first column gets start 6, index 5, just
      // where the heading has its 1. For texts of up to w characters start stays at 3 or more,
      // clear of the row letter and bar.
      const std::size_t start = h + w * k + 3 - cs.size() / 2;  // 1-based position
      for (std::size_t i = 0; i < cs.size() && start - 1 + i < line.size(); ++i)
        line[start - 1 + i] = cs[i];
    }
    out += line;
    out += kCrLf;
  }
  return out;
}

}  // namespace norvane
