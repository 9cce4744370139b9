// A set of cells as bits: cell c (1-based) is bit c-1, in words of 64 cells, so that a set holds
// every cell of the largest grid and walking it meets the cells in ascending order.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/symbols.h"

namespace norvane {

struct CellSet {
  static constexpr int kWords = (kMaxGridSize * kMaxGridSize + 63) / 64;

  std::uint64_t word[kWords] = {};

  void Add(int cell) { word[(cell - 1) >> 6] |= Bit(cell); }
  void Remove(int cell) { word[(cell - 1) >> 6] &= ~Bit(cell); }
  bool Has(int cell) const { return (word[(cell - 1) >> 6] & Bit(cell)) != 0; }
  // Add or Remove when on, and nothing otherwise, without a branch on on.
  void AddIf(int cell, bool on) { word[(cell - 1) >> 6] |= Bit(cell) & -std::uint64_t{on}; }
  void RemoveIf(int cell, bool on) { word[(cell - 1) >> 6] &= ~(Bit(cell) & -std::uint64_t{on}); }

  // The words that hold cells 1..cells.
  static constexpr int WordsFor(int cells) { return (cells + 63) / 64; }

  // This set and other in the first words words; true when they have a cell in common.
  bool Common(const CellSet& other, int words, CellSet& common) const {
    std::uint64_t any = 0;
    for (int w = 0; w < words; ++w) any |= common.word[w] = word[w] & other.word[w];
    return any != 0;
  }

  // Adds the cells of other, within the first words words.
  void Join(const CellSet& other, int words) {
    for (int w = 0; w < words; ++w) word[w] |= other.word[w];
  }

  // Takes the cells of other out of this set, within the first words words.
  void Take(const CellSet& other, int words) {
    for (int w = 0; w < words; ++w) word[w] &= ~other.word[w];
  }

  // Takes the cells of other out of this set, within the first words words; returns how many
  // there were.
  int TakeCommon(const CellSet& other, int words) {
    int taken = 0;
    for (int w = 0; w < words; ++w) {
      // Few cells at a time: cheaper than a library popcount where the processor has none.
      for (std::uint64_t bits = word[w] & other.word[w]; bits != 0; bits &= bits - 1) ++taken;
      word[w] &= ~other.word[w];
    }
    return taken;
  }

  // Calls visit(cell) for every cell of this set, ascending, within the first words words.
  template <typename Visit>
  void ForEach(int words, Visit&& visit) const {
    ForEachCommon(*this, words, visit);
  }

  // Calls visit(cell) for every cell of this set that is also in other, ascending, within the
  // first words words. The sets may change while it runs: each word is read once, before its
  // cells are visited.
  template <typename Visit>
  void ForEachCommon(const CellSet& other, int words, Visit&& visit) const {
    for (int w = 0; w < words; ++w)
      for (std::uint64_t bits = word[w] & other.word[w]; bits != 0; bits &= bits - 1)
        visit(w * 64 + std::countr_zero(bits) + 1);
  }

 private:
  static std::uint64_t Bit(int cell) { return std::uint64_t{1} << ((cell - 1) & 63); }
};

}  // namespace norvane
