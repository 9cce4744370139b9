// The hint: a solve in hint mode that stops at the first step fixing an empty cell's value.
#include <string>

#include "engine/engine.h"
#include "engine/operation_guard.h"

namespace norvane {

std::string Engine::FindHint() {
  const OperationGuard guard(running_operation_, "FindHint");
  const bool remembered = guessing_allowed_;
  guessing_allowed_ = false;
  hint_mode_ = true;
  // ResetEngine leaves this flag alone, and a leftover true would stop the techniques at their
  // first placement.
  hint_found_ = false;
  find_ = {};
  for (HintClue& find : rung_finds_) find = {};
  single_find_ = {};
  hint_clue_ = {};

  RunSolve(true);

  std::string result;
  if (hint_found_) {
    // Row 2, column 3 on a 9-wide grid is cell (2 - 1) * 9 + 3 = 12.
    const int k = (hint_row_ - 1) * grid_size_ + hint_column_;
    const std::string prompt = hint_text_ + "\r\n" + "Do you want to enter this number ?";
    if (host_->AskHint(k, prompt)) {
      // Keeps the last three digits: cell 5 goes from "0005" to "005", so with symbol 7 the result
      // is "0057".
      const std::string padded = "000" + std::to_string(k);
      result = padded.substr(padded.size() - 3) + hint_symbol_;
    }
  } else {
    host_->TellNoHint("Sorry, but there is no hint available for the current SuDoku.");
  }
  guessing_allowed_ = remembered;
  ReportStep(StepKind::kEnd, 0, 1, "1");
  hint_mode_ = false;
  hint_found_ = false;
  return result;
}

}  // namespace norvane
