// CreateFresh and CreatePractice: a random full grid, thinned group by group while it keeps one
// solution, until the rating (or, for practice, the ladder) says the puzzle is what was asked.
#include "creation/fresh.h"

#include <string>
#include <utility>
#include <vector>

#include "creation/creator.h"
#include "creation/full_grid.h"
#include "engine/solution_count.h"

namespace norvane {

namespace {

constexpr struct {
  Symmetry symmetry;
  const char* name;
} kSymmetryNames[] = {{Symmetry::kRotational, "rotational"},
                      {Symmetry::kMirror, "mirror"},
                      {Symmetry::kDiagonal, "diagonal"},
                      {Symmetry::kNone, "none"}};

constexpr const char* kRungNames[] = {"hidden-singles", "claiming", "pointing",
                                      "hidden-subsets", "squares",  "naked-pairs",
                                      "cell-forcing"};

// After group was taken from a puzzle with one solution, its cells holding held there: whether
// the puzzle still has one. A second solution differs from the first in a cell taken (else it
// solved the puzzle before), so it is looked for cell by cell: this cell different, the ones
// before it as they were.
bool StillUnique(std::string grid, const std::vector<int>& group, const std::string& held,
                 int blockSize) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (HasSolutionWithout(grid, blockSize, group[i], held[i])) return false;
    grid[group[i] - 1] = held[i];
  }
  return true;
}

// Empties the group's cells of grid; returns what they held.
std::string Take(std::string& grid, const std::vector<int>& group) {
  std::string held;
  for (const int cell : group) {
    held += grid[cell - 1];
    grid[cell - 1] = '0';
  }
  return held;
}

void PutBack(std::string& grid, const std::vector<int>& group, const std::string& held) {
  for (std::size_t i = 0; i < group.size(); ++i) grid[group[i] - 1] = held[i];
}

// Every rung climbed and no hooks called while a puzzle is made; the engine's rung settings and
// the creator's host are put back afterwards.
class QuietEngine {
 public:
  QuietEngine(Engine& engine, EngineHost*& creatorHost)
      : engine_(engine), creator_host_(creatorHost), host_(creatorHost) {
    creator_host_ = nullptr;
    for (const StepKind rung : kRungs) {
      allowed_.push_back(engine_.RungAllowed(rung));
      engine_.SetRungAllowed(rung, true);
    }
  }
  ~QuietEngine() {
    creator_host_ = host_;
    for (std::size_t i = 0; i < allowed_.size(); ++i)
      engine_.SetRungAllowed(kRungs[i], allowed_[i]);
  }
  QuietEngine(const QuietEngine&) = delete;
  QuietEngine& operator=(const QuietEngine&) = delete;

 private:
  Engine& engine_;
  EngineHost*& creator_host_;
  EngineHost* host_;
  std::vector<bool> allowed_;
};

// Whether the samples of a rating all solved or all stalled: an unsolved sample adds a penalty
// far larger than any solve's work, so a puzzle that stalls on some copies only rates now low,
// now high.
bool AlikeSamples(const RatingDetail& detail) {
  for (const RatingSample& sample : detail.samples)
    if (sample.solved != detail.samples.front().solved) return false;
  return true;
}

}  // namespace

const char* SymmetryName(Symmetry symmetry) {
  for (const auto& entry : kSymmetryNames)
    if (entry.symmetry == symmetry) return entry.name;
  return "";
}

std::optional<Symmetry> SymmetryByName(std::string_view name) {
  for (const auto& entry : kSymmetryNames)
    if (name == entry.name) return entry.symmetry;
  return std::nullopt;
}

const char* RungName(StepKind rung) {
  for (std::size_t i = 0; i < std::size(kRungs); ++i)
    if (kRungs[i] == rung) return kRungNames[i];
  return "";
}

std::optional<StepKind> RungByName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kRungs); ++i)
    if (name == kRungNames[i]) return kRungs[i];
  return std::nullopt;
}

// The level index one solve of grid as it stands suggests: the rating's arithmetic on a single
// unshuffled sample. Cheap, and close to what RateLevel gives.
int Creator::EstimateLevel(const std::string& grid) {
  const bool solved = SolvesByLogic(grid);
  const std::int64_t a = engine_.DifficultyScore() + (solved ? 0 : kUnsolvedScore);
  const std::int64_t b = TrailSum(engine_.MethodTrail()) + (solved ? 0 : kUnsolvedTrail);
  return LevelIndexFor(RatingValue(a, b));
}

// Whether grid solves without guessing while only the rungs allowed now are climbed.
bool Creator::SolvesByLogic(const std::string& grid) {
  const bool guessing_was = engine_.GuessingAllowed();
  engine_.SetGuessingAllowed(false);
  LoadGrid(grid);
  const bool solved = engine_.SolveGrid(true);
  engine_.SetGuessingAllowed(guessing_was);
  return solved;
}

// Up to attempts full grids, each thinned by thin(puzzle, groups) with the symmetry's groups in
// a drawn order; the first puzzle thin accepts, with its solution and the grids tried.
template <typename Thin>
FreshPuzzle Creator::ThinFullGrids(Symmetry symmetry, int attempts, Thin&& thin) {
  FreshPuzzle made;
  const int block = engine_.BlockSize();
  for (made.attempts = 1; made.attempts <= attempts; ++made.attempts) {
    const std::string solution = RandomFullGrid(random_, block);
    std::string puzzle = solution;
    std::vector<std::vector<int>> groups = SymmetryGroups(symmetry, engine_.GridSize());
    DrawOrder(groups, random_);
    if (!thin(puzzle, groups)) continue;
    made.puzzle = puzzle;
    made.solution = solution;
    return made;
  }
  made.attempts = attempts;
  return made;
}

