/*
 * Builds the blank puzzle and tells how its cells look to the user. Cells count from 1 but the
 * strings and vectors from 0, hence k - 1 throughout.
 */
#include "game/puzzle_state.h"

namespace norvane {

PuzzleState PuzzleState::Empty(int cellCount) {
  PuzzleState state;
  state.symbols = QString(cellCount, QLatin1Char('0'));
  state.inks.assign(static_cast<std::size_t>(cellCount), Ink::Black);
  state.notes.assign(static_cast<std::size_t>(cellCount), 0);
  state.givens = state.symbols;
  state.reset = state.symbols;
  state.level = QStringLiteral("Level : ");
  return state;
}

CellKind PuzzleState::Kind(int k) const {
  if (IsEmpty(k)) return CellKind::Empty;
  // Ink is tested before the givens, so a symbol in the program's ink is Program even where it
  // equals the given.
  if (inks[k - 1] == Ink::Program) return CellKind::Program;
  return givens[k - 1] == symbols[k - 1] ? CellKind::Given : CellKind::User;
}

bool PuzzleState::LooksLike(const PuzzleState& other) const {
  if (symbols != other.symbols || notes != other.notes || givens != other.givens ||
      level != other.level) {
    return false;
  }
  for (int k = 1; k <= CellCount(); ++k) {
    if (!IsEmpty(k) && inks[k - 1] != other.inks[k - 1]) return false;
  }
  return true;
}

}  // namespace norvane
