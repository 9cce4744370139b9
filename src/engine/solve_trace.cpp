/*
 * Records a solve by standing in as the engine's host: the step reports it keeps are copied, with
 * the candidates at that moment, into a SolveTrace. The trace stores the differences between steps
 * plus a whole grid at intervals, and rebuilds an earlier grid from them on request. Building has
 * a fixed order: Begin, then Add for each kept report, then Finish. Differences are taken against
 * the grid of the previous Add, which Finish throws away.
 */
#include "engine/solve_trace.h"

#include <algorithm>
#include <limits>

#include "engine/grid_string.h"

namespace norvane {

namespace {

// Reports made after their candidate left the cell: an elimination, with the symbol as its value.
bool ReportedAfterRemoval(StepKind kind, char unit) {
  // The unit letter tells two sorts of report under one kind apart, in opposite ways: a settle
  // with a letter is an elimination, while a claiming, pointing or naked pair report is one
  // without a letter.
  switch (kind) {
    case StepKind::kSettle:
      return unit != 0;
    case StepKind::kClaiming:
    case StepKind::kPointing:
    case StepKind::kNakedPairs:
      return unit == 0;
    default:
      return false;
  }
}

void ReadCandidates(const Engine& engine, std::vector<Mask>& cells) {
  cells.assign(engine.CellCount() + 1, 0);
  for (int cell = 1; cell <= engine.CellCount(); ++cell) cells[cell] = engine.Candidates(cell);
}

std::uint16_t ShortSize(std::string_view text) {
  // Kept has 16 bits for each size, so Add cuts a longer text to 65535 characters and the offsets
  // still match.
  return static_cast<std::uint16_t>(
      std::min<std::size_t>(text.size(), std::numeric_limits<std::uint16_t>::max()));
}

// Keeps the trace; passes the other hooks on.
class Recorder : public EngineHost {
 public:
  Recorder(const Engine& engine, EngineHost* forward, SolveTrace& trace)
      : engine_(engine), forward_(forward != nullptr ? forward : &none_), trace_(trace) {}

  void Yield() override { forward_->Yield(); }
  void ShowProgress(std::string_view message, bool show, int value) override {
    forward_->ShowProgress(message, show, value);
  }
  bool AskHint(int cell, std::string_view prompt) override {
    return forward_->AskHint(cell, prompt);
  }
  void TellNoHint(std::string_view message) override { forward_->TellNoHint(message); }

  // True even when forward does not trace, as the recorder needs the step reports itself.
  bool TraceEnabled() const override { return true; }
  void Trace(std::string_view text) override {
    if (forward_->TraceEnabled()) forward_->Trace(text);
  }
  void TraceStep(const TracedStep& step) override {
    if (forward_->TraceEnabled()) forward_->TraceStep(step);
    if (step.text.empty() || SettlesAGiven(step)) return;
    ReadCandidates(engine_, now_);
    const Mask back = ReportedAfterRemoval(step.kind, step.unit) && !step.value.empty()
                          ? engine_.SymbolMask(step.value.front())
                          : Mask{0};
    trace_.Add(step, now_, back);
  }

 private:
  // Looks at the kind alone, so an elimination reported as kSettle on a given's cell is left out
  // as well.
  bool SettlesAGiven(const TracedStep& step) const {
    return step.kind == StepKind::kSettle && !engine_.GivenValue(step.cell).empty();
  }

  EngineHost none_;
  const Engine& engine_;
  EngineHost* forward_;
  SolveTrace& trace_;
  std::vector<Mask> now_;
};

}  // namespace

// With words 40, value_size 1 and text_size 20, the value begins at 40, the text at 41 and the
// hint at 61. A later Add or Finish may reallocate words_ and invalidate the views.
SolveStep SolveTrace::Step(int i) const {
  const Kept& kept = steps_[i];
  const std::string_view words(words_);
  const std::string_view value = words.substr(kept.words, kept.value_size);
  const std::string_view text = words.substr(kept.words + kept.value_size, kept.text_size);
  const std::string_view hint =
      words.substr(kept.words + kept.value_size + kept.text_size, kept.hint_size);
  return {static_cast<StepKind>(kept.kind),
          static_cast<StepKind>(kept.technique),
          kept.unit,
          kept.cell,
          kept.score,
          kept.own,
          value,
          text,
          hint};
}

// Step 130 starts from checkpoint 2, the grid at step 128, and replays the changes of steps 129
// and 130. Step i's own changes are included because they led up to its report.
std::vector<Mask> SolveTrace::Before(int i) const {
  const std::size_t cells = end.size();
  const int checkpoint = i / kCheckpointSteps;
  std::vector<Mask> grid(checkpoints_.begin() + checkpoint * cells,
                         checkpoints_.begin() + (checkpoint + 1) * cells);
  for (int j = checkpoint * kCheckpointSteps + 1; j <= i; ++j) {
    const std::size_t last = j + 1 < StepCount() ? steps_[j + 1].changes : changes_.size();
    for (std::size_t c = steps_[j].changes; c < last; ++c)
      grid[changes_[c].cell] = changes_[c].mask;
  }
  grid[steps_[i].cell] |= steps_[i].back;
  return grid;
}

std::vector<int> SolveTrace::NamedCells(int i) const {
  const std::string_view text = Step(i).text;
  std::vector<int> cells;
  for (std::size_t open = text.find('['); open != std::string_view::npos;
       open = text.find('[', open + 1)) {
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) break;
    const int cell = CellOfLabel(grid_size_, text.substr(open + 1, close - open - 1));
    if (cell != 0 && std::find(cells.begin(), cells.end(), cell) == cells.end())
      cells.push_back(cell);
  }
  return cells;
}

