// The corpus's random numbers: one generator per picture, seeded from the picture's seed, with
// draws of our own (not the standard distributions, whose results differ between libraries), so
// that a seed gives the same picture on every machine.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace norvane::corpus {

class Rng {
 public:
  explicit Rng(std::uint64_t seed)
      : engine_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // A whole number from 0 to count - 1 (count > 0).
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
  // A whole number from low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // A real number from low to high.
  double Real(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  // True with the given chance (0 to 1).
  bool Chance(double chance) { return Real(0, 1) < chance; }
  // One of the items (not empty).
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  // The items in a random order.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace norvane::corpus
