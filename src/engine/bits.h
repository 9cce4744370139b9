// Small helpers on candidate masks: bit s-1 is the symbol with 1-based alphabet position s.
#pragma once

#include <bit>

#include "engine/engine.h"

namespace norvane {

inline int CountOf(Mask m) {
  return std::popcount(static_cast<unsigned>(m));
}
inline bool IsSingle(Mask m) {
  return m != 0 && (m & (m - 1)) == 0;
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
