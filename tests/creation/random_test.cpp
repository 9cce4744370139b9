/*
 * Pins down the number generator from raw bits to bounded integers: repeatable sequences, floats
 * from 0 up to but not including 1, and whole numbers below a given bound. The later steps rest on
 * the earlier ones, since a float that reached 1 would turn into an integer equal to the bound.
 */
#include "creation/random.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(RandomTest, SameSeedRepeatsTheSequenceAndSeedRestartsIt) {
  Random a(42), b(42), c(43);
  std::vector<float> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.Next());
    EXPECT_EQ(first.back(), b.Next());
    differs = differs || first.back() != c.Next();
  }
  EXPECT_TRUE(differs);
  a.Seed(42);
  for (float value : first) EXPECT_EQ(value, a.Next());
}

TEST(RandomTest, ValuesStayInTheHalfOpenUnitInterval) {
  Random random(7);
  float low = 1, high = 0;
  for (int i = 0; i < 200000; ++i) {
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

// The top raw draws lie within one float step of 1; they must not round up to it.
TEST(RandomTest, RawDrawsMapBelowOne) {
  for (std::uint32_t bits : {0xFFFFFFFFu, 0xFFFFFF80u, 0xFFFFFF00u, 0x80000000u, 0u}) {
    const float r = Random::ToUnit(bits);
    EXPECT_GE(r, 0.0f) << bits;
    EXPECT_LT(r, 1.0f) << bits;
  }
  // The top bit alone is half of the 32-bit range, so the result is exact.
  EXPECT_EQ(Random::ToUnit(0x80000000u), 0.5f);
}

// Int is the floor, never rounding to nearest: the largest value below 1 gives m - 1.
TEST(RandomTest, IntIsTheFloorAndStaysBelowM) {
  const float largest = std::nextafter(1.0f, 0.0f);
  for (int m : {1, 2, 3, 7, 9, 15, 16, 81, 1000, 1 << 20}) {
    EXPECT_EQ(Random::Int(largest, m), m - 1) << "m = " << m;
    EXPECT_EQ(Random::Int(0.0f, m), 0) << "m = " << m;
  }
  // 0.5 * 9 is 4.5 and gives 4; 0.999 * 9 is 8.991 and gives 8, where rounding to nearest would
  // give 9, out of range.
  EXPECT_EQ(Random::Int(0.5f, 9), 4);
  EXPECT_EQ(Random::Int(0.999f, 9), 8);
}

TEST(RandomTest, DrawCoversEveryValueAboutEquallyOften) {
  Random random(3);
  constexpr int kM = 9, kDraws = 90000;
  std::vector<int> seen(kM, 0);
  for (int i = 0; i < kDraws; ++i) {
    const int v = random.Draw(kM);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, kM);
    ++seen[v];
  }
  // Each of the 9 values is expected 10000 times, give or take 1000.
  for (int count : seen) EXPECT_NEAR(count, kDraws / kM, kDraws / kM / 10);
}

}  // namespace
}  // namespace norvane
