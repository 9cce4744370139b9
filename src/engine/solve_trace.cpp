#include "engine/solve_trace.h"

#include <algorithm>
#include <utility>

#include "engine/grid_string.h"

namespace norvane {

namespace {

// Reports made after their candidate left the cell: an elimination, with the symbol as its value.
bool ReportedAfterRemoval(StepKind kind, char unit) {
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

std::vector<Mask> AllCandidates(const Engine& engine) {
  std::vector<Mask> cells(engine.CellCount() + 1, 0);
  for (int cell = 1; cell <= engine.CellCount(); ++cell) cells[cell] = engine.Candidates(cell);
  return cells;
}

// The cells named in brackets in text, each once, in order of first mention.
std::vector<int> NamedCells(const Engine& engine, std::string_view text) {
  std::vector<int> cells;
  for (std::size_t open = text.find('['); open != std::string_view::npos;
       open = text.find('[', open + 1)) {
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) break;
    const int cell = CellOfLabel(engine, text.substr(open + 1, close - open - 1));
    if (cell != 0 && std::find(cells.begin(), cells.end(), cell) == cells.end())
      cells.push_back(cell);
  }
  return cells;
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

  bool TraceEnabled() const override { return true; }
  void Trace(std::string_view text) override { trace_.printed += PrintedTraceText(text); }
  void TraceStep(const TracedStep& step) override {
    if (step.text.empty()) return;
    SolveStep kept{step.kind,
                   step.technique,
                   step.unit,
                   step.cell,
                   std::string(step.value),
                   std::string(step.text),
                   std::string(step.hint),
                   step.score,
                   AllCandidates(engine_),
                   NamedCells(engine_, step.text)};
    if (ReportedAfterRemoval(step.kind, step.unit) && !step.value.empty())
      kept.before[step.cell] |= engine_.SymbolMask(step.value.front());
    trace_.steps.push_back(std::move(kept));
  }

 private:
  EngineHost none_;
  const Engine& engine_;
  EngineHost* forward_;
  SolveTrace& trace_;
};

}  // namespace

std::string PrintedTraceText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
  plain += '\n';
  return plain;
}

int CellOfLabel(const Engine& engine, std::string_view label) {
  if (label.size() < 2) return 0;
  const int row = label[0] - 'A';
  int column = 0;
  for (const char digit : label.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    column = column * 10 + (digit - '0');
    if (column > engine.GridSize()) return 0;
  }
  if (row < 0 || row >= engine.GridSize() || column < 1) return 0;
  return row * engine.GridSize() + column;
}

SolveTrace TraceSolve(Engine& engine, std::string_view grid, bool quiet, EngineHost* forward) {
  SolveTrace trace;
  trace.puzzle = std::string(grid);
  Recorder recorder(engine, forward, trace);
  engine.SetHost(&recorder);
  LoadGridString(engine, grid);
  trace.solved = engine.SolveGrid(quiet);
  engine.SetHost(forward);
  trace.end = AllCandidates(engine);
  trace.guessing_allowed = engine.GuessingAllowed();
  trace.guess_used = engine.GuessUsed();
  trace.cells_to_go = engine.CellsToGo();
  trace.score = engine.DifficultyScore();
  trace.solution_count = engine.SolutionCount();
  return trace;
}

}  // namespace norvane
