// Items made by several jobs at once and written in their order: item i is made from a seed of
// its own, the i-th a generator seeded with the run's seed gives, so a seed gives the same items
// whatever the number of jobs.
//
//   seeds:    s0  s1  s2  s3 ...     drawn in item order as jobs take the items
//   jobs:     job 0 makes item 0, job 1 item 1, the first one free item 2, ...
//   written:  item 0, item 1, item 2, ... each as soon as it and every item before it are made
//
// At most a few items per job wait, made, for the front; a job waits rather than run ahead.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "creation/random.h"

namespace norvane::cli {

// Makes one item from seed with job's own tools (calls with the same job never overlap):
// appends its output to text and returns true, or returns false with a reason in error.
using MakeItem =
    std::function<bool(int job, std::uint32_t seed, std::string& text, std::string& error)>;

// Makes count items with jobs threads (1 .. kMaxJobs) and writes them to out in order. The first
// item that fails ends the run: the items before it are written, its reason goes to err as
// "norvane-cli: REASON" and the status is kExitMalformed. A failed output also ends it (with
// kExitIoFailure, told on err).
int MakeInOrder(std::int64_t count, int jobs, std::uint32_t seed, const MakeItem& make,
                std::ostream& out, std::ostream& err);

// The seed of each item of a run: the i-th call gives item i's.
class ItemSeeds {
 public:
  explicit ItemSeeds(std::uint32_t seed) : random_(seed) {}
  // Two 16-bit draws, high half first: Random's draws are 24-bit fractions.
  std::uint32_t Next() {
    const auto high = static_cast<std::uint32_t>(random_.Draw(1 << 16));
    return high << 16 | static_cast<std::uint32_t>(random_.Draw(1 << 16));
  }

 private:
  Random random_;
};

}  // namespace norvane::cli
