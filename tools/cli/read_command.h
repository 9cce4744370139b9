// read: the puzzle in each of the pictures named (built with the window's libraries only).
#pragma once

#include <iosfwd>

#include "commands.h"

namespace norvane::cli {

// Writes one JSON line per file named in args, in argument order (read_file.h), and returns
// kExitOk, 1 when some file gave an error line, kExitUsage for bad arguments (a message on err,
// nothing on out) or kExitIoFailure when writing out failed. Reads no input.
int RunRead(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace norvane::cli
