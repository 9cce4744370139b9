// rate and create: the level rating and Create New, without the window.
#include <charconv>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands.h"
#include "create_options.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "creation_parts.h"
#include "engine/engine.h"
#include "fresh_commands.h"
#include "input.h"
#include "io_status.h"
#include "jobs.h"
#include "json.h"
#include "option_values.h"
#include "puzzle_jobs.h"

namespace norvane::cli {

namespace {

// x as a JSON number: the shortest decimal text that reads back as x, never in e-notation.
std::string JsonNumber(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void WriteRating(const std::string& puzzle, const RatingDetail& detail, const Creator& creator,
                 bool verbose, std::string& text) {
  text += "{\"puzzle\": " + JsonString(puzzle);
  if (verbose) {
    text += ", \"samples\": [";
    for (std::size_t i = 0; i < detail.samples.size(); ++i) {
      const RatingSample& s = detail.samples[i];
      if (i > 0) text += ", ";
      text += "{\"grid\": " + JsonString(s.grid) + ", \"solved\": " + JsonBool(s.solved) +
              ", \"score\": " + std::to_string(s.score) + ", \"trail\": " + JsonString(s.trail) +
              "}";
    }
    text += "]";
  }
  text += ", \"A\": " + std::to_string(detail.a) + ", \"B\": " + std::to_string(detail.b) +
          ", \"x\": " + JsonNumber(detail.x) + ", \"index\": " + std::to_string(detail.index) +
          ", \"level\": " + JsonString(creator.LevelName(detail.index)) + "}\n";
}

// The shuffled copies of every puzzle are drawn on the reading thread, in input order, from the
// one seeded generator, so that a seed rates alike whatever the number of jobs; each job solves
// them with its own engine.
class RateWork : public PuzzleWork {
 public:
  RateWork(int jobs, std::uint32_t seed, bool verbose)
      : drawing_(seed), copies_(WindowSize(jobs)), verbose_(verbose) {
    for (int job = 0; job < jobs; ++job) {
      jobs_.push_back(std::make_unique<CreationParts>(seed));
      details_.emplace_back();
    }
  }

  void Prepare(std::size_t slot, const PuzzleLine& line) override {
    copies_[slot] = drawing_.creator.RatingCopies(line.grid);
  }

  void Work(int job, std::size_t slot, const PuzzleLine& line, std::string& text) override {
    Creator& creator = jobs_[job]->creator;
    RatingDetail& detail = details_[job];
    creator.RateCopies(copies_[slot], &detail);
    WriteRating(line.grid, detail, creator, verbose_, text);
  }

 private:
  CreationParts drawing_;
  std::vector<Creator::Copies> copies_;  // [slot]
  std::vector<std::unique_ptr<CreationParts>> jobs_;
  std::vector<RatingDetail> details_;  // [job]
  bool verbose_;
};

}  // namespace

int RunRate(const Args& given_args, std::istream& in, std::ostream& out, std::ostream& err) {
  Args args = given_args;
  int jobs = ProcessorCount();
  if (!TakeJobs(args, jobs, err)) return kExitUsage;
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
  RateWork work(jobs, seed, verbose);
  return ForEachPuzzleInJobs(in, out, err, jobs, work);
}

// Creating a puzzle from the templates takes microseconds and every one draws from the one
// seeded generator: the puzzles are made one after another whatever --jobs says, so a seed gives
// the same puzzles. Fresh and practice puzzles take longer and are made apart (fresh_commands.h).
int RunCreate(const Args& args, std::ostream& out, std::ostream& err) {
  const std::optional<CreateRequest> request = ParseCreate(args, Random::ClockSeed(), err);
  if (!request) return kExitUsage;
  if (request->kind != CreateRequest::Kind::kTemplates) return RunCreateMade(*request, out, err);
  CreationParts parts(request->seed);
  parts.creator.FillLevelTemplates();
  StreamCheck check;
  for (std::int64_t i = 0; i < request->count && check.OutputGood(out); ++i) {
    const std::string grid = parts.creator.CreatePuzzle(request->level);
    if (grid.empty()) {
      err << "norvane-cli: no templates for level " << request->level << "\n";
      return check.Finish(1, out, err);
    }
    out << grid << "\n";
  }
  return check.Finish(kExitOk, out, err);
}

}  // namespace norvane::cli
