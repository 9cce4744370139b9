// Small helpers on candidate masks: bit s-1 is the symbol with 1-based alphabet position s.
#pragma once

#include <bit>

#include "engine/symbols.h"

namespace norvane {

namespace detail {
// Bit counts of all bytes: a table lookup is portable and faster than a library popcount.
struct ByteCounts {
  unsigned char count[256];
};
constexpr ByteCounts MakeByteCounts() {
  ByteCounts t{};
  for (int i = 0; i < 256; ++i) t.count[i] = static_cast<unsigned char>(std::popcount(unsigned(i)));
  return t;
}
inline constexpr ByteCounts kByteCounts = MakeByteCounts();
}  // namespace detail

inline int CountOf(Mask m) {
  return detail::kByteCounts.count[m & 0xff] + detail::kByteCounts.count[m >> 8];
}

inline bool IsSingle(Mask m) {
  return m != 0 && (m & (m - 1)) == 0;
}

// At most one candidate: a settled cell, or one left with none.
inline bool AtMostOne(Mask m) {
  return (m & (m - 1)) == 0;
}

// The candidates of an open cell (two or more), and none for a settled or empty one. Computed
// without a branch: which cells are open is hard to predict.
inline Mask OpenCandidates(Mask m) {
  return static_cast<Mask>(m & -static_cast<unsigned>((m & (m - 1)) != 0));
}

// Exactly two candidates.
inline bool IsPair(Mask m) {
  return IsSingle(static_cast<Mask>(m & (m - 1)));
}

inline Mask SymbolBit(int symbol_number) {
  return static_cast<Mask>(1u << (symbol_number - 1));
}

// 1-based number of the lowest symbol of a non-empty mask.
inline int FirstSymbol(Mask m) {
  return std::countr_zero(static_cast<unsigned>(m)) + 1;
}

// The bit of the n-th (0-based) symbol of a mask, lowest first; 0 when the mask has fewer.
inline Mask NthSymbolBit(Mask m, int n) {
  for (int i = 0; i < n; ++i) m = static_cast<Mask>(m & (m - 1));
  return static_cast<Mask>(m & -m);
}

}  // namespace norvane
