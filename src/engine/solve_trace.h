// A solve with the step trace on, kept compactly step by step: for each step what the engine
// reported (its text, hint sentence and running score), and the grid just before it, worked out
// when asked for.
//
//   SolveTrace t = TraceSolve(engine, "100000002090...", true, nullptr);
//   t.StepCount()    the steps kept
//   t.Step(i).text   one step's line as the trace prints it
//   t.Before(i)      each cell's candidates just before step i
//
// Only reports with a step text are steps; the final report of the solve is not one, and neither
// is the settling of a given (a report of technique 1 on a cell of the puzzle): that is the
// puzzle itself, not a step of its solve. The running scores still count those reports, as the
// engine weighs them.
//
// Memory. The texts of all steps lie one after another in one string; a step holds its fields
// and where its texts are. The grid is kept as the cells each step changed, with the whole grid
// every kCheckpointSteps steps, so Before(i) replays at most that many steps' changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace norvane {

// One kept step. The views point into the trace and live as long as it does.
struct SolveStep {
  StepKind kind;           // of the report
  StepKind technique;      // TechniqueNumber at the report (kGuess for a guess)
  char unit;               // 0, 'R', 'C' or 'B'
  int cell;                // the report's cell (1 for the reports that name none)
  std::int32_t score;      // DifficultyScore with this step counted
  Mask own;                // the candidates of the step's cell at the report
  std::string_view value;  // the report's value
  std::string_view text;   // the step's line as the trace prints it
  std::string_view hint;   // the hint sentence of the step, "" when it gives none
};

class SolveTrace {
 public:
  static constexpr int kCheckpointSteps = 64;

  std::string puzzle;     // the GridString solved
  std::vector<Mask> end;  // each cell's candidates when the solve ended; element 0 unused
  bool solved = false;
  bool guessing_allowed = true;
  bool guess_used = false;
  int cells_to_go = 0;
  std::int32_t score = 0;
  std::int64_t solution_count = 0;

  int StepCount() const { return static_cast<int>(steps_.size()); }
  bool Empty() const { return steps_.empty(); }
  SolveStep Step(int i) const;  // 0 <= i < StepCount()
  // Each cell's candidates just before step i (element 0 unused); a removal's symbol is still
  // in its cell.
  std::vector<Mask> Before(int i) const;
  // The cells step i's text names ("[A1]"), each once, first mention first.
  std::vector<int> NamedCells(int i) const;
  // The bytes the kept steps take, for measuring.
  std::size_t KeptBytes() const;

  // --- Building (TraceSolve) ------------------------------------------------------------------
  // Starts the record from the grid before the solve: cells, each cell's candidates.
  void Begin(std::string_view grid, const std::vector<Mask>& start, int gridSize);
  // Adds a report as a step, the grid as it stands at the report (now), and back: the symbol
  // a removal's report was made after taking out of its cell (0: none).
  void Add(const TracedStep& step, const std::vector<Mask>& now, Mask back);
  // Takes the outcome from engine once its solve has ended, and lets go of the building space.
  void Finish(const Engine& engine);

 private:
  struct Kept {
    std::uint32_t words;    // where value, text and hint begin in words_, one after another
    std::uint32_t changes;  // where the step's changes begin in changes_
    std::int32_t score;
    std::uint16_t value_size;
    std::uint16_t text_size;
    std::uint16_t hint_size;
    std::int16_t cell;
    Mask back;  // added to the step's cell in Before
    Mask own;
    std::uint8_t kind;  // StepKind
    std::uint8_t technique;
    char unit;
  };
  struct Change {
    std::int16_t cell;
    Mask mask;
  };

  std::string words_;
  std::vector<Kept> steps_;
  std::vector<Change> changes_;    // each step's cells that changed since the step before
  std::vector<Mask> checkpoints_;  // the grid at steps 0, kCheckpointSteps, ...: cells + 1 each
  std::vector<Mask> last_;         // the grid at the last step added (while building)
  int grid_size_ = 9;
};

// One piece of trace text as the tool prints it: every CR that comes before an LF dropped, and a
// line break after.
std::string PrintedTraceText(std::string_view text);

// The cell a label such as "A1" or "I9" names on a grid of gridSize rows; 0 when it names none.
int CellOfLabel(int gridSize, std::string_view label);
inline int CellOfLabel(const Engine& engine, std::string_view label) {
  return CellOfLabel(engine.GridSize(), label);
}

// Loads grid (a GridString) into engine and solves it with the trace on (quiet: no busy display),
// the hooks going on to forward (nullptr: none); the trace text goes on only when forward traces
// itself. The engine keeps its guessing setting; its host is forward afterwards.
SolveTrace TraceSolve(Engine& engine, std::string_view grid, bool quiet, EngineHost* forward);

}  // namespace norvane
