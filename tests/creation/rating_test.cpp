#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "engine/grid_string.h"

namespace norvane {
namespace {

// A puzzle that logic finishes in some shuffled copies and not in others.
constexpr const char* kMixed =
    "000040060010006050030080000005007840000000701000000090000051400008090006407300000";
// A puzzle that the settling of its givens finishes.
constexpr const char* kEasy =
    "000304600000890000410007090100000840000700005000900716000000400600000059904050103";

// Records the hooks RateLevel calls.
class RecordingHost : public EngineHost {
 public:
  void Yield() override { ++yields; }
  void ShowProgress(std::string_view message, bool show, int value) override {
    progress.emplace_back(std::string(message), show, value);
  }
  int yields = 0;
  std::vector<std::tuple<std::string, bool, int>> progress;
};

class RatingTest : public ::testing::Test {
 protected:
  RatingTest() : random_(11), creator_(engine_, random_, &host_) { creator_.InitLevelNames(); }
  Engine engine_;
  Random random_;
  RecordingHost host_;
  Creator creator_;
};

TEST(RatingArithmeticTest, RoundsHalvesToTheEvenNeighbour) {
  const std::vector<std::tuple<std::int64_t, std::int64_t>> cases = {
      {1225, 122}, {1235, 124}, {1224, 122}, {1226, 123}, {5, 0},
      {15, 2},     {0, 0},      {1500, 150}, {610, 61},   {10000000005, 1000000000}};
  for (const auto& [total, expected] : cases)
    EXPECT_EQ(Creator::RoundHalfEven(total, 10), expected) << total << " / 10";
}

TEST(RatingArithmeticTest, ThresholdBoundsBelongToTheHigherLevel) {
  const std::vector<std::tuple<double, int>> cases = {
      {0, 0},       {1.99, 0}, {2, 1},        {199.99, 1}, {200, 2},      {2799.99, 2}, {2800, 3},
      {5999.99, 3}, {6000, 4}, {28999.99, 4}, {29000, 5},  {69999.99, 5}, {70000, 6},   {1e9, 6}};
  for (const auto& [x, index] : cases) EXPECT_EQ(Creator::LevelIndexFor(x), index) << "x = " << x;
}

TEST(RatingArithmeticTest, TrailWeightsByTechnique) {
  const std::string symbols = "123456789A0x";
  const std::vector<int> weights = {1, 30, 100, 100, 80, 100, 100, 600, 0, 0, 0, 0};
  for (std::size_t i = 0; i < symbols.size(); ++i)
    EXPECT_EQ(Creator::TrailWeight(symbols[i]), weights[i]) << symbols[i];
}

// Ten solved samples of score 150 and trail "12": A = 150, B = 61, x = 91.5, index 1.
TEST(RatingArithmeticTest, WorkedExample) {
  const std::int64_t term = Creator::TrailSum("12");
  EXPECT_EQ(term, 61);
  const std::int64_t a = Creator::RoundHalfEven(10 * 150, Creator::kSamples);
  const std::int64_t b = Creator::RoundHalfEven(10 * term, Creator::kSamples);
  const double x = Creator::RatingValue(a, b);
  EXPECT_DOUBLE_EQ(x, 91.5);
  EXPECT_EQ(Creator::LevelIndexFor(x), 1);
}

// Terms past 16 bits and products past 32 bits are carried exactly.
TEST(RatingArithmeticTest, LongTrailsAndLargeProductsDoNotOverflow) {
  EXPECT_EQ(Creator::TrailSum(std::string(100, '8')), 600LL * 5050);
  EXPECT_DOUBLE_EQ(Creator::RatingValue(100000, 100000), 1e8);
}

TEST_F(RatingTest, ShowsAndClearsTheBusyDisplayAndYieldsOncePerTrailSymbol) {
  RatingDetail detail;
  creator_.RateLevel(kMixed, &detail);
  using Call = std::tuple<std::string, bool, int>;
  EXPECT_EQ(host_.progress, (std::vector<Call>{{"Checking Level", true, 0}, {"", false, 0}}));
  int symbols = 0;
  for (const RatingSample& sample : detail.samples) symbols += sample.trail.size();
  EXPECT_GT(symbols, 0);
  EXPECT_EQ(host_.yields, symbols);
}

TEST_F(RatingTest, RestoresGuessingAllowed) {
  for (bool before : {true, false}) {
    engine_.SetGuessingAllowed(before);
    creator_.RateLevel(kMixed);
    EXPECT_EQ(engine_.GuessingAllowed(), before);
  }
}

// Replaying the generator shows each sample is ShuffleGrid of the grid passed in, in order,
// and that the engine is left holding the last one.
TEST_F(RatingTest, EverySampleShufflesTheOriginalGrid) {
  RatingDetail detail;
  random_.Seed(99);
  creator_.RateLevel(kMixed, &detail);
  ASSERT_EQ(detail.samples.size(), 10u);
  EXPECT_EQ(engine_.GetGridString(), detail.samples.back().grid);

  Engine engine;
  Random replay(99);
  Creator creator(engine, replay);
  for (const RatingSample& sample : detail.samples)
    EXPECT_EQ(sample.grid, creator.ShuffleGrid(kMixed));
}

// A and B come from the samples with the penalties for unsolved ones.
TEST_F(RatingTest, AveragesIncludeThePenaltiesOfUnsolvedSamples) {
  RatingDetail detail;
  random_.Seed(1);  // a seed under which some copies are solved and some are not
  const int index = creator_.RateLevel(kMixed, &detail);
  std::int64_t s = 0, t = 0;
  int unsolved = 0;
  for (const RatingSample& sample : detail.samples) {
    if (!sample.solved) ++unsolved;
    s += sample.score + (sample.solved ? 0 : 1000);
    t += Creator::TrailSum(sample.trail) + (sample.solved ? 0 : 100000);
  }
  ASSERT_GT(unsolved, 0);
  ASSERT_LT(unsolved, 10);
  EXPECT_EQ(detail.a, Creator::RoundHalfEven(s, 10));
  EXPECT_EQ(detail.b, Creator::RoundHalfEven(t, 10));
  EXPECT_DOUBLE_EQ(detail.x, detail.a * static_cast<double>(detail.b) / 100);
  EXPECT_EQ(index, detail.index);
  EXPECT_GE(index, 4);  // one unsolved sample already adds 100 to A and 10000 to B
}

TEST_F(RatingTest, EmptyGridIsTheTopLevel) {
  RatingDetail detail;
  EXPECT_EQ(creator_.RateLevel(std::string(81, '0'), &detail), 6);
  for (const RatingSample& sample : detail.samples) EXPECT_FALSE(sample.solved);
  EXPECT_GE(detail.a, 1000);
  EXPECT_GE(detail.b, 100000);
}

TEST_F(RatingTest, SinglesOnlyPuzzleIsLevelOneAndRatesRepeatablyUnderOneSeed) {
  random_.Seed(5);
  RatingDetail first, second;
  const int index = creator_.RateLevel(kEasy, &first);
  random_.Seed(5);
  creator_.RateLevel(kEasy, &second);
  EXPECT_EQ(index, 0);
  for (const RatingSample& sample : first.samples) {
    EXPECT_TRUE(sample.solved);
    EXPECT_EQ(sample.trail, "1");
  }
  EXPECT_EQ(first.a, second.a);
  EXPECT_EQ(first.b, second.b);
  EXPECT_EQ(creator_.LevelName(index), std::to_string(index + 1));
}

TEST_F(RatingTest, LevelNames) {
  for (int i = 0; i < 7; ++i) EXPECT_EQ(creator_.LevelName(i), std::to_string(i + 1));
  EXPECT_EQ(creator_.LevelName(-1), "");
  EXPECT_EQ(creator_.LevelName(7), "");
}

// --- The rating is an engine operation: in a debug build, an operation started from a hook while
// another runs aborts with a message naming both. -------------------------------------------

enum class Hook { kYield, kShowProgress };
enum class Operation { kSolveGrid, kRateLevel };

// Runs an action from one of its hooks.
class ReenteringHost : public EngineHost {
 public:
  ReenteringHost(Hook hook, std::function<void()> action) : hook_(hook), action_(action) {}

