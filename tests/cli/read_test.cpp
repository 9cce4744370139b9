// read: the built tool on picture files made at test time (read_pictures.h) and on files that
// are no readable picture; one line per file in argument order, whatever --jobs says.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_members.h"
#include "cli/read_pictures.h"
#include "commands.h"
#include "io_status.h"

namespace norvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::ArrayElements;
using testing::Keys;
using testing::kGridPictures;
using testing::kOnePixelPicture;
using testing::kReadPuzzle;
using testing::kTruncatedPicture;
using testing::kWhitePicture;
using testing::Members;
using testing::ObjectMembers;
using testing::Outcome;
using testing::Unquoted;
using testing::Value;

// A run of the built tool with what it cost.
struct ReadRun {
  Outcome outcome;
  long peak_kib = 0;  // the largest resident memory of the process
};

// Runs the built norvane-cli with args and no input, its output into a pipe or, when output is
// given, into that file; a run still going after a minute is killed (its status is then -1), so
// that a file that blocks the reader fails the test instead of hanging it.
ReadRun RunTool(const Args& args, const char* output = nullptr) {
  int from_out[2], from_err[2];
  const int none = open("/dev/null", O_RDONLY);
  if (none < 0 || pipe(from_out) != 0 || pipe(from_err) != 0) return {};
  if (output) {
    close(from_out[1]);
    from_out[1] = open(output, O_WRONLY);
  }
  const pid_t pid = testing::detail::Spawn(args, none, from_out[1], from_err[1],
                                           {from_out[0], from_out[1], from_err[0], from_err[1]});
  for (const int fd : {none, from_out[1], from_err[1]}) close(fd);

  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (!ended.wait_for(lock, std::chrono::minutes(1), [&] { return done; }) && pid > 0)
      kill(pid, SIGKILL);
  });
  ReadRun run;
  run.outcome.out = testing::detail::ReadAll(from_out[0]);
  run.outcome.err = testing::detail::ReadAll(from_err[0]);
  close(from_out[0]);
  close(from_err[0]);
  int raw = 0;
  rusage usage{};
  if (pid > 0 && wait4(pid, &raw, 0, &usage) == pid && WIFEXITED(raw)) {
    run.outcome.status = WEXITSTATUS(raw);
    run.peak_kib = usage.ru_maxrss;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  ended.notify_one();
  watchdog.join();
  return run;
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= static_cast<unsigned char>(ch);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
         BigEndian(Crc32(type + data));
}

