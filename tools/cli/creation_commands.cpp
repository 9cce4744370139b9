// rate and create: the level rating and Create New, without the window.
#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "commands.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "input.h"
#include "io_status.h"
#include "json.h"
#include "option_values.h"

namespace norvane::cli {

namespace {

// x as a JSON number: the shortest decimal text that reads back as x, never in e-notation.
std::string JsonNumber(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void WriteRating(const std::string& puzzle, const RatingDetail& detail, const Creator& creator,
                 bool verbose, std::ostream& out) {
  out << "{\"puzzle\": " << JsonString(puzzle);
  if (verbose) {
    out << ", \"samples\": [";
    for (std::size_t i = 0; i < detail.samples.size(); ++i) {
      const RatingSample& s = detail.samples[i];
      if (i > 0) out << ", ";
      out << "{\"grid\": " << JsonString(s.grid) << ", \"solved\": " << JsonBool(s.solved)
          << ", \"score\": " << s.score << ", \"trail\": " << JsonString(s.trail) << "}";
    }
    out << "]";
  }
  out << ", \"A\": " << detail.a << ", \"B\": " << detail.b << ", \"x\": " << JsonNumber(detail.x)
      << ", \"index\": " << detail.index
      << ", \"level\": " << JsonString(creator.LevelName(detail.index)) << "}\n";
}

// What rate and create work with: an engine with its geometry set up, and a creator on it that
// draws from a generator seeded with seed.
struct CreationParts {
  explicit CreationParts(std::uint32_t seed) : random(seed) { engine.InitGeometry(); }
  Engine engine;
  Random random;
  Creator creator{engine, random};
};

}  // namespace

int RunRate(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  bool verbose = false;
  std::uint32_t seed = Random::ClockSeed();
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--verbose") {
      verbose = true;
    } else if (args[i] == "--seed") {
      if (!TakeValue(args, i, value, err) || !ParseSeed(value, seed, err)) return kExitUsage;
    } else {
      err << "norvane-cli: unknown option " << args[i] << "\n";
      return kExitUsage;
    }
  }
  CreationParts parts(seed);
  parts.creator.InitLevelNames();
  RatingDetail detail;
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& line) {
    parts.creator.RateLevel(line.grid, &detail);
    WriteRating(line.grid, detail, parts.creator, verbose, out);
  });
}

int RunCreate(const Args& args, std::ostream& out, std::ostream& err) {
  std::optional<std::int64_t> level;
  std::int64_t count = 1;
  std::uint32_t seed = Random::ClockSeed();
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--level") {
      if (!TakeValue(args, i, value, err)) return kExitUsage;
      level = ParseNumber(value, 1, Creator::kLevelCount);
      if (!level) {
        err << "norvane-cli: --level must be a level from 1 to 7, got " << value << "\n";
        return kExitUsage;
      }
    } else if (args[i] == "--count") {
      if (!TakeValue(args, i, value, err)) return kExitUsage;
      const auto parsed = ParseNumber(value, 0, 1000000000);
      if (!parsed) {
        err << "norvane-cli: --count needs a whole number of at least 0, got " << value << "\n";
        return kExitUsage;
      }
      count = *parsed;
    } else if (args[i] == "--seed") {
      if (!TakeValue(args, i, value, err) || !ParseSeed(value, seed, err)) return kExitUsage;
    } else {
      err << "norvane-cli: unknown option " << args[i] << "\n";
      return kExitUsage;
    }
  }
  if (!level) {
    err << "norvane-cli: create needs --level L, a level from 1 to 7\n";
    return kExitUsage;
  }
  CreationParts parts(seed);
  parts.creator.FillLevelTemplates();
  StreamCheck check;
  for (std::int64_t i = 0; i < count && check.OutputGood(out); ++i) {
    const std::string grid = parts.creator.CreatePuzzle(static_cast<int>(*level));
    if (grid.empty()) {
      err << "norvane-cli: no templates for level " << *level << "\n";
      return check.Finish(1, out, err);
    }
    out << grid << "\n";
  }
  return check.Finish(kExitOk, out, err);
}

}  // namespace norvane::cli
