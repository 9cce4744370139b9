/*
 * Works out a default number of jobs and strips --jobs from an argument list, so that a command's
 * own option loop need not know it.
 */
#include "jobs.h"

#include <sched.h>

#include <ostream>
#include <string>
#include <thread>

#include "option_values.h"

namespace norvane::cli {

int ProcessorCount() {
  cpu_set_t set;
  // The affinity mask can hold fewer processors than the machine has. If the call fails,
  // hardware_concurrency answers instead, and its 0 for "unknown" becomes 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? static_cast<int>(count) : 1;
}

bool TakeJobs(Args& args, int& jobs, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--jobs") continue;
    const std::size_t at = i;
    std::string text;
    if (!TakeValue(args, i, text, err)) return false;
    const auto value = ParseNumber(text, 1, kMaxJobs);
    if (!value) {
      err << "norvane-cli: --jobs needs a whole number from 1 to " << kMaxJobs << ", got " << text
          << "\n";
      return false;
    }
    jobs = static_cast<int>(*value);
    // Removes the option and its value together; the loop goes on, so the last of several --jobs
    // wins.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(at),
               args.begin() + static_cast<std::ptrdiff_t>(at) + 2);
    i = at - 1;  // the next argument now stands at at (the unsigned wrap is undone by ++i)
  }
  return true;
}

}  // namespace norvane::cli
