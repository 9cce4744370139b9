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

#include <string_view>

namespace norvane {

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

  // The hint offer: prompt is the hint sentence, a line break and the question. Returns true
  // when the user takes the hint. cell is the hint cell (1..CellCount), for pointing at it.
  virtual bool AskHint(int /*cell*/, std::string_view /*prompt*/) { return true; }

  // Told when the hint solve found no step to offer.
  virtual void TellNoHint(std::string_view /*message*/) {}
};

}  // namespace norvane
