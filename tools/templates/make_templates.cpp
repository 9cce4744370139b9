// norvane-templates: makes the seven tables of level templates and proves each one earns its
// level.
//
//   norvane-templates [--seed S] [--ratings R] [--out FILE]   make the tables
//   norvane-templates --bench < puzzles                        time RateLevel per puzzle
//
// Making: from a seeded generator it draws solved grids, digs each one down cell by cell while
// the puzzle keeps exactly one solution (by the engine-free counter), and so gets a chain of
// puzzles with fewer and fewer givens. A puzzle of the chain whose given count fits a level
// that still needs templates, and whose first rating lands on that level, is rated R more
// times (default 50), each time relabelled and rated as Create New and RateLevel would. It
// becomes a template when its most frequent level is the table's level with the required
// share (and at least 80%), the engine solves it with guessing, its format is sound, and no
// template of the level is the same puzzle in disguise. One template per solved grid. The run
// depends on S alone.
// The statistics go to standard output, the tables to FILE as C++ data.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/cell_geometry.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "template_checks.h"

namespace {

using namespace norvane;
using namespace norvane::templates;

struct LevelRule {
  int count;      // templates in the table
  int min_given;  // given count range
  int max_given;
  double share;  // least share of ratings at the level
};

constexpr std::array<LevelRule, Creator::kLevelCount> kRules{{
    {16, 28, 32, 0.9},
    {15, 26, 32, 0.7},
    {15, 25, 34, 0.7},
    {16, 24, 31, 0.7},
    {15, 25, 30, 0.7},
    {15, 24, 31, 0.7},
    {15, 26, 32, 0.9},
}};

// The maker asks a little more than the rules, so that ratings under other seeds keep to them.
constexpr double kLeastShare = 0.8;

struct Template {
  std::string text;
  int givens = 0;
  std::array<int, Creator::kLevelCount> hits{};  // ratings per level index
  double share = 0;
  double median_x = 0;
  long candidate = 0;  // the number of the solved grid it came from
};

// A random solved grid: the counter's search on an empty grid, with shuffled symbol choice.
std::string RandomSolution(std::mt19937& gen) {
  std::string grid(kCells, '0');
  // Fill the three diagonal blocks (0, 4 and 8) at random (they do not see each other), then
  // complete.
  for (int block = 0; block < kSize; block += 4) {
    std::array<char, kSize> symbols{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::shuffle(symbols.begin(), symbols.end(), gen);
    for (int p = 0; p < kSize; ++p) grid[BlockCell(block, p, 3) - 1] = symbols[p];
  }
  // Randomise the rest by relabelling a completed grid with a random permutation.
  std::string solution;
  SolveOnce(grid, solution);
  std::array<char, kSize> relabel{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  std::shuffle(relabel.begin(), relabel.end(), gen);
  for (char& ch : solution) ch = relabel[ch - '1'];
  return solution;
}

// The chain of unique puzzles met while digging solution in random cell order: chain[k] is
// the puzzle with k givens, or "" for counts the dig skipped.
std::vector<std::string> DigChain(const std::string& solution, std::mt19937& gen) {
  std::vector<std::string> chain(kCells + 1);
  std::string puzzle = solution;
  chain[kCells] = puzzle;
  std::array<int, kCells> order{};
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), gen);
  int givens = kCells;
  for (int cell : order) {
    const char kept = puzzle[cell];
    puzzle[cell] = '0';
    if (CountSolutions(puzzle, 2) == 1) {
      chain[--givens] = puzzle;
    } else {
      puzzle[cell] = kept;
    }
  }
  return chain;
}

// Relabel grid with a permutation drawn as PickTemplate draws it.
std::string Relabel(const std::string& grid, Random& random) {
  std::array<int, kSize> symbol_of{};
  std::array<bool, kSize + 1> taken{};
  for (int slot = 0; slot < kSize; ++slot) {
    int c = random.Draw(kSize) + 1;
    while (taken[c]) c = random.Draw(kSize) + 1;
    taken[c] = true;
    symbol_of[slot] = c;
  }
  std::string out = grid;
  for (char& ch : out)
    if (ch != '0') ch = static_cast<char>('0' + symbol_of[ch - '1']);
  return out;
}

class Maker {
 public:
  Maker(std::uint32_t seed, int ratings) : gen_(seed), ratings_(ratings), creator_(engine_, rng_) {
    engine_.InitGeometry();
  }

  void Run() {
    long candidate = 0;
    while (!Full()) {
      ++candidate;
      const std::string solution = RandomSolution(gen_);
      const std::vector<std::string> chain = DigChain(solution, gen_);
      // Given counts in random order, so the tables do not all sit at the least count.
      std::array<int, 11> counts{};
      std::iota(counts.begin(), counts.end(), 24);
      std::shuffle(counts.begin(), counts.end(), gen_);
      for (int k : counts) {
        if (chain[k].empty()) continue;
        if (TryCandidate(chain[k], candidate)) break;
      }
      if (candidate % 500 == 0)
        std::cerr << "candidates " << candidate << ", tables " << Progress() << "\n";
    }
    candidates_ = candidate;
  }

  void PrintStatistics(std::ostream& out) const;
  void WriteTables(std::ostream& out) const;

 private:
  bool Full() const {
    for (int i = 0; i < Creator::kLevelCount; ++i)
      if (static_cast<int>(tables_[i].size()) < kRules[i].count) return false;
    return true;
  }

  std::string Progress() const {
    std::string text;
    for (int i = 0; i < Creator::kLevelCount; ++i)
      text += std::to_string(tables_[i].size()) + "/" + std::to_string(kRules[i].count) + " ";
    return text;
  }

