// The program's one source of randomness: uniform single-precision values in [0, 1).
//
// Values are whole multiples of 2^-24 below 1, so every float this returns is exact and never
// rounds up to 1.0f. Integer draws go through Int(r x m) computed in double, where the product
// of a 24-bit fraction and a small m is exact, so Draw(m) always lies in 0 .. m - 1.
// The sequence depends on the seed alone (std::mt19937 is fully specified), so a seeded run
// repeats on every platform.
#pragma once

#include <cstdint>
#include <random>

namespace norvane {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }  // restart the sequence
  float Next() { return ToUnit(engine_()); }             // uniform in [0, 1), a multiple of 2^-24
  int Draw(int m) { return Int(Next(), m); }  // Int(r x m) for a fresh r: 0 .. m - 1; m >= 1

  // floor(r x m) for 0 <= r < 1: 0 .. m - 1. In double, r x m is exact for r = k / 2^24 and any
  // m below 2^29, so it stays below m; being at least 0, it is floored by the conversion.
  static int Int(float r, int m) { return static_cast<int>(static_cast<double>(r) * m); }
  // A raw 32-bit draw as a value in [0, 1): the top 24 bits fill a float's mantissa exactly; all
  // 32 would round up to 1.0f near the top.
  static float ToUnit(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
  }

  static std::uint32_t ClockSeed();  // a seed taken from the clock, for start-up

 private:
  std::mt19937 engine_;
};

}  // namespace norvane
