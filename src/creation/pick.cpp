// PickTemplate: a random template of a level, given a random assignment of symbols; and
// CreatePuzzle, the new puzzle made of it.
#include <string>
#include <vector>

#include "creation/creator.h"

namespace norvane {

std::string Creator::PickTemplate(int level) {
  // 1. The template: an equally likely entry of the level's table, or "" for any other level.
  std::string grid;
  const std::vector<std::string>& table = LevelTemplates(level);
  if (!table.empty()) grid = table[random_.Draw(static_cast<int>(table.size()))];

  // 2. A permutation of 1 .. N, slot by slot, drawing again on a number already taken. It is
  // drawn for every level, so the generator moves on alike whatever the level.
  const int n = engine_.GridSize();
  std::vector<int> symbol_of(n);
  std::vector<bool> taken(n + 1, false);
  for (int slot = 0; slot < n; ++slot) {
    int c = random_.Draw(n) + 1;
    while (taken[c]) c = random_.Draw(n) + 1;
    taken[c] = true;
    symbol_of[slot] = c;
  }

  // 3. and 4. Placeholder letter i becomes symbol P(i); "x" becomes "0". No symbol is a
  // placeholder letter, so one pass over the text does what letter-by-letter replacing does.
  const std::string& alphabet = engine_.SymbolAlphabet();
  for (char& ch : grid) {
    const int letter = ch - kPlaceholderFirst;
    if (letter >= 0 && letter < n) {
      ch = alphabet[symbol_of[letter] - 1];
    } else if (ch == kEmptyPlaceholder) {
      ch = '0';
    }
  }
  return grid;
}

std::string Creator::CreatePuzzle(int level) {
  const std::string grid = PickTemplate(level);
  return grid.empty() ? grid : ShuffleGrid(grid);
}

}  // namespace norvane
