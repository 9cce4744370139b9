#include "fresh_commands.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "creation/fresh.h"
#include "creation_parts.h"
#include "jobs.h"
#include "ordered_making.h"

namespace norvane::cli {

namespace {

// Why no puzzle came: none of the full grids the creator tried gave one.
std::string Failure(const CreateRequest& request, const FreshPuzzle& made) {
  const std::string tries = " after " + std::to_string(made.attempts) + " full grids";
  if (request.kind == CreateRequest::Kind::kPractice)
    return std::string("no puzzle that needs ") + RungName(request.rung) + tries;
  return "no fresh puzzle of level " + std::to_string(request.level) + tries;
}

FreshPuzzle MakeOne(const CreateRequest& request, Creator& creator) {
  if (request.kind == CreateRequest::Kind::kPractice)
    return creator.CreatePractice(request.rung, request.symmetry);
  FreshOptions options;
  options.level = request.level;
  options.symmetry = request.symmetry;
  options.minimal = request.minimal;
  return creator.CreateFresh(options);
}

}  // namespace

// A fresh puzzle takes from a millisecond to seconds: jobs make them side by side, each with an
// engine and creator of its own, reseeded for every puzzle with that puzzle's own seed.
int RunCreateMade(const CreateRequest& request, std::ostream& out, std::ostream& err) {
  const std::int64_t wanted = request.jobs.value_or(ProcessorCount());
  const int jobs = static_cast<int>(std::max<std::int64_t>(1, std::min(wanted, request.count)));
  std::vector<std::unique_ptr<CreationParts>> parts;
  for (int job = 0; job < jobs; ++job) parts.push_back(std::make_unique<CreationParts>(0));
  const MakeItem make = [&](int job, std::uint32_t seed, std::string& text, std::string& error) {
    CreationParts& own = *parts[static_cast<std::size_t>(job)];
    own.random.Seed(seed);
    const FreshPuzzle made = MakeOne(request, own.creator);
    if (made.puzzle.empty()) {
      error = Failure(request, made);
      return false;
    }
    text = made.puzzle + "\n";
    return true;
  };
  return MakeInOrder(request.count, jobs, request.seed, make, out, err);
}

}  // namespace norvane::cli
