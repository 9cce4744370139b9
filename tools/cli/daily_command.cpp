// daily: today's puzzle, or the puzzle of a given date, as one JSON line.
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "commands.h"
#include "creation/daily.h"
#include "creation_parts.h"
#include "io_status.h"
#include "jobs.h"
#include "json.h"
#include "option_values.h"

namespace norvane::cli {

namespace {

CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The date daily's options ask for (today when none), or nullopt after a message on err.
std::optional<CalendarDate> ParseDaily(const Args& given_args, std::ostream& err) {
  Args args = given_args;
  int jobs = 1;  // taken, as every command takes it; one puzzle is made one way
  if (!TakeJobs(args, jobs, err)) return std::nullopt;
  std::optional<CalendarDate> date;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] != "--date") {
      err << "norvane-cli: unknown option " << args[i] << "\n";
      return std::nullopt;
    }
    if (!TakeValue(args, i, value, err)) return std::nullopt;
    date = ParseIsoDate(value);
    if (!date) {
      err << "norvane-cli: --date needs a day that exists, written YYYY-MM-DD, got " << value
          << "\n";
      return std::nullopt;
    }
  }
  return date ? date : LocalToday();
}

}  // namespace

int RunDaily(const Args& args, std::ostream& out, std::ostream& err) {
  const std::optional<CalendarDate> date = ParseDaily(args, err);
  if (!date) return kExitUsage;
  CreationParts parts(0);
  const FreshPuzzle made = DailyPuzzle(parts.engine, *date);
  StreamCheck check;
  if (made.puzzle.empty()) {
    err << "norvane-cli: no puzzle was made for " << IsoDate(*date) << "\n";
    return check.Finish(kExitMalformed, out, err);
  }
  out << "{\"date\": " << JsonString(IsoDate(*date))
      << ", \"level\": " << JsonString(parts.creator.LevelName(made.level - 1))
      << ", \"puzzle\": " << JsonString(made.puzzle)
      << ", \"solution\": " << JsonString(made.solution) << "}\n";
  check.OutputGood(out);
  return check.Finish(kExitOk, out, err);
}

}  // namespace norvane::cli
