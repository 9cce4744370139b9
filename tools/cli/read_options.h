// The options of read: the picture files, in argument order, and --jobs. norvane-cli checks them
// before it hands "read" over to norvane-cli-read, which parses them again.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"

namespace norvane::cli {

struct ReadRequest {
  int jobs = 1;
  std::vector<std::string> files;  // as given, in argument order
};

// The request from args: "--jobs N" anywhere, every other argument a file. An argument that
// starts with "-" (besides "-" alone) is an unknown option: a file of such a name is given as
// ./-name. nullopt, after a message on err, for a bad option or no file at all.
std::optional<ReadRequest> ParseRead(const Args& args, std::ostream& err);

}  // namespace norvane::cli
