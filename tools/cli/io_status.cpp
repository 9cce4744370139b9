/*
 * Keeps at most one errno value for reading and one for writing, and turns them into messages and
 * an exit status at the end. OutputGood is meant to be called soon after a write, before another
 * call can overwrite errno.
 */
#include "io_status.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace norvane::cli {

namespace {

std::string Reason(int error) {
  return error == 0 ? std::string("unknown error") : std::string(std::strerror(error));
}

}  // namespace

bool StreamCheck::OutputGood(const std::ostream& out) {
  if (out.good()) return true;
  if (!write_error_) write_error_ = errno;
  return false;
}

void StreamCheck::CheckInput(const std::istream& in) {
  if (in.bad() && !read_error_) read_error_ = errno;
}

int StreamCheck::Finish(int status, std::ostream& out, std::ostream& err) {
  // A stream that failed before is not flushed again, so errno still holds that failure's reason.
  if (OutputGood(out)) {
    // A flush can fail without setting errno; the zero makes Reason say "unknown error" instead of
    // naming a stale cause.
    errno = 0;
    out.flush();
    OutputGood(out);
  }
  if (read_error_) err << "norvane-cli: cannot read the input: " << Reason(*read_error_) << "\n";
  if (write_error_)
    err << "norvane-cli: cannot write the output: " << Reason(*write_error_) << "\n";
  err.flush();
  return read_error_ || write_error_ ? kExitIoFailure : status;
}

}  // namespace norvane::cli
