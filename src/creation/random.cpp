// The uniform generator and its integer draws.
#include "creation/random.h"

#include <chrono>
#include <cmath>

namespace norvane {

float Random::ToUnit(std::uint32_t bits) {
  // The top 24 bits fill a float's mantissa exactly; all 32 would round up to 1.0f near the top.
  return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

float Random::Next() {
  return ToUnit(engine_());
}

int Random::Int(float r, int m) {
  // In double, r x m is exact for r = k / 2^24 and any m below 2^29, so it stays below m.
  return static_cast<int>(std::floor(static_cast<double>(r) * m));
}

int Random::Draw(int m) {
  return Int(Next(), m);
}

std::uint32_t Random::ClockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto wide = static_cast<std::uint64_t>(ticks);
  // Fold the fast-changing low bits and the slow high bits together.
  return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

}  // namespace norvane
