// create's options: puzzles from the level templates (as Create New makes them), fresh puzzles
// of a level, or practice puzzles that need one technique.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "commands.h"
#include "creation/fresh.h"
#include "engine/techniques.h"

namespace norvane::cli {

// The largest --count create and its kinds take.
inline constexpr std::int64_t kMaxCreateCount = 1000000000;

struct CreateRequest {
  enum class Kind { kTemplates, kFresh, kPractice };
  Kind kind = Kind::kTemplates;
  int level = 0;                              // 1 .. 7; 0 for practice puzzles
  StepKind rung = StepKind::kHiddenSingles;   // practice puzzles only
  Symmetry symmetry = Symmetry::kRotational;  // fresh and practice puzzles
  bool minimal = false;                       // fresh puzzles only
  std::int64_t count = 1;                     // 0 .. kMaxCreateCount
  std::uint32_t seed = 0;
  std::optional<int> jobs;  // as --jobs gave it
};

// create's request from args (--jobs included), or nullopt after a message on err for an
// unknown option, a bad value or options that do not go together. seed is the --seed value or
// clock_seed.
std::optional<CreateRequest> ParseCreate(const Args& args, std::uint32_t clock_seed,
                                         std::ostream& err);

}  // namespace norvane::cli