  int RateOnce(const std::string& grid, std::uint32_t seed) {
    rng_.Seed(seed);
    return creator_.RateLevel(Relabel(grid, rng_));
  }

  bool TryCandidate(const std::string& grid, long candidate) {
    const int givens = GivenCount(grid);
    // A first rating decides whether the full statistics are worth taking.
    const int first = RateOnce(grid, static_cast<std::uint32_t>(candidate));
    const LevelRule& rule = kRules[first];
    std::vector<Template>& table = tables_[first];
    if (static_cast<int>(table.size()) >= rule.count) return false;
    if (givens < rule.min_given || givens > rule.max_given) return false;

    Template t;
    t.text = GridToTemplate(grid);
    t.givens = givens;
    t.candidate = candidate;
    std::vector<double> xs;
    RatingDetail detail;
    for (int r = 1; r <= ratings_; ++r) {
      rng_.Seed(static_cast<std::uint32_t>(r));
      creator_.RateLevel(Relabel(grid, rng_), &detail);
      ++t.hits[detail.index];
      xs.push_back(detail.x);
    }
    const int mode =
        static_cast<int>(std::max_element(t.hits.begin(), t.hits.end()) - t.hits.begin());
    t.share = static_cast<double>(t.hits[first]) / ratings_;
    std::sort(xs.begin(), xs.end());
    t.median_x = xs[xs.size() / 2];
    if (mode != first || t.share < std::max(rule.share, kLeastShare)) return false;

    if (!FormatProblem(t.text).empty() || CountSolutions(grid, 2) != 1) return false;
    LoadGridString(engine_, grid);
    engine_.SetGuessingAllowed(true);
    if (!engine_.SolveGrid(true)) return false;
    for (const Template& other : table)
      if (SamePuzzle(other.text, t.text)) return false;
    table.push_back(t);
    return true;
  }

  std::mt19937 gen_;
  int ratings_;
  Engine engine_;
  Random rng_;
  Creator creator_;
  std::array<std::vector<Template>, Creator::kLevelCount> tables_;
  long candidates_ = 0;
};

void Maker::PrintStatistics(std::ostream& out) const {
  out << "# Level template statistics: " << ratings_
      << " ratings per template (relabelled, then RateLevel), " << candidates_
      << " solved grids drawn\n";
  out << "# level  #  givens  ratings at level 1..7             share  median x\n";
  for (int i = 0; i < Creator::kLevelCount; ++i) {
    int at_level = 0, total = 0, min_hits = ratings_;
    for (std::size_t n = 0; n < tables_[i].size(); ++n) {
      const Template& t = tables_[i][n];
      out << "  " << i + 1 << "  " << (n + 1 < 10 ? " " : "") << n + 1 << "  " << t.givens
          << "     ";
      for (int h : t.hits) out << (h < 10 ? "  " : " ") << h;
      char line[64];
      std::snprintf(line, sizeof line, "   %5.1f%%  %.2f\n", 100.0 * t.share, t.median_x);
      out << "        " << line;
      at_level += t.hits[i];
      total += ratings_;
      min_hits = std::min(min_hits, t.hits[i]);
    }
    char summary[160];
    std::snprintf(summary, sizeof summary,
                  "# level %d: %zu templates, %.1f%% of all ratings at level %d, lowest "
                  "template %.1f%%\n",
                  i + 1, tables_[i].size(), total ? 100.0 * at_level / total : 0.0, i + 1,
                  100.0 * min_hits / ratings_);
    out << summary;
  }
}

void Maker::WriteTables(std::ostream& out) const {
  out << "// Written by tools/templates (norvane-templates); do not edit by hand.\n"
         "// Level 1 .. 7 in rows; \"x\" an empty cell, \"H\" .. \"P\" the givens' placeholders.\n"
         "constexpr const char* const kLevelTemplateTables[7][16] = {\n";
  for (int i = 0; i < Creator::kLevelCount; ++i) {
    out << "    {\n";
    for (const Template& t : tables_[i]) out << "        \"" << t.text << "\",\n";
    out << "    },\n";
  }
  out << "};\n";
}

int Bench() {
  Engine engine;
  engine.InitGeometry();
  Random random(1);
  Creator creator(engine, random);
  std::vector<double> micros;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.size() < static_cast<std::size_t>(kCells)) continue;
    std::string grid = line.substr(0, kCells);
    for (char& ch : grid)
      if (ch == '.') ch = '0';
    const auto start = std::chrono::steady_clock::now();
    creator.RateLevel(grid);
    const auto stop = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
  }
  if (micros.empty()) return 1;
  std::sort(micros.begin(), micros.end());
  const double sum = std::accumulate(micros.begin(), micros.end(), 0.0);
  std::printf("%zu ratings: median %.1f us, mean %.1f us, 90th percentile %.1f us, max %.1f us\n",
              micros.size(), micros[micros.size() / 2], sum / micros.size(),
              micros[micros.size() * 9 / 10], micros.back());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t seed = 1;
  int ratings = 50;
  std::string out_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--bench") return Bench();
    if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    } else if (arg == "--ratings" && i + 1 < argc) {
      ratings = std::max(20, std::stoi(argv[++i]));
    } else if (arg == "--out" && i + 1 < argc) {
      out_path = argv[++i];
    } else {
      std::cerr << "usage: norvane-templates [--seed S] [--ratings R>=20] [--out FILE] | --bench\n";
      return 2;
    }
  }
  Maker maker(seed, ratings);
  maker.Run();
  maker.PrintStatistics(std::cout);
  if (!out_path.empty()) {
    std::ofstream file(out_path);
    maker.WriteTables(file);
    if (!file) {
      std::cerr << "norvane-templates: cannot write " << out_path << "\n";
      return 1;
    }
  }
  return 0;
}
