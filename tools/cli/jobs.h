// The --jobs option: how many puzzles the tool works on at once.
#pragma once

#include <iosfwd>

#include "commands.h"

namespace norvane::cli {

// The largest --jobs value taken.
inline constexpr int kMaxJobs = 256;

// The processors this process may run on (at least 1): the default number of jobs.
int ProcessorCount();

// Takes "--jobs N" out of args and sets jobs to N (1 .. kMaxJobs); leaves jobs as it is when
// args has none. Returns false, after a message on err, for a missing or bad value.
bool TakeJobs(Args& args, int& jobs, std::ostream& err);

}  // namespace norvane::cli
