// The tool's exit statuses, and the check that no failure to read the input or to write the
// output goes unreported.
#pragma once

#include <iosfwd>
#include <optional>

namespace norvane::cli {

enum ExitStatus : int {
  kExitOk = 0,         // every input line was a puzzle or blank, and all output was written
  kExitMalformed = 1,  // some input line was malformed (each one is reported in the output)
  kExitUsage = 2,      // an unknown command or option, or a bad option value
  kExitIoFailure = 3,  // reading the input or writing the output failed
};

// Notes the first read failure of the input and the first write failure of the output, each with
// the system's reason (errno) taken when the failure is first seen.
class StreamCheck {
 public:
  // Whether out is still good; notes the failure when it is first seen failed.
  bool OutputGood(const std::ostream& out);
  // Notes a read error of in. The end of the input is not a failure.
  void CheckInput(const std::istream& in);
  // Flushes out, then writes one line per noted failure to err, for example
  // "norvane-cli: cannot write the output: No space left on device", and returns
  // kExitIoFailure; returns status when nothing failed.
  int Finish(int status, std::ostream& out, std::ostream& err);

 private:
  std::optional<int> read_error_;
  std::optional<int> write_error_;
};

}  // namespace norvane::cli
