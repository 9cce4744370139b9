// The engine's view of whoever runs it: the window, the command-line tool or a test.
//
// Every hook has a do-nothing default, so a host overrides only what it needs. The engine calls
// these on its own thread, in the middle of an operation; a hook must not start another engine
// operation (the engine is not re-entrant).
#pragma once

#include <string_view>

namespace norvane {

class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // Called once per pass of the solve loop: a chance to let window events run.
  virtual void Yield() {}

  // The busy display: message in the status strip, busy pointer while show is true,
  // progress value 0..100.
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
