// How much of a long run (the puzzle sets, the random grids) a test takes. The sanitizer build,
// many times slower, defines NORVANE_SANITIZER_SAMPLE as N and takes every Nth case of a run of
// 100 cases or more, spread over the whole run; shorter runs, and every other build, take all
// cases.
#pragma once

#include <cstddef>

namespace norvane::testing {

#ifdef NORVANE_SANITIZER_SAMPLE
inline constexpr std::size_t kSampleStride = NORVANE_SANITIZER_SAMPLE;
#else
inline constexpr std::size_t kSampleStride = 1;
#endif

// True when case index (from 0) of a run of count cases belongs to this build's sample.
constexpr bool InSample(std::size_t index, std::size_t count) {
  return count < 100 || index % kSampleStride == 0;
}

}  // namespace norvane::testing