FreshPuzzle Creator::CreateFresh(const FreshOptions& options) {
  if (options.level < 1 || options.level > kLevelCount) return {};
  const QuietEngine quiet(engine_, host_);
  const int target = options.level - 1;
  RatingDetail detail;  // of the last rating that agreed
  FreshPuzzle made =
      ThinFullGrids(options.symmetry, kFreshAttempts,
                    [&](std::string& puzzle, const std::vector<std::vector<int>>& groups) {
                      return options.minimal ? ThinToMinimal(puzzle, groups, target, detail)
                                             : ThinToLevel(puzzle, groups, target, detail);
                    });
  if (made.puzzle.empty()) return made;
  made.level = options.level;
  made.rating = detail.x;
  return made;
}

// Whether kAcceptRatings ratings in a row give target. A rating solves shuffled copies, so a
// puzzle near a level's bound rates now one level, now the next; many agreeing ratings keep
// those out, and the level a fresh puzzle is made for is the level a later rating gives.
bool Creator::RatesAt(const std::string& puzzle, int target, RatingDetail& detail) {
  for (int i = 0; i < kAcceptRatings; ++i) {
    if (RateLevel(puzzle, &detail) != target || !WellInside(detail, target)) return false;
  }
  return true;
}

// The rating gave target with x well inside the level and every copy alike.
bool Creator::WellInside(const RatingDetail& detail, int target) {
  return detail.index == target && LevelIndexFor(detail.x * (1 + kAcceptMargin)) == target &&
         LevelIndexFor(detail.x * (1 - kAcceptMargin)) == target && AlikeSamples(detail);
}

// Takes groups away in order while the puzzle keeps one solution and is no harder than target;
// true as soon as the ratings agree on target.
bool Creator::ThinToLevel(std::string& puzzle, const std::vector<std::vector<int>>& groups,
                          int target, RatingDetail& detail) {
  const int block = engine_.BlockSize();
  for (const std::vector<int>& group : groups) {
    const std::string held = Take(puzzle, group);
    if (!StillUnique(puzzle, group, held, block)) {
      PutBack(puzzle, group, held);
      continue;
    }
    const int estimate = EstimateLevel(puzzle);
    if (estimate < target) continue;
    // Far too hard by one solve: most likely too hard by the rating as well.
    if (estimate > target + 1) {
      PutBack(puzzle, group, held);
      continue;
    }
    const int level = RateLevel(puzzle, &detail);
    if (level > target) {
      PutBack(puzzle, group, held);
      continue;
    }
    if (level == target && WellInside(detail, target) && RatesAt(puzzle, target, detail))
      return true;
  }
  return false;
}

// No single given of grid (a puzzle with one solution) can be taken away without a second.
bool Creator::IsMinimal(std::string grid) {
  for (std::size_t k = 0; k < grid.size(); ++k) {
    const char held = grid[k];
    if (held == '0') continue;
    grid[k] = '0';
    const bool unique =
        StillUnique(grid, {static_cast<int>(k) + 1}, std::string(1, held), engine_.BlockSize());
    grid[k] = held;
    if (unique) return false;
  }
  return true;
}

// Takes away every group it can while the puzzle keeps one solution; true when the result is
// minimal given by given and the ratings agree on target.
bool Creator::ThinToMinimal(std::string& puzzle, const std::vector<std::vector<int>>& groups,
                            int target, RatingDetail& detail) {
  const int block = engine_.BlockSize();
  for (const std::vector<int>& group : groups) {
    const std::string held = Take(puzzle, group);
    if (!StillUnique(puzzle, group, held, block)) PutBack(puzzle, group, held);
  }
  return IsMinimal(puzzle) && RatesAt(puzzle, target, detail);
}

FreshPuzzle Creator::CreatePractice(StepKind rung, Symmetry symmetry) {
  if (RungName(rung)[0] == '\0') return {};
  const QuietEngine quiet(engine_, host_);
  FreshPuzzle made =
      ThinFullGrids(symmetry, kPracticeAttempts,
                    [&](std::string& puzzle, const std::vector<std::vector<int>>& groups) {
                      return ThinToNeed(puzzle, groups, rung);
                    });
  if (made.puzzle.empty()) return made;
  RatingDetail detail;
  made.level = RateLevel(made.puzzle, &detail) + 1;
  made.rating = detail.x;
  return made;
}

// Takes groups away in order while the puzzle solves by logic with every rung; true as soon as
// it no longer solves without rung.
//
// A solve by logic with squares left out proves one solution: every other rung only removes
// candidates no solution can have. Squares, though, picks one of two ways when four cells could
// swap their symbols, so it only ever applies to a puzzle with several solutions; its practice
// puzzles keep as many as the squares make, and no other kind of choice.
bool Creator::ThinToNeed(std::string& puzzle, const std::vector<std::vector<int>>& groups,
                         StepKind rung) {
  engine_.SetRungAllowed(StepKind::kSquares, rung == StepKind::kSquares);
  for (const std::vector<int>& group : groups) {
    const std::string held = Take(puzzle, group);
    engine_.SetRungAllowed(rung, true);
    if (!SolvesByLogic(puzzle)) {
      PutBack(puzzle, group, held);
      continue;
    }
    engine_.SetRungAllowed(rung, false);
    if (!SolvesByLogic(puzzle)) return true;
  }
  return false;
}

}  // namespace norvane
