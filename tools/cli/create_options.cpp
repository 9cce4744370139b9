/*
 * Turns the arguments of create into one checked CreateRequest, or into a message on err and no
 * request. ParseCreate first has --jobs taken out, then hands the remaining arguments to
 * TakeOption one by one. TakeOption stores values in the request and notes in Given which options
 * appeared. Settle runs last, because whether options go together can be judged only when all have
 * been read, whatever their order. The helpers return false once they have written their message,
 * and the first false ends the parse.
 */
#include "create_options.h"

#include <ostream>
#include <string>

#include "jobs.h"
#include "option_values.h"

namespace norvane::cli {

namespace {

// Zero is a valid count and asks for no puzzles. Like the two parsers below, this one leaves its
// target untouched when the text is bad.
bool ParseCount(const std::string& text, std::int64_t& count, std::ostream& err) {
  const auto value = ParseNumber(text, 0, kMaxCreateCount);
  if (!value) {
    err << "norvane-cli: --count needs a whole number of at least 0, got " << text << "\n";
    return false;
  }
  count = *value;
  return true;
}

bool ParseRung(const std::string& text, StepKind& rung, std::ostream& err) {
  const auto value = RungByName(text);
  if (!value) {
    err << "norvane-cli: --needs must name a technique:";
    // The names come from kRungs itself, so the message keeps up when a technique is added there.
    for (const StepKind known : kRungs) err << " " << RungName(known);
    err << "; got " << text << "\n";
    return false;
  }
  rung = *value;
  return true;
}

bool ParseSymmetry(const std::string& text, Symmetry& symmetry, std::ostream& err) {
  const auto value = SymmetryByName(text);
  if (!value) {
    err << "norvane-cli: --symmetry must be rotational, mirror, diagonal or none, got " << text
        << "\n";
    return false;
  }
  symmetry = *value;
  return true;
}

// What create's options say, as given, before they are checked against each other.
struct Given {
  // Optional rather than 0, so that Settle can tell a missing --level from a given one: --needs
  // refuses the option and the other kinds require it.
  std::optional<int> level;
  bool fresh = false;
  bool needs = false;
  bool symmetry = false;
  bool minimal = false;
};

// Reads one option at args[i] (and its value) into request and given.
bool TakeOption(const Args& args, std::size_t& i, CreateRequest& request, Given& given,
                std::ostream& err) {
  // This reference stays on the option's name even if i moves on to its value below.
  const std::string& option = args[i];
  std::string value;
  const bool takes_value = option == "--level" || option == "--count" || option == "--seed" ||
                           option == "--needs" || option == "--symmetry";
  // The value is taken before the option is acted on, so a missing one is refused in a single
  // place. An option added later that has a value must also join the list above, or its value will
  // be empty.
  if (takes_value && !TakeValue(args, i, value, err)) return false;
  if (option == "--level") {
    // Parsed into a local first, so given.level is set only by a valid level. If the option is
    // repeated, the last one counts.
    int level = 0;
    if (!ParseLevel(value, level, err)) return false;
    given.level = level;
    return true;
  }
  if (option == "--count") return ParseCount(value, request.count, err);
  if (option == "--seed") return ParseSeed(value, request.seed, err);
  if (option == "--needs") {
    given.needs = true;
    return ParseRung(value, request.rung, err);
  }
  if (option == "--symmetry") {
    given.symmetry = true;
    return ParseSymmetry(value, request.symmetry, err);
  }
  if (option == "--fresh") {
    given.fresh = true;
    return true;
  }
  if (option == "--minimal") {
    given.minimal = true;
    return true;
  }
  err << "norvane-cli: unknown option " << option << "\n";
  return false;
}

// Options that do not go together, and the kind of puzzle asked for.
bool Settle(const Given& given, CreateRequest& request, std::ostream& err) {
  // The order of the checks decides which message is shown when several apply: --fresh --needs X
  // --level 3 is told about --fresh and --needs, not about the level.
  if (given.fresh && given.needs) {
    err << "norvane-cli: create takes --fresh or --needs, not both\n";
    return false;
  }
  if (given.needs && given.level) {
    err << "norvane-cli: create --needs takes no --level: the puzzle has the level it needs\n";
    return false;
  }
  if (given.minimal && !given.fresh) {
    err << "norvane-cli: --minimal goes with create --fresh only\n";
    return false;
  }
  if (given.symmetry && !given.fresh && !given.needs) {
    err << "norvane-cli: --symmetry goes with create --fresh or --needs only\n";
    return false;
  }
  // Reached by template and fresh requests alike, as both need a level.
  if (!given.needs && !given.level) {
    err << "norvane-cli: create needs --level L, a level from 1 to 7\n";
    return false;
  }
  using Kind = CreateRequest::Kind;
  // --fresh --level 3 gives kFresh with level 3, --level 3 alone gives kTemplates, and --needs
  // gives kPractice with level 0, since no level can have been given with it.
  request.kind = given.needs ? Kind::kPractice : given.fresh ? Kind::kFresh : Kind::kTemplates;
  request.level = given.level.value_or(0);
  request.minimal = given.minimal;
  return true;
}

}  // namespace

std::optional<CreateRequest> ParseCreate(const Args& given_args, std::uint32_t clock_seed,
                                         std::ostream& err) {
  // A copy, because TakeJobs removes what it reads: TakeOption does not know --jobs and would
  // refuse it.
  Args args = given_args;
  // Zero stands for "not given": request.jobs then stays empty and the choice is left to the
  // caller.
  int jobs = 0;
  if (!TakeJobs(args, jobs, err)) return std::nullopt;
  CreateRequest request;
  // Set before the options are read, so that --seed replaces it.
  request.seed = clock_seed;
  if (jobs > 0) request.jobs = jobs;
  Given given;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!TakeOption(args, i, request, given, err)) return std::nullopt;
  if (!Settle(given, request, err)) return std::nullopt;
  return request;
}

}  // namespace norvane::cli
