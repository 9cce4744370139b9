// The picture reader on arbitrary bytes, the whole way from a file's bytes to a puzzle: decoding
// (any format Qt's image plugins read), the size checks, the grid search, the straightening and
// the cells. Whatever the bytes, the reader answers: a reading that holds together, or an error
// that says something.
#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "vision/picture_reader.h"

namespace {

using norvane::vision::kCertainConfidence;
using norvane::vision::PictureReading;

// The cells' confidences, each within [0, 1] (a NaN fails too).
std::array<float, 81> Confidences(const PictureReading& reading) {
  std::array<float, 81> confidence{};
  for (int i = 0; i < 81; ++i) {
    confidence[i] = reading.cells[i].confidence;
    FUZZ_CHECK(confidence[i] >= 0.0f && confidence[i] <= 1.0f);
  }
  return confidence;
}

// order holds distinct indices 0-80, least certain first.
void CheckOrder(const std::vector<int>& order, const std::array<float, 81>& confidence) {
  std::array<bool, 81> seen{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    FUZZ_CHECK(order[i] >= 0 && order[i] <= 80);
    FUZZ_CHECK(!seen[order[i]]);
    seen[order[i]] = true;
    if (i > 0) FUZZ_CHECK(confidence[order[i - 1]] <= confidence[order[i]]);
  }
}

void CheckReading(const PictureReading& reading) {
  const std::string puzzle = reading.Puzzle();
  FUZZ_CHECK(puzzle.size() == 81);
  for (int i = 0; i < 81; ++i) {
    FUZZ_CHECK(puzzle[i] >= '0' && puzzle[i] <= '9');
    FUZZ_CHECK(puzzle[i] - '0' == reading.cells[i].digit);
  }
  const std::array<float, 81> confidence = Confidences(reading);
  const std::vector<int> all = reading.CellsByCertainty();
  FUZZ_CHECK(all.size() == 81);
  CheckOrder(all, confidence);
  // The uncertain cells: exactly those below the certainty, least certain first.
  const std::vector<int> uncertain = reading.UncertainCells();
  CheckOrder(uncertain, confidence);
  std::size_t below = 0;
  for (const float c : confidence) below += c < kCertainConfidence ? 1 : 0;
  FUZZ_CHECK(uncertain.size() == below);
  for (const int cell : uncertain) FUZZ_CHECK(confidence[cell] < kCertainConfidence);
  FUZZ_CHECK(reading.quarterTurns >= 0 && reading.quarterTurns <= 3);
  FUZZ_CHECK(!reading.grid.isNull());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const norvane::vision::ReadOutcome outcome = norvane::vision::ReadPictureBytes(bytes);
  if (outcome.ok) {
    CheckReading(outcome.reading);
  } else {
    FUZZ_CHECK(!outcome.error.isEmpty());
  }
  return 0;
}
