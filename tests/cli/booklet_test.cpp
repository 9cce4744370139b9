// booklet and --jobs: the built tool takes the option every command takes, before or after the
// command's name, checks its value like every command and makes the booklet all the same.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/cli_run.h"
#include "commands.h"
#include "io_status.h"

namespace norvane::cli {
namespace {

using testing::Outcome;
using testing::RunBinary;

// Runs the built tool's booklet command once per case, with the case's words placed before the
// command's name or after its other options. A run that should succeed must leave a PDF and print
// nothing; a refused one must name the fault on standard error and leave no output file. The cases
// share one path within a process, so the file is removed before and after each run.
struct BookletJobsCase {
  const char* name;
  Args before;  // before "booklet"
  Args after;   // after its other options
  int status;
  const char* error_part;  // in the error output; "" for none at all
};

void PrintTo(const BookletJobsCase& c, std::ostream* os) {
  *os << c.name;
}

class CliBookletJobsTest : public ::testing::TestWithParam<BookletJobsCase> {};

// A missing file gives "" like an empty one: nothing is read, gcount() is 0 and the string shrinks
// to nothing. A file shorter than count gives the bytes it has.
std::string FirstBytes(const std::string& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

TEST_P(CliBookletJobsTest, TakesJobsLikeEveryCommand) {
  const BookletJobsCase& c = GetParam();
  // The process id keeps test processes running side by side from writing to each other's file.
  const std::string path =
      ::testing::TempDir() + "norvane_booklet_jobs_" + std::to_string(getpid()) + ".pdf";
  // A booklet left by an earlier run would otherwise pass for this run's output, or make a refused
  // run look as if it had written one.
  std::remove(path.c_str());
  Args args = c.before;
  for (const char* word : {"booklet", "--level", "2", "--count", "2", "--seed", "5", "-o"})
    args.push_back(word);
  args.push_back(path);
  // These words come last, so in JobsWithoutValue nothing follows --jobs that could be taken as
  // its value.
  args.insert(args.end(), c.after.begin(), c.after.end());

  const Outcome run = RunBinary(args, "");
  EXPECT_EQ(run.status, c.status);
  EXPECT_TRUE(run.out.empty()) << run.out;
  if (c.status == kExitOk) {
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FirstBytes(path, 5), "%PDF-");
  } else {
    EXPECT_NE(run.err.find(c.error_part), std::string::npos) << run.err;
    EXPECT_EQ(FirstBytes(path, 1), "") << "a refused run writes no file";
  }
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliBookletJobsTest,
    ::testing::Values(
        BookletJobsCase{"JobsAfter", {}, {"--jobs", "2"}, kExitOk, ""},
        BookletJobsCase{"JobsBefore", {"--jobs", "3"}, {}, kExitOk, ""},
        BookletJobsCase{"FreshPuzzles", {}, {"--fresh"}, kExitOk, ""},
        BookletJobsCase{"NoJobs",
                        {},
                        {"--jobs", "0"},
                        kExitUsage,
                        "norvane-cli: --jobs needs a whole number from 1 to 256, got 0"},
        BookletJobsCase{"JobsInWords", {}, {"--jobs", "two"}, kExitUsage, "got two"},
        BookletJobsCase{"JobsWithoutValue", {}, {"--jobs"}, kExitUsage, "--jobs needs a value"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace norvane::cli
