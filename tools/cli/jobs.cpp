#include "jobs.h"

#include <sched.h>

#include <charconv>
#include <ostream>
#include <string>
#include <thread>

namespace norvane::cli {

int ProcessorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? static_cast<int>(count) : 1;
}

bool TakeJobs(Args& args, int& jobs, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--jobs") continue;
    const std::string text = i + 1 < args.size() ? args[i + 1] : std::string();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (i + 1 >= args.size()) {
      err << "norvane-cli: option --jobs needs a value\n";
      return false;
    }
    if (text.empty() || ec != std::errc() || stop != end || value < 1 || value > kMaxJobs) {
      err << "norvane-cli: --jobs needs a whole number from 1 to " << kMaxJobs << ", got " << text
          << "\n";
      return false;
    }
    jobs = value;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    --i;
  }
  return true;
}

}  // namespace norvane::cli
