// The symbols a grid is written in, the candidate mask that holds them, and the largest grid the
// mask allows.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace norvane {

// Every symbol the engine can use, in order. A grid of GridSize N writes its cells with the first N
// (its SymbolAlphabet); MethodTrail writes technique number t as the t-th.
inline constexpr std::string_view kAllSymbols = "123456789ABCDEFG";

// A cell's candidates: bit s-1 stands for the symbol at 1-based position s of SymbolAlphabet.
using Mask = std::uint16_t;

namespace detail {
// The largest n with n * n <= limit.
constexpr int LargestSquareRoot(int limit) {
  int n = 0;
  while ((n + 1) * (n + 1) <= limit) ++n;
  return n;
}
}  // namespace detail

// The largest block size the engine handles: every symbol needs a bit of Mask. The techniques size
// their per-unit arrays by kMaxGridSize and their per-band arrays by kMaxBlockSize.
inline constexpr int kMaxBlockSize = detail::LargestSquareRoot(std::numeric_limits<Mask>::digits);
inline constexpr int kMaxGridSize = kMaxBlockSize * kMaxBlockSize;
static_assert(kMaxGridSize <= std::numeric_limits<Mask>::digits, "one mask bit per symbol");
static_assert(kMaxGridSize <= static_cast<int>(kAllSymbols.size()), "one character per symbol");

}  // namespace norvane
