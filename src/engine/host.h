// The engine's view of whoever runs it: the window, the command-line tool or a test.
//
// Every hook has a do-nothing default, so a host overrides only what it needs. The engine calls
// the hooks on the thread of the caller of the running operation (SolveGrid, FindHint or the
// level rating), from the middle of that operation. A hook must not start another engine
// operation: the engine is not re-entrant, and debug builds abort when it happens.
//
// Yield points. Yield and ShowProgress are where a host may let pending events run (a host with
// an event loop typically runs it in both); the engine treats a ShowProgress call as a yield point
// just like Yield. An event handled at a yield point must not start an engine operation: the host
// holds such a request back or ignores it until the running operation has returned.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/techniques.h"

namespace norvane {

// One report of a traced solve, as the engine made it. The views live for the hook call only.
struct TracedStep {
  StepKind kind;           // the kind of the report
  StepKind technique;      // TechniqueNumber at the report (kGuess while guessing)
  char unit;               // 0, 'R', 'C' or 'B'
  int cell;                // the report's cell (1 for the reports that name none)
  std::string_view value;  // the report's value: a symbol, a pair, a subset's sentence, ...
  std::string_view text;   // the step text alone, as it goes to Trace; "" for none
  std::string_view hint;   // the hint sentence the step gives, "" when it gives none (also
                           // inside cell forcing's trials)
  std::int32_t score;      // DifficultyScore with the step counted
};

class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // Called once per pass of the solve loop: a chance to let window events run.
  virtual void Yield() {}

  // The busy display: message in the status strip, busy pointer while show is true,
  // progress value 0..100. A yield point like Yield.
  virtual void ShowProgress(std::string_view /*message*/, bool /*show*/, int /*value*/) {}

  // The step trace. Step texts and grid pictures are composed only while this returns true.
  virtual bool TraceEnabled() const { return false; }
  virtual void Trace(std::string_view /*text*/) {}
  // Every report but the final one, while TraceEnabled, before its text goes to Trace. The
  // engine's state may be read here (candidates, counters); no operation may start.
  virtual void TraceStep(const TracedStep& /*step*/) {}

  // The hint offer: prompt is the hint sentence, a line break and the question. Returns true
  // when the user takes the hint. cell is the hint cell (1..CellCount), for pointing at it.
  virtual bool AskHint(int /*cell*/, std::string_view /*prompt*/) { return true; }

  // Told when the hint solve found no step to offer.
  virtual void TellNoHint(std::string_view /*message*/) {}
};

}  // namespace norvane