// A well-formed PNG head that claims side x side RGB pixels, with a few bytes of picture data:
// decoding it would take side * side * 4 bytes.
std::string ClaimingPng(std::uint32_t side) {
  const std::string header =
      BigEndian(side) + BigEndian(side) + std::string("\x08\x02\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
         PngChunk("IDAT", std::string("\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01", 10)) +
         PngChunk("IEND", "");
}

std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

// A white BMP of one bit a pixel, 393280 x 48 pixels: within the reader's pixel limit and its
// smallest side, and so long and thin that scaling it to the working size leaves it no height.
std::string SliverBmp() {
  const std::uint32_t width = 393280, height = 48, row = width / 8;  // a row is 4-byte aligned
  const std::uint32_t offset = 14 + 40 + 8, size = row * height;
  std::string bmp =
      "BM" + LittleEndian(offset + size, 4) + LittleEndian(0, 4) + LittleEndian(offset, 4);
  bmp += LittleEndian(40, 4) + LittleEndian(width, 4) + LittleEndian(height, 4) +
         LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(0, 4) + LittleEndian(size, 4) +
         LittleEndian(2835, 4) + LittleEndian(2835, 4) + LittleEndian(2, 4) + LittleEndian(2, 4);
  bmp += std::string("\0\0\0\0\xff\xff\xff\0", 8);  // black, white
  return bmp + std::string(size, '\xff');
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files that are no readable picture, beside the maker's pictures.
constexpr char kMissing[] = "missing.png";
constexpr char kText[] = "puzzle.txt";
constexpr char kEmpty[] = "empty.png";
constexpr char kHuge[] = "huge.png";      // claims 30000 x 30000 pixels
constexpr char kFolder[] = "folder.png";  // a folder
constexpr char kPipe[] = "pipe.png";      // a named pipe nobody writes to
constexpr char kSliver[] = "sliver.bmp";  // SliverBmp()

class CliReadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = fs::path(::testing::TempDir()) / ("norvane_read_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    made_ = MakePictures();
    WriteFile(folder_ / kText, std::string(kReadPuzzle) + "\n");
    WriteFile(folder_ / kEmpty, "");
    WriteFile(folder_ / kHuge, ClaimingPng(30000));
    WriteFile(folder_ / kSliver, SliverBmp());
    fs::create_directory(folder_ / kFolder);
    mkfifo((folder_ / kPipe).c_str(), 0600);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override { ASSERT_TRUE(made_) << "make_read_pictures failed"; }

  static std::string PathOf(const std::string& name) { return (folder_ / name).string(); }

  // The members of each output line.
  static std::vector<Members> Answers(const Outcome& outcome) {
    std::vector<Members> answers;
    for (const std::string& line : outcome.Lines()) answers.push_back(ObjectMembers(line));
    return answers;
  }

 private:
  // Runs make_read_pictures on the folder, offscreen.
  static bool MakePictures() {
    std::vector<std::string> words{NORVANE_READ_PICTURES_PATH, folder_.string()};
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
    for (char** entry = environ; *entry; ++entry)
      if (std::string(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0) environment.push_back(*entry);
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    for (std::string& entry : environment) envp.push_back(entry.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = -1;
    int raw = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0 &&
           waitpid(pid, &raw, 0) == pid && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
  }

  static inline fs::path folder_;
  static inline bool made_ = false;
};

// A file that is no readable picture (or one the reader's libraries fail on) gives an error line
// of its own and exit status 1, never a crash, and a picture too large is never decoded: the
// largest resident memory stays far below the 3.6 GB of 30000 x 30000. (libpng may still note a
// broken file on the error output by itself.)
class CliReadRefusesTest : public CliReadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CliReadRefusesTest, AnswersWithAnErrorLine) {
  const std::string path = PathOf(GetParam());
  const ReadRun run = RunTool({"read", path});
  EXPECT_EQ(run.outcome.status, kExitMalformed);
  const std::vector<Members> answers = Answers(run.outcome);
  ASSERT_EQ(answers.size(), 1u) << run.outcome.out;
  EXPECT_EQ(Keys(answers[0]), (std::vector<std::string>{"file", "error"})) << run.outcome.out;
  EXPECT_EQ(Unquoted(Value(answers[0], "file")), path);
  EXPECT_NE(Unquoted(Value(answers[0], "error")), "") << run.outcome.out;
  EXPECT_LT(run.peak_kib, 256 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Files, CliReadRefusesTest,
                         ::testing::Values(kMissing, kText, kEmpty, kTruncatedPicture,
                                           kOnePixelPicture, kHuge, kWhitePicture, kFolder, kPipe,
                                           kSliver),
                         [](const auto& test_case) {
                           std::string name = test_case.param;
                           return name.substr(0, name.find('.'));
                         });

// The window's own grid picture gives its puzzle back, in every format, with its one solution;
// the uncertain cells are distinct indices of the grid.
class CliReadGridTest : public CliReadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CliReadGridTest, GivesThePuzzle) {
  const std::string path = PathOf(GetParam());
  const ReadRun run = RunTool({"read", path});
  EXPECT_EQ(run.outcome.status, kExitOk) << run.outcome.out << run.outcome.err;
  const std::vector<Members> answers = Answers(run.outcome);
  ASSERT_EQ(answers.size(), 1u) << run.outcome.out;
  const Members& answer = answers[0];
  ASSERT_EQ(Keys(answer), (std::vector<std::string>{"file", "puzzle", "uncertain", "solutions"}))
      << run.outcome.out;
  EXPECT_EQ(Unquoted(Value(answer, "file")), path);
  EXPECT_EQ(Unquoted(Value(answer, "puzzle")), kReadPuzzle);
  EXPECT_EQ(Value(answer, "solutions"), "1");
  std::set<int> uncertain;
  for (const std::string& element : ArrayElements(Value(answer, "uncertain"))) {
    const int index = std::stoi(element);
    EXPECT_TRUE(index >= 0 && index <= 80) << element;
    EXPECT_TRUE(uncertain.insert(index).second) << "twice: " << element;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, CliReadGridTest, ::testing::ValuesIn(kGridPictures),
                         [](const auto& test_case) {
                           const std::string name = test_case.param;
                           return name.substr(name.find('.') + 1);
                         });

// Good and bad files mixed: one line per file in argument order, the same for every number of
// jobs, given before or after the command; status 1 for the bad ones.
TEST_F(CliReadTest, KeepsArgumentOrderForEveryNumberOfJobs) {
  const std::vector<std::string> names{"grid.png", kMissing,   kWhitePicture, "grid.jpg",
                                       kText,      "grid.bmp", kEmpty,        "grid.tiff",
                                       kHuge,      kSliver,    "grid.webp"};
  Args files;
  for (const std::string& name : names) files.push_back(PathOf(name));
  Args one_job{"read", "--jobs", "1"};
  one_job.insert(one_job.end(), files.begin(), files.end());
  const Outcome single = RunTool(one_job).outcome;
  EXPECT_EQ(single.status, kExitMalformed);
  const std::vector<Members> answers = Answers(single);
  ASSERT_EQ(answers.size(), names.size()) << single.out;
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(Unquoted(Value(answers[i], "file")), files[i]);

  for (const Args& jobs : {Args{"--jobs", "2", "read"}, Args{"read", "--jobs", "3"}}) {
    Args args = jobs;
    args.insert(args.end(), files.begin(), files.end());
    const Outcome shared = RunTool(args).outcome;
    EXPECT_EQ(shared.status, kExitMalformed);
    EXPECT_EQ(shared.out, single.out) << jobs[0] << " " << jobs[1];
  }
}

// A file name of any bytes (not UTF-8, a quote, a backslash, a line end) comes back as a JSON
// string of those bytes, and the file is read as under a plain name.
TEST_F(CliReadTest, ReadsAndQuotesFileNamesOfAnyBytes) {
  const std::string plain = PathOf("grid.png");
  const Members expected = Answers(RunTool({"read", plain}).outcome).at(0);
  for (const std::string name :
       {"latin1-\xe9.png", "quote\"back\\slash.png", "line\nend.png", "tab\t-\x01.png"}) {
    const std::string path = PathOf(name);
    WriteFile(path, ReadBytes(plain));
    const Outcome run = RunTool({"read", path}).outcome;
    const std::vector<Members> answers = Answers(run);
    ASSERT_EQ(answers.size(), 1u) << run.out;
    EXPECT_EQ(Unquoted(Value(answers[0], "file")), path) << run.out;
    Members rest = answers[0];
    rest[0].second = expected[0].second;  // the file name aside, the same answer
    EXPECT_EQ(rest, expected) << run.out;
  }
}

// A failed output ends the run with status 3 and the reason on the error output, whatever the
// files gave.
TEST_F(CliReadTest, ToldWhenTheOutputFails) {
  for (const char* jobs : {"1", "2"}) {
    const Outcome run =
        RunTool({"read", "--jobs", jobs, PathOf("grid.png"), PathOf(kMissing)}, "/dev/full")
            .outcome;
    EXPECT_EQ(run.status, kExitIoFailure) << jobs;
    EXPECT_NE(run.err.find("norvane-cli: cannot write the output: No space left on device\n"),
              std::string::npos)
        << run.err;
  }
}

struct UsageCase {
  const char* name;
  Args args;
  const char* reason;  // in the error output, before the usage text
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class CliReadUsageTest : public ::testing::TestWithParam<UsageCase> {};

// Bad arguments: status 2, the reason and the usage text on the error output, nothing read and
// nothing written.
TEST_P(CliReadUsageTest, RefusesWithTheUsageText) {
  const UsageCase& c = GetParam();
  const ReadRun run = RunTool(c.args);
  EXPECT_EQ(run.outcome.status, kExitUsage);
  EXPECT_EQ(run.outcome.out, "");
  EXPECT_EQ(run.outcome.err.rfind(std::string("norvane-cli: ") + c.reason, 0), 0u)
      << run.outcome.err;
  EXPECT_NE(run.outcome.err.find("\n  read FILE...  "), std::string::npos) << run.outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliReadUsageTest,
    ::testing::Values(
        UsageCase{"NoFile", {"read"}, "read needs at least one FILE"},
        UsageCase{"JobsButNoFile", {"read", "--jobs", "2"}, "read needs at least one FILE"},
        UsageCase{"NoJobs",
                  {"read", "--jobs", "0", "a.png"},
                  "--jobs needs a whole number from 1 to 256, got 0"},
        UsageCase{"JobsBeforeInWords",
                  {"--jobs", "two", "read", "a.png"},
                  "--jobs needs a whole number from 1 to 256, got two"},
        UsageCase{"JobsWithoutValue", {"read", "a.png", "--jobs"}, "option --jobs needs a value"},
        UsageCase{"UnknownOption", {"read", "--fast", "a.png"}, "unknown option --fast"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace norvane::cli
