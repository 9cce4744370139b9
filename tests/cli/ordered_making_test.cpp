// Items made by several jobs and written in order: the same output for every number of jobs,
// whatever order the jobs finish in, and a failed item ends the run after the items before it.
#include "ordered_making.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "io_status.h"

namespace norvane::cli {
namespace {

constexpr std::uint32_t kSeed = 77;

// The seeds of the first count items of a run seeded with kSeed, one per line.
std::string SeedLines(int count) {
  ItemSeeds seeds(kSeed);
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(seeds.Next()) + "\n";
  return text;
}

struct Made {
  int status = -1;
  std::string out;
  std::string err;
  bool jobs_overlapped = false;
  bool job_out_of_range = false;
};

// Makes count items that write their seed, each taking a time of its own (so that later items
// often finish first); the item whose seed is failing_seed fails.
Made Make(std::int64_t count, int jobs, std::uint32_t failing_seed = 0) {
  Made made;
  std::array<std::atomic<bool>, 8> busy{};
  std::atomic<bool> overlapped{false}, out_of_range{false};
  const MakeItem make = [&](int job, std::uint32_t seed, std::string& text, std::string& error) {
    if (job < 0 || job >= jobs || job >= static_cast<int>(busy.size())) {
      out_of_range = true;
      return false;
    }
    if (busy[job].exchange(true)) overlapped = true;
    std::this_thread::sleep_for(std::chrono::microseconds(seed % 997));
    busy[job] = false;
    if (seed == failing_seed) {
      error = "item " + std::to_string(seed) + " failed";
      return false;
    }
    text = std::to_string(seed) + "\n";
    return true;
  };
  std::ostringstream out, err;
  made.status = MakeInOrder(count, jobs, kSeed, make, out, err);
  made.out = out.str();
  made.err = err.str();
  made.jobs_overlapped = overlapped;
  made.job_out_of_range = out_of_range;
  return made;
}

TEST(OrderedMakingTest, EveryNumberOfJobsWritesTheItemsInSeedOrder) {
  for (const int jobs : {1, 2, 3, 8}) {
    SCOPED_TRACE(jobs);
    const Made made = Make(60, jobs);
    EXPECT_EQ(made.status, kExitOk);
    EXPECT_EQ(made.out, SeedLines(60));
    EXPECT_EQ(made.err, "");
    EXPECT_FALSE(made.jobs_overlapped);
    EXPECT_FALSE(made.job_out_of_range);
  }
}

TEST(OrderedMakingTest, AFailedItemEndsTheRunAfterTheItemsBeforeIt) {
  ItemSeeds seeds(kSeed);
  std::uint32_t fifth = 0;
  for (int i = 0; i < 5; ++i) fifth = seeds.Next();
  for (const int jobs : {1, 2, 8}) {
    SCOPED_TRACE(jobs);
    const Made made = Make(40, jobs, fifth);
    EXPECT_EQ(made.status, kExitMalformed);
    EXPECT_EQ(made.out, SeedLines(4));
    EXPECT_EQ(made.err, "norvane-cli: item " + std::to_string(fifth) + " failed\n");
  }
}

TEST(OrderedMakingTest, NoItemsWriteNothing) {
  const Made made = Make(0, 2);
  EXPECT_EQ(made.status, kExitOk);
  EXPECT_EQ(made.out, "");
  EXPECT_EQ(made.err, "");
}

TEST(OrderedMakingTest, ItemSeedsDifferAndRepeatForASeed) {
  ItemSeeds first(kSeed), again(kSeed), other(kSeed + 1);
  std::vector<std::uint32_t> drawn;
  for (int i = 0; i < 100; ++i) {
    drawn.push_back(first.Next());
    EXPECT_EQ(again.Next(), drawn.back());
  }
  std::vector<std::uint32_t> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_NE(other.Next(), drawn[0]);
  // Both halves vary: a seed is no 16-bit number in disguise.
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](std::uint32_t s) { return s > 0xffff; }));
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](std::uint32_t s) { return s & 0xffff; }));
}

}  // namespace
}  // namespace norvane::cli
