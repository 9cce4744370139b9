// The trainer's one source of chance: a seeded Mersenne Twister whose numbers are turned into
// ranges here, not by the standard library's distributions, so that a seed gives the same
// cells and the same model with any standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace norvane::digits {

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double Unit() { return engine_() / 4294967296.0; }
  double Uniform(double low, double high) { return low + (high - low) * Unit(); }
  // Uniform among low..high, both included.
  int Between(int low, int high) { return low + static_cast<int>(Unit() * (high - low + 1)); }
  bool Chance(double p) { return Unit() < p; }
  // Standard normal (Box-Muller).
  double Normal() {
    const double u = 1.0 - Unit();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2 * std::numbers::pi * Unit());
  }
  std::uint32_t Next() { return engine_(); }

 private:
  std::mt19937 engine_;
};

}  // namespace norvane::digits
