// The clock seed of the uniform generator.
#include "creation/random.h"

#include <chrono>

namespace norvane {

std::uint32_t Random::ClockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto wide = static_cast<std::uint64_t>(ticks);
  // Fold the fast-changing low bits and the slow high bits together.
  return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

}  // namespace norvane
