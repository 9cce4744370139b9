/*
 * Sorts read's arguments into a job count and file names, stopping at the first bad option.
 */
#include "read_options.h"

#include <ostream>

#include "jobs.h"

namespace norvane::cli {

std::optional<ReadRequest> ParseRead(const Args& given_args, std::ostream& err) {
  Args args = given_args;
  ReadRequest request;
  request.jobs = ProcessorCount();
  if (!TakeJobs(args, request.jobs, err)) return std::nullopt;
  for (const std::string& arg : args) {
    // An empty argument also fails the size test, so it is kept as a file name.
    if (arg.size() > 1 && arg[0] == '-') {
      err << "norvane-cli: unknown option " << arg << "\n";
      return std::nullopt;
    }
    request.files.push_back(arg);
  }
  if (request.files.empty()) {
    err << "norvane-cli: read needs at least one FILE\n";
    return std::nullopt;
  }
  return request;
}

}  // namespace norvane::cli
