#include "input.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "io_status.h"
#include "json.h"

namespace norvane::cli {

namespace {

constexpr std::size_t kCells = 81;

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r';
}

std::string Describe(unsigned char ch) {
  if (ch >= 0x20 && ch < 0x7f) return std::string("'") + static_cast<char>(ch) + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "byte 0x%02X", ch);
  return buffer;
}

}  // namespace

// Reads lines of at most kMaxLineLength characters; the rest of a longer line is skipped
// unread into memory.
class PuzzleReader::LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in), buffer_(kMaxLineLength + 2) {}

  // The next line without its "\n", or false when the input has ended or failed to read (a
  // line cut short by a read error is dropped). too_long: the line was longer than
  // kMaxLineLength, and line holds only its first characters.
  bool Next(std::string_view& line, bool& too_long) {
    // getline stores at most kMaxLineLength + 1 characters and sets failbit when the line goes
    // on beyond them; it extracts the "\n" it stops at and counts it in gcount().
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (in_.bad()) return false;
    auto length = static_cast<std::size_t>(in_.gcount());
    if (length == 0 && in_.fail()) return false;  // nothing left
    if (in_.fail()) {
      in_.clear(in_.rdstate() & ~std::ios::failbit);
      in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else if (!in_.eof()) {
      --length;  // the "\n"
    }
    line = std::string_view(buffer_.data(), length);
    too_long = length > kMaxLineLength;
    return true;
  }

 private:
  std::istream& in_;
  std::vector<char> buffer_;
};

bool ParsePuzzleLine(std::string_view raw, std::string& grid, std::string& error) {
  error.clear();
  std::size_t begin = 0, end = raw.size();
  while (begin < end && IsBlank(raw[begin])) ++begin;
  while (end > begin && IsBlank(raw[end - 1])) --end;
  if (begin == end) return false;

  const std::string_view text = raw.substr(begin, end - begin);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if ((ch < '0' || ch > '9') && ch != '.') {
      error = "unexpected character " + Describe(static_cast<unsigned char>(ch)) + " at position " +
              std::to_string(i + 1) + " (expected 1-9 for a given, 0 or . for an empty cell)";
      return false;
    }
  }
  if (text.size() != kCells) {
    error = "expected 81 cells, found " + std::to_string(text.size());
    return false;
  }
  grid.assign(text);
  for (char& ch : grid)
    if (ch == '.') ch = '0';
  return true;
}

std::string LineTooLongError() {
  return "line too long: more than " + std::to_string(kMaxLineLength) + " characters";
}

PuzzleReader::PuzzleReader(std::istream& in) : lines_(std::make_unique<LineReader>(in)) {}

PuzzleReader::~PuzzleReader() = default;

bool PuzzleReader::Next(Kind& kind, PuzzleLine& puzzle, std::string& error) {
  std::string_view raw;
  bool too_long = false;
  if (!lines_->Next(raw, too_long)) return false;
  puzzle.line_number = ++line_number_;
  if (too_long) {
    error = LineTooLongError();
    kind = Kind::kMalformed;
  } else if (ParsePuzzleLine(raw, puzzle.grid, error)) {
    kind = Kind::kPuzzle;
  } else {
    kind = error.empty() ? Kind::kBlank : Kind::kMalformed;
  }
  return true;
}

void WriteMalformed(std::ostream& out, std::int64_t line_number, const std::string& error) {
  out << "{\"line\": " << line_number << ", \"error\": " << JsonString(error) << "}\n";
}

int ForEachPuzzle(std::istream& in, std::ostream& out, std::ostream& err,
                  const std::function<void(const PuzzleLine&)>& on_puzzle) {
  StreamCheck check;
  PuzzleReader reader(in);
  bool all_good = true;
  std::string error;
  PuzzleLine puzzle;
  PuzzleReader::Kind kind;
  while (reader.Next(kind, puzzle, error)) {
    if (kind == PuzzleReader::Kind::kPuzzle) on_puzzle(puzzle);
    if (kind == PuzzleReader::Kind::kMalformed) {
      all_good = false;
      WriteMalformed(out, puzzle.line_number, error);
    }
    if (!check.OutputGood(out)) break;
  }
  check.CheckInput(in);
  return check.Finish(all_good ? kExitOk : kExitMalformed, out, err);
}

}  // namespace norvane::cli
