// Items worked on by several jobs at once, their texts written in item order:
//
//   jobs:     item 0 ... item 2 ...      each job takes the next item not yet taken
//             item 1 .......... item 3
//   written:  0, then 1 and 2 together (2 waited for 1), then 3: each flushed when written
//
// The read command's files are its items: every one is named on the command line, so there is
// no input to read ahead and no window to bound.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "io_status.h"

namespace norvane::cli {

// Calls work(i) for every i in 0 .. count - 1 on up to jobs threads (the calling thread is one
// of them) and writes each text to out in order of i, as soon as it and every text before it
// are ready, then flushes out. Once writing fails (noted in check) no further item is taken.
void ForEachInOrder(std::size_t count, int jobs,
                    const std::function<std::string(std::size_t)>& work, std::ostream& out,
                    StreamCheck& check);

}  // namespace norvane::cli