std::size_t SolveTrace::KeptBytes() const {
  return puzzle.capacity() + words_.capacity() + steps_.capacity() * sizeof(Kept) +
         changes_.capacity() * sizeof(Change) +
         (checkpoints_.capacity() + end.capacity() + last_.capacity()) * sizeof(Mask);
}

void SolveTrace::Begin(std::string_view grid, const std::vector<Mask>& start, int gridSize) {
  puzzle = std::string(grid);
  grid_size_ = gridSize;
  // The first Add compares with this grid. Setting end as well gives Before its checkpoint width
  // ahead of Finish.
  last_ = start;
  end = start;
}

void SolveTrace::Add(const TracedStep& step, const std::vector<Mask>& now, Mask back) {
  const auto at = static_cast<std::uint32_t>(words_.size());
  const std::uint16_t value_size = ShortSize(step.value);
  const std::uint16_t text_size = ShortSize(step.text);
  const std::uint16_t hint_size = ShortSize(step.hint);
  words_.append(step.value.substr(0, value_size));
  words_.append(step.text.substr(0, text_size));
  words_.append(step.hint.substr(0, hint_size));
  Kept kept{};
  kept.words = at;
  // Taken before the loop below adds this step's changes; the next step's value marks where they
  // end.
  kept.changes = static_cast<std::uint32_t>(changes_.size());
  kept.score = step.score;
  kept.value_size = value_size;
  kept.text_size = text_size;
  kept.hint_size = hint_size;
  kept.cell = static_cast<std::int16_t>(step.cell);
  kept.back = back;
  kept.own = now[step.cell];
  kept.kind = static_cast<std::uint8_t>(step.kind);
  kept.technique = static_cast<std::uint8_t>(step.technique);
  kept.unit = step.unit;
  steps_.push_back(kept);
  // Changes made around reports that were not kept, such as settled givens, are picked up here by
  // the next kept step.
  for (std::size_t cell = 1; cell < now.size(); ++cell) {
    if (now[cell] != last_[cell]) changes_.push_back({static_cast<std::int16_t>(cell), now[cell]});
  }
  // The size less one is the index of the step just added, so steps 0, 64 and 128 store a whole
  // grid.
  if ((steps_.size() - 1) % kCheckpointSteps == 0)
    checkpoints_.insert(checkpoints_.end(), now.begin(), now.end());
  last_ = now;
}

void SolveTrace::Finish(const Engine& engine) {
  ReadCandidates(engine, end);
  guessing_allowed = engine.GuessingAllowed();
  guess_used = engine.GuessUsed();
  cells_to_go = engine.CellsToGo();
  score = engine.DifficultyScore();
  solution_count = engine.SolutionCount();
  // Swapping with an empty vector gives the memory back, which clear would not. No Add may follow,
  // since it compares with last_.
  std::vector<Mask>().swap(last_);
  words_.shrink_to_fit();
  steps_.shrink_to_fit();
  changes_.shrink_to_fit();
  checkpoints_.shrink_to_fit();
}

std::string PrintedTraceText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
  plain += '\n';
  return plain;
}

// On a grid of 9 rows, B3 has row 1 and column 3, so it is cell 1 * 9 + 3 = 12; A0 and A10 give 0.
int CellOfLabel(int gridSize, std::string_view label) {
  if (label.size() < 2) return 0;
  const int row = label[0] - 'A';
  int column = 0;
  for (const char digit : label.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    column = column * 10 + (digit - '0');
    // Checked at every digit, so a long run of digits cannot overflow column.
    if (column > gridSize) return 0;
  }
  if (row < 0 || row >= gridSize || column < 1) return 0;
  return row * gridSize + column;
}

SolveTrace TraceSolve(Engine& engine, std::string_view grid, bool quiet, EngineHost* forward) {
  SolveTrace trace;
  LoadGridString(engine, grid);
  std::vector<Mask> start;
  ReadCandidates(engine, start);
  trace.Begin(grid, start, engine.GridSize());
  Recorder recorder(engine, forward, trace);
  engine.SetHost(&recorder);
  trace.solved = engine.SolveGrid(quiet);
  // The recorder is a local, so the engine has to let go of it before the return.
  engine.SetHost(forward);
  trace.Finish(engine);
  return trace;
}

}  // namespace norvane
