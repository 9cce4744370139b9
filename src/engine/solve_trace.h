// A solve with the step trace on, kept step by step: the text `norvane-cli trace` prints, and for
// each step what the engine reported, the running score and the grid just before it.
//
//   SolveTrace t = TraceSolve(engine, "100000002090...", true, nullptr);
//   t.printed        the whole trace as the tool prints it (headings, steps, grid pictures)
//   t.steps[i].text  one step's line of it; t.steps[i].before its grid, candidates per cell
//
// Only reports with a step text are steps; the final report of the solve is not one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace norvane {

struct SolveStep {
  StepKind kind;             // of the report
  StepKind technique;        // TechniqueNumber at the report (kGuess for a guess)
  char unit;                 // 0, 'R', 'C' or 'B'
  int cell;                  // the report's cell (1 for the reports that name none)
  std::string value;         // the report's value
  std::string text;          // the step's line as the trace prints it
  std::string hint;          // the hint sentence of the step, "" when it gives none
  std::int32_t score;        // DifficultyScore with this step counted
  std::vector<Mask> before;  // each cell's candidates just before the step; element 0 unused
  std::vector<int> cells;    // the cells the text names ("[A1]"), first mention first
};

struct SolveTrace {
  std::string puzzle;   // the GridString solved
  std::string printed;  // the whole trace as printed (see PrintedTraceText)
  std::vector<SolveStep> steps;
  std::vector<Mask> end;  // each cell's candidates when the solve ended; element 0 unused
  bool solved = false;
  bool guessing_allowed = true;
  bool guess_used = false;
  int cells_to_go = 0;
  std::int32_t score = 0;
  std::int64_t solution_count = 0;
};

// One piece of trace text as the tool prints it: every CR that comes before an LF dropped, and a
// line break after.
std::string PrintedTraceText(std::string_view text);

// The cell a label such as "A1" or "I9" names on engine's grid; 0 when it names none.
int CellOfLabel(const Engine& engine, std::string_view label);

// Loads grid (a GridString) into engine and solves it with the trace on (quiet: no busy display),
// the hooks other than the trace going to forward (nullptr: none). The engine keeps its guessing
// setting; its host is forward afterwards.
SolveTrace TraceSolve(Engine& engine, std::string_view grid, bool quiet, EngineHost* forward);

}  // namespace norvane
