// The tool's input reader on arbitrary bytes, against a plain model: the input split at LF, a
// line longer than the limit malformed, every other line checked by ParsePuzzleLine. The input
// comes once from a string stream and once from a stream that hands it over in small pieces, as
// a pipe does, so that lines cross the stream's buffer boundaries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "input.h"
#include "io_status.h"
#include "json.h"

namespace {

using norvane::cli::PuzzleLine;

// Serves its text in pieces of at most `piece` characters per refill.
class PiecewiseBuffer : public std::streambuf {
 public:
  PiecewiseBuffer(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}

 protected:
  int_type underflow() override {
    if (next_ >= text_.size()) return traits_type::eof();
    const std::size_t count = std::min(piece_, text_.size() - next_);
    char* begin = const_cast<char*>(text_.data()) + next_;
    setg(begin, begin, begin + count);
    next_ += count;
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string_view text_;
  std::size_t piece_;
  std::size_t next_ = 0;
};

struct Run {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<PuzzleLine> puzzles;
};

Run Read(std::istream& in) {
  Run run;
  std::ostringstream out, err;
  run.status = norvane::cli::ForEachPuzzle(
      in, out, err, [&](const PuzzleLine& line) { run.puzzles.push_back(line); });
  run.out = out.str();
  run.err = err.str();
  return run;
}

Run Model(std::string_view text) {
  Run run;
  run.status = norvane::cli::kExitOk;
  std::int64_t number = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    const std::string_view line = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    ++number;
    PuzzleLine puzzle{number, {}};
    std::string error;
    if (line.size() > norvane::cli::kMaxLineLength) {
      error = norvane::cli::LineTooLongError();
    } else if (norvane::cli::ParsePuzzleLine(line, puzzle.grid, error)) {
      run.puzzles.push_back(puzzle);
    }
    if (!error.empty()) {
      run.status = norvane::cli::kExitMalformed;
      run.out += "{\"line\": " + std::to_string(number) +
                 ", \"error\": " + norvane::cli::JsonString(error) + "}\n";
    }
  }
  return run;
}

void CheckSame(const Run& run, const Run& model) {
  FUZZ_CHECK(run.status == model.status);
  FUZZ_CHECK(run.out == model.out);
  FUZZ_CHECK(run.err.empty());
  FUZZ_CHECK(run.puzzles.size() == model.puzzles.size());
  for (std::size_t i = 0; i < run.puzzles.size(); ++i) {
    FUZZ_CHECK(run.puzzles[i].line_number == model.puzzles[i].line_number);
    FUZZ_CHECK(run.puzzles[i].grid == model.puzzles[i].grid);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Run model = Model(text);
  for (const PuzzleLine& puzzle : model.puzzles) {
    FUZZ_CHECK(puzzle.grid.size() == 81);
    FUZZ_CHECK(puzzle.grid.find_first_not_of("0123456789") == std::string::npos);
  }
  for (const char ch : model.out) FUZZ_CHECK(ch == '\n' || (ch >= 0x20 && ch < 0x7f));

  std::istringstream whole(text);
  CheckSame(Read(whole), model);
  PiecewiseBuffer pieces(text, 1 + size % 61);
  std::istream piecewise(&pieces);
  CheckSame(Read(piecewise), model);
  return 0;
}
