#include "game/finish_rule.h"

#include "game/entry_rule.h"

namespace norvane {
namespace {

bool GivensKept(const PuzzleState& state) {
  for (int i = 0; i < state.CellCount(); ++i) {
    if (state.givens[i] != QLatin1Char('0') && state.givens[i] != state.symbols[i]) return false;
  }
  return true;
}

// With every cell filled, a symbol twice in some unit shows as a cell whose units hold another
// cell with its symbol.
bool EveryUnitHoldsEachSymbolOnce(const PuzzleState& state, int blockSize) {
  for (int k = 1; k <= state.CellCount(); ++k) {
    for (const int other : UnitCellsOf(k, blockSize)) {
      if (other != k && state.symbols[other - 1] == state.symbols[k - 1]) return false;
    }
  }
  return true;
}

}  // namespace

bool IsSolvedGrid(const PuzzleState& state, int blockSize) {
  const QString alphabet = SymbolAlphabetFor(blockSize);
  for (int k = 1; k <= state.CellCount(); ++k) {
    if (!alphabet.contains(state.symbols[k - 1])) return false;
  }
  return state.givens.size() == state.symbols.size() && GivensKept(state) &&
         EveryUnitHoldsEachSymbolOnce(state, blockSize);
}

}  // namespace norvane
