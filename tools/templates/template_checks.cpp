// The engine-free checks; the solution counter is the backtracking one of
// engine/solution_count.h.
#include "template_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/solution_count.h"

namespace norvane::templates {

namespace {

// Placeholder letters run without a gap from 'H' to 'P', so a letter minus 'H' is 0 to 8 and
// serves both as a digit offset and as a bit number.
constexpr char kFirstLetter = 'H';
constexpr int kBlockSize = 3;

bool IsGridText(const std::string& grid) {
  return grid.size() == static_cast<std::size_t>(kCells) &&
         std::all_of(grid.begin(), grid.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The 1296 orders of nine lines that keep bands together: band order, then line order in each.
const std::vector<std::array<int, kSize>>& LineOrders() {
  // Built on the first call and not changed afterwards, which keeps the pointers that
  // MatchingOrders takes into it valid.
  static const std::vector<std::array<int, kSize>> orders = [] {
    std::vector<std::array<int, kSize>> out;
    std::array<int, 3> bands{0, 1, 2};
    std::vector<std::array<int, 3>> perms;
    // The do loop stores the sorted start {0, 1, 2} first; next_permutation then supplies the
    // other five and returns false when it wraps round.
    do perms.push_back(bands);
    while (std::next_permutation(bands.begin(), bands.end()));
    for (const auto& band : perms)
      for (const auto& l0 : perms)
        for (const auto& l1 : perms)
          for (const auto& l2 : perms) {
            const std::array<const std::array<int, 3>*, 3> lines{&l0, &l1, &l2};
            std::array<int, kSize> order{};
            for (int i = 0; i < kSize; ++i) order[i] = band[i / 3] * 3 + (*lines[i / 3])[i % 3];
            out.push_back(order);
          }
    return out;
  }();
  return orders;
}

std::array<int, kSize> LineCounts(const std::string& grid, bool rows) {
  std::array<int, kSize> counts{};
  // The geometry functions are given cell numbers from 1, while the string and the counts are
  // indexed from 0.
  for (int cell = 0; cell < kCells; ++cell)
    if (grid[cell] != '0')
      ++counts[rows ? RowOfCell(cell + 1, kSize) : ColumnOfCell(cell + 1, kSize)];
  return counts;
}

// The orders that carry a's line counts onto b's.
std::vector<const std::array<int, kSize>*> MatchingOrders(const std::array<int, kSize>& a,
                                                          const std::array<int, kSize>& b) {
  std::vector<const std::array<int, kSize>*> out;
  for (const auto& order : LineOrders()) {
    bool match = true;
    // Reordering cannot change how many givens a line holds, so a mismatch rules the order out
    // before any cell is compared. If all nine counts are equal, all 1296 orders survive.
    for (int i = 0; i < kSize && match; ++i) match = a[order[i]] == b[i];
    if (match) out.push_back(&order);
  }
  return out;
}

// b is a with rows and columns reordered and symbols renamed consistently both ways.
bool SameUnder(const std::string& a, const std::string& b, const std::array<int, kSize>& rows,
               const std::array<int, kSize>& cols) {
  // A zero char marks a symbol not paired yet; it cannot be mistaken for a digit, as '0' is a
  // different character.
  std::array<char, 10> forward{}, backward{};
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const char x = a[rows[r] * kSize + cols[c]];
      const char y = b[r * kSize + c];
      if ((x == '0') != (y == '0')) return false;
      if (x == '0') continue;
      char& f = forward[x - '0'];
      char& g = backward[y - '0'];
      // Both directions are needed. Once 5 is paired with 2, 5 against 3 fails on f, and 7 against
      // 2 fails on g, which still holds 5.
      if (f == 0 && g == 0) {
        f = y;
        g = x;
      } else if (f != y || g != x) {
        return false;
      }
    }
  return true;
}

std::string Transposed(const std::string& grid) {
  std::string out(grid);
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) out[c * kSize + r] = grid[r * kSize + c];
  return out;
}

}  // namespace

int CountSolutions(const std::string& grid, int limit) {
  if (!IsGridText(grid)) return 0;
  // The qualification reaches the engine's counter, which this namespace's function of the same
  // name would otherwise hide.
  return norvane::CountSolutions(grid, kBlockSize, limit).found;
}

bool SolveOnce(const std::string& grid, std::string& solution) {
  if (!IsGridText(grid)) return false;
  // A limit of 1 stops at the first solution, so success says nothing about uniqueness. On
  // failure, solution is left untouched.
  SolutionCount count = norvane::CountSolutions(grid, kBlockSize, 1);
  if (count.found == 0) return false;
  solution = std::move(count.first);
  return true;
}

std::string TemplateToGrid(const std::string& tmpl) {
  std::string grid = tmpl;
  for (char& ch : grid) {
    if (ch == 'x') {
      ch = '0';
    } else if (ch >= kFirstLetter && ch < kFirstLetter + kSize) {
      // For example 'K' is 3 past 'H' and becomes '4'.
      ch = static_cast<char>('1' + (ch - kFirstLetter));
    }
  }
  return grid;
}

std::string GridToTemplate(const std::string& grid) {
  std::array<char, 10> letter{};
  char next = kFirstLetter;
  std::string tmpl = grid;
  for (char& ch : tmpl) {
    if (ch == '0') {
      ch = 'x';
    } else if (ch >= '1' && ch <= '9') {
      char& l = letter[ch - '0'];
      // Nine digits at most ask for a letter, so next hands out nothing beyond 'P'. The row start
      // 503050 becomes HxIxHx, and TemplateToGrid turns that into 102010: the pattern survives,
      // the original digits do not.
      if (l == 0) l = next++;
      ch = l;
    }
  }
  return tmpl;
}

std::string FormatProblem(const std::string& tmpl) {
  if (tmpl.size() != static_cast<std::size_t>(kCells))
    return "has " + std::to_string(tmpl.size()) + " characters, not 81";
  unsigned letters = 0;
  // One bit mask per row, column and block, with bit 0 for 'H'; a bit already set means the letter
  // was met there before.
  std::array<unsigned, kSize> row{}, col{}, box{};
  for (int cell = 0; cell < kCells; ++cell) {
    const char ch = tmpl[cell];
    if (ch == 'x') continue;
    if (ch < kFirstLetter || ch >= kFirstLetter + kSize)
      return std::string("has the character '") + ch + "' at cell " + std::to_string(cell + 1);
    const unsigned bit = 1u << (ch - kFirstLetter);
    const int r = RowOfCell(cell + 1, kSize), c = ColumnOfCell(cell + 1, kSize);
    const int b = BlockOfCell(cell + 1, kBlockSize);
    if (row[r] & bit) return std::string("repeats ") + ch + " in row " + std::to_string(r + 1);
    if (col[c] & bit) return std::string("repeats ") + ch + " in column " + std::to_string(c + 1);
    if (box[b] & bit) return std::string("repeats ") + ch + " in block " + std::to_string(b + 1);
    row[r] |= bit;
    col[c] |= bit;
    box[b] |= bit;
    letters |= bit;
  }
  // Eight letters are enough, but with two or more missing, swapping two absent symbols in any
  // solution would give a second one.
  if (std::popcount(letters) < kSize - 1)
    return "uses only " + std::to_string(std::popcount(letters)) + " placeholder letters";
  return "";
}

int GivenCount(const std::string& text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char ch) { return ch != '0' && ch != 'x'; }));
}

bool SamePuzzle(const std::string& a_text, const std::string& b_text) {
  // Digits pass through the conversion unchanged, so either argument may be a grid or a template.
  const std::string a0 = TemplateToGrid(a_text);
  const std::string b = TemplateToGrid(b_text);
  if (!IsGridText(a0) || !IsGridText(b) || GivenCount(a0) != GivenCount(b)) return false;
  const auto b_rows = LineCounts(b, true);
  const auto b_cols = LineCounts(b, false);
  // Row and column orders alone cannot turn rows into columns, so the transposed grid gets its own
  // pass.
  for (const std::string& a : {a0, Transposed(a0)}) {
    const auto row_orders = MatchingOrders(LineCounts(a, true), b_rows);
    // Only this orientation is ruled out; the transposed one may still match.
    if (row_orders.empty()) continue;
    const auto col_orders = MatchingOrders(LineCounts(a, false), b_cols);
    for (const auto* rows : row_orders)
      for (const auto* cols : col_orders)
        if (SameUnder(a, b, *rows, *cols)) return true;
  }
  return false;
}

}  // namespace norvane::templates
