// The engine-free checks. The solution counter is a plain depth-first search over bit masks,
// always branching on the open cell with the fewest candidates.
#include "template_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace norvane::templates {

namespace {

constexpr char kFirstLetter = 'H';
constexpr unsigned kAll = (1u << kSize) - 1;

int BoxOf(int row, int col) {
  return (row / 3) * 3 + col / 3;
}

// Used symbols of every row, column and box, and the cells still open.
struct Search {
  std::array<unsigned, kSize> row{}, col{}, box{};
  std::array<int, kCells> value{};  // 0 open, 1..9 placed
  int limit = 2;
  int found = 0;
  std::string first;  // the first solution met

  bool Load(const std::string& grid) {
    for (int cell = 0; cell < kCells; ++cell) {
      const char ch = grid[cell];
      if (ch == '0') continue;
      const int v = ch - '0';
      const unsigned bit = 1u << (v - 1);
      const int r = cell / kSize, c = cell % kSize, b = BoxOf(r, c);
      if ((row[r] | col[c] | box[b]) & bit) return false;  // the givens clash
      row[r] |= bit;
      col[c] |= bit;
      box[b] |= bit;
      value[cell] = v;
    }
    return true;
  }

  void Run() {
    int best = -1;
    unsigned best_options = 0;
    int best_count = kSize + 1;
    for (int cell = 0; cell < kCells; ++cell) {
      if (value[cell] != 0) continue;
      const int r = cell / kSize, c = cell % kSize;
      const unsigned options = kAll & ~(row[r] | col[c] | box[BoxOf(r, c)]);
      const int count = std::popcount(options);
      if (count < best_count) {
        best = cell;
        best_options = options;
        best_count = count;
        if (count <= 1) break;
      }
    }
    if (best < 0) {  // every cell placed
      if (found++ == 0) {
        first.assign(kCells, '0');
        for (int cell = 0; cell < kCells; ++cell)
          first[cell] = static_cast<char>('0' + value[cell]);
      }
      return;
    }
    const int r = best / kSize, c = best % kSize, b = BoxOf(r, c);
    for (unsigned options = best_options; options != 0 && found < limit; options &= options - 1) {
      const unsigned bit = options & -options;
      row[r] |= bit;
      col[c] |= bit;
      box[b] |= bit;
      value[best] = std::countr_zero(bit) + 1;
      Run();
      row[r] &= ~bit;
      col[c] &= ~bit;
      box[b] &= ~bit;
      value[best] = 0;
    }
  }
};

bool IsGridText(const std::string& grid) {
  return grid.size() == static_cast<std::size_t>(kCells) &&
         std::all_of(grid.begin(), grid.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The 1296 orders of nine lines that keep bands together: band order, then line order in each.
const std::vector<std::array<int, kSize>>& LineOrders() {
  static const std::vector<std::array<int, kSize>> orders = [] {
    std::vector<std::array<int, kSize>> out;
    std::array<int, 3> bands{0, 1, 2};
    std::vector<std::array<int, 3>> perms;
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
  for (int cell = 0; cell < kCells; ++cell)
    if (grid[cell] != '0') ++counts[rows ? cell / kSize : cell % kSize];
  return counts;
}

// The orders that carry a's line counts onto b's.
std::vector<const std::array<int, kSize>*> MatchingOrders(const std::array<int, kSize>& a,
                                                          const std::array<int, kSize>& b) {
  std::vector<const std::array<int, kSize>*> out;
  for (const auto& order : LineOrders()) {
    bool match = true;
    for (int i = 0; i < kSize && match; ++i) match = a[order[i]] == b[i];
    if (match) out.push_back(&order);
  }
  return out;
}

// b is a with rows and columns reordered and symbols renamed consistently both ways.
bool SameUnder(const std::string& a, const std::string& b, const std::array<int, kSize>& rows,
               const std::array<int, kSize>& cols) {
  std::array<char, 10> forward{}, backward{};
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const char x = a[rows[r] * kSize + cols[c]];
      const char y = b[r * kSize + c];
      if ((x == '0') != (y == '0')) return false;
      if (x == '0') continue;
      char& f = forward[x - '0'];
      char& g = backward[y - '0'];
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
  Search search;
  search.limit = limit;
  if (!search.Load(grid)) return 0;
  search.Run();
  return std::min(search.found, limit);
}

bool SolveOnce(const std::string& grid, std::string& solution) {
  if (!IsGridText(grid)) return false;
  Search search;
  search.limit = 1;
  if (!search.Load(grid)) return false;
  search.Run();
  if (search.found == 0) return false;
  solution = search.first;
  return true;
}

std::string TemplateToGrid(const std::string& tmpl) {
  std::string grid = tmpl;
  for (char& ch : grid) {
    if (ch == 'x') {
      ch = '0';
    } else if (ch >= kFirstLetter && ch < kFirstLetter + kSize) {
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
  std::array<unsigned, kSize> row{}, col{}, box{};
  for (int cell = 0; cell < kCells; ++cell) {
    const char ch = tmpl[cell];
    if (ch == 'x') continue;
    if (ch < kFirstLetter || ch >= kFirstLetter + kSize)
      return std::string("has the character '") + ch + "' at cell " + std::to_string(cell + 1);
    const unsigned bit = 1u << (ch - kFirstLetter);
    const int r = cell / kSize, c = cell % kSize, b = BoxOf(r, c);
    if (row[r] & bit) return std::string("repeats ") + ch + " in row " + std::to_string(r + 1);
    if (col[c] & bit) return std::string("repeats ") + ch + " in column " + std::to_string(c + 1);
    if (box[b] & bit) return std::string("repeats ") + ch + " in block " + std::to_string(b + 1);
    row[r] |= bit;
    col[c] |= bit;
    box[b] |= bit;
    letters |= bit;
  }
  if (std::popcount(letters) < kSize - 1)
    return "uses only " + std::to_string(std::popcount(letters)) + " placeholder letters";
  return "";
}

int GivenCount(const std::string& text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char ch) { return ch != '0' && ch != 'x'; }));
}

bool SamePuzzle(const std::string& a_text, const std::string& b_text) {
  const std::string a0 = TemplateToGrid(a_text);
  const std::string b = TemplateToGrid(b_text);
  if (!IsGridText(a0) || !IsGridText(b) || GivenCount(a0) != GivenCount(b)) return false;
  const auto b_rows = LineCounts(b, true);
  const auto b_cols = LineCounts(b, false);
  for (const std::string& a : {a0, Transposed(a0)}) {
    const auto row_orders = MatchingOrders(LineCounts(a, true), b_rows);
    if (row_orders.empty()) continue;
    const auto col_orders = MatchingOrders(LineCounts(a, false), b_cols);
    for (const auto* rows : row_orders)
      for (const auto* cols : col_orders)
        if (SameUnder(a, b, *rows, *cols)) return true;
  }
  return false;
}

}  // namespace norvane::templates
