// RateLevel: ten shuffled copies solved without guessing, their work weighed and averaged,
// the average mapped onto seven levels.
#include <cmath>
#include <string>

#include "creation/creator.h"
#include "engine/operation_guard.h"
#include "engine/techniques.h"

namespace norvane {

namespace {

constexpr std::int64_t kProductDivisor = 100;

// Lower bounds of levels 2 .. 7 (index 1 .. 6); each bound belongs to the higher level.
constexpr double kLevelBounds[] = {2, 200, 2800, 6000, 29000, 70000};

EngineHost& NullHost() {
  static EngineHost host;
  return host;
}

}  // namespace

int Creator::TrailWeight(char symbol) {
  const Technique* technique = FindTrailSymbol(symbol);
  return technique == nullptr ? 0 : technique->trail_weight;
}

std::int64_t Creator::TrailSum(const std::string& trail) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < trail.size(); ++i)
    sum += static_cast<std::int64_t>(i + 1) * TrailWeight(trail[i]);
  return sum;
}

std::int64_t Creator::RoundHalfEven(std::int64_t total, std::int64_t divisor) {
  std::int64_t quotient = total / divisor;
  std::int64_t remainder = total % divisor;
  if (remainder < 0) {  // floor division, so the remainder lies in 0 .. divisor - 1
    remainder += divisor;
    --quotient;
  }
  const std::int64_t twice = 2 * remainder;
  if (twice > divisor || (twice == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

double Creator::RatingValue(std::int64_t a, std::int64_t b) {
  return static_cast<double>(a * b) / static_cast<double>(kProductDivisor);
}

int Creator::LevelIndexFor(double x) {
  int index = 0;
  for (double bound : kLevelBounds)
    if (x >= bound) ++index;
  return index;
}

int Creator::RateLevel(const std::string& grid, RatingDetail* detail) {
  return Rate([&](int) { return ShuffleGrid(grid); }, detail);  // always from the grid passed in
}

Creator::Copies Creator::RatingCopies(const std::string& grid) {
  Copies copies;
  for (std::string& copy : copies) copy = ShuffleGrid(grid);
  return copies;
}

int Creator::RateCopies(const Copies& copies, RatingDetail* detail) {
  return Rate([&](int sample) { return copies[sample]; }, detail);
}

template <typename CopyOf>
int Creator::Rate(CopyOf&& copy_of, RatingDetail* detail) {
  // The samples' solves belong to this operation: no other may start in between, also not from
  // the hooks called here.
  const OperationGuard guard(engine_.running_operation_, "RateLevel");
  EngineHost& host = host_ != nullptr ? *host_ : NullHost();
  host.ShowProgress("Checking Level", true, 0);
  const bool guessing_was = engine_.GuessingAllowed();
  engine_.SetGuessingAllowed(false);
  if (detail != nullptr) detail->samples.clear();

  std::int64_t score_sum = 0;
  std::int64_t trail_sum = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const std::string copy = copy_of(sample);
    LoadGrid(copy);
    const bool solved = engine_.RunSolve(true);
    if (!solved) {
      score_sum += kUnsolvedScore;
      trail_sum += kUnsolvedTrail;
    }
    score_sum += engine_.DifficultyScore();
    const std::string& trail = engine_.MethodTrail();
    trail_sum += TrailSum(trail);
    for (std::size_t i = 0; i < trail.size(); ++i) host.Yield();  // once per trail symbol
    if (detail != nullptr)
      detail->samples.push_back({copy, solved, engine_.DifficultyScore(), trail});
  }
  engine_.SetGuessingAllowed(guessing_was);

  const std::int64_t a = RoundHalfEven(score_sum, kSamples);
  const std::int64_t b = RoundHalfEven(trail_sum, kSamples);
  const double x = RatingValue(a, b);
  const int index = LevelIndexFor(x);
  if (detail != nullptr) {
    detail->a = a;
    detail->b = b;
    detail->x = x;
    detail->index = index;
  }
  host.ShowProgress("", false, 0);
  return index;
}

}  // namespace norvane
