// The engine is not re-entrant: in a debug build, SolveGrid or FindHint started from a host hook
// while another operation runs aborts with a message naming both.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

enum class Hook { kYield, kShowProgress, kAskHint };
enum class Operation { kSolveGrid, kFindHint };

// Runs an action from one of its hooks.
class ReenteringHost : public EngineHost {
 public:
  ReenteringHost(Hook hook, std::function<void()> action) : hook_(hook), action_(action) {}

  void Yield() override { RunAt(Hook::kYield); }
  void ShowProgress(std::string_view, bool, int) override { RunAt(Hook::kShowProgress); }
  bool AskHint(int, std::string_view) override {
    RunAt(Hook::kAskHint);
    return true;
  }

 private:
  void RunAt(Hook hook) {
    if (hook == hook_) action_();
  }

  Hook hook_;
  std::function<void()> action_;
};

void Start(Engine& engine, Operation operation) {
  if (operation == Operation::kSolveGrid) {
    engine.SolveGrid(false);  // with the busy display, so that ShowProgress is called
  } else {
    engine.FindHint();
  }
}

struct ReentryCase {
  const char* name;
  Operation running;
  Hook hook;
  Operation started;
  const char* message;
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
  *os << c.message;
}

const ReentryCase kReentryCases[] = {
    {"SolveFromTheSolvesYield", Operation::kSolveGrid, Hook::kYield, Operation::kSolveGrid,
     "SolveGrid started while SolveGrid runs"},
    {"HintFromTheSolvesBusyDisplay", Operation::kSolveGrid, Hook::kShowProgress,
     Operation::kFindHint, "FindHint started while SolveGrid runs"},
    {"SolveFromTheHintsYield", Operation::kFindHint, Hook::kYield, Operation::kSolveGrid,
     "SolveGrid started while FindHint runs"},
    {"HintFromTheHintsQuestion", Operation::kFindHint, Hook::kAskHint, Operation::kFindHint,
     "FindHint started while FindHint runs"},
};

class ReentryDeathTest : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(ReentryDeathTest, SecondOperationFromAHookAborts) {
#ifdef NDEBUG
  GTEST_SKIP() << "the re-entry guard is compiled into debug builds only";
#endif
  const ReentryCase& c = GetParam();
  std::string puzzle(kSolution);
  puzzle[4] = '0';  // one hint, and a solve with several passes
  Engine engine;
  ReenteringHost host(c.hook, [&] { Start(engine, c.started); });
  engine.SetHost(&host);
  LoadGridString(engine, puzzle);
  EXPECT_DEATH(Start(engine, c.running), c.message);
}

INSTANTIATE_TEST_SUITE_P(Hooks, ReentryDeathTest, ::testing::ValuesIn(kReentryCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace norvane::testing