  void Yield() override {
    if (hook_ == Hook::kYield) action_();
  }
  void ShowProgress(std::string_view, bool, int) override {
    if (hook_ == Hook::kShowProgress) action_();
  }

 private:
  Hook hook_;
  std::function<void()> action_;
};

struct ReentryCase {
  const char* name;
  Operation running;  // its hooks go to the host
  Hook hook;
  Operation started;
  const char* message;
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
  *os << c.message;
}

const ReentryCase kReentryCases[] = {
    {"SolveFromTheRatingsBusyDisplay", Operation::kRateLevel, Hook::kShowProgress,
     Operation::kSolveGrid, "SolveGrid started while RateLevel runs"},
    // The rating yields between its samples' solves: the engine is still taken then.
    {"SolveBetweenTheRatingsSamples", Operation::kRateLevel, Hook::kYield, Operation::kSolveGrid,
     "SolveGrid started while RateLevel runs"},
    {"RatingFromTheRatingsBusyDisplay", Operation::kRateLevel, Hook::kShowProgress,
     Operation::kRateLevel, "RateLevel started while RateLevel runs"},
    {"RatingFromTheSolvesYield", Operation::kSolveGrid, Hook::kYield, Operation::kRateLevel,
     "RateLevel started while SolveGrid runs"},
};

class RatingReentryDeathTest : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(RatingReentryDeathTest, SecondOperationFromAHookAborts) {
#ifdef NDEBUG
  GTEST_SKIP() << "the re-entry guard is compiled into debug builds only";
#endif
  const ReentryCase& c = GetParam();
  Engine engine;
  Random random(3);
  Creator creator(engine, random);
  auto start = [&](Operation operation) {
    if (operation == Operation::kSolveGrid) {
      LoadGridString(engine, kEasy);
      engine.SolveGrid(true);
    } else {
      creator.RateLevel(kEasy);
    }
  };
  ReenteringHost host(c.hook, [&] { start(c.started); });
  if (c.running == Operation::kSolveGrid) {
    engine.SetHost(&host);
  } else {
    creator.SetHost(&host);
  }
  EXPECT_DEATH(start(c.running), c.message);
}

INSTANTIATE_TEST_SUITE_P(Hooks, RatingReentryDeathTest, ::testing::ValuesIn(kReentryCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace norvane
