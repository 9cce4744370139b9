#include "sample_set.h"

#include "cell_damage.h"
#include "cell_drawing.h"
#include "rng.h"

#include "vision/cell_glyph.h"

#include <opencv2/core.hpp>

#include <optional>

namespace norvane::digits {

namespace {

// Characters that are not digits yet pass for ink worth reading.
const char16_t kOtherCharacters[] = u"0AEFHKMNRWX#%&?@";

// The turns (cv::rotate codes) that make digit into something that is not a digit. Half a turn
// makes 6 and 9 into each other and leaves 8, and in many faces 1, much as they were: those
// are left out rather than taught wrong.
std::vector<int> NoDigitTurns(int digit) {
  std::vector<int> turns{cv::ROTATE_90_CLOCKWISE, cv::ROTATE_90_COUNTERCLOCKWISE};
  if (digit != 1 && digit != 6 && digit != 8 && digit != 9) turns.push_back(cv::ROTATE_180);
  return turns;
}

std::optional<vision::GlyphFeatures> Features(const cv::Mat& cell) {
  const vision::CellGlyph glyph = vision::GlyphFromCell(cell);
  if (glyph.empty) return std::nullopt;
  return vision::FeaturesOfGlyph(glyph.glyph);
}

QChar Digit(int digit) {
  return QChar(u'0' + digit);
}

}  // namespace

SampleSet MakeSamples(const std::vector<Face>& faces, const SampleCounts& counts,
                      std::uint32_t seed, std::vector<cv::Mat>* cells) {
  // OpenCV's worker threads cost far more than they save on cells this small, and one thread
  // keeps the trainer's results the same from run to run.
  cv::setNumThreads(0);
  Rng rng(seed);
  SampleSet set;
  // False when GlyphFromCell finds the cell empty.
  const auto add = [&](const cv::Mat& cell, int label, SampleKind kind) {
    const std::optional<vision::GlyphFeatures> features = Features(cell);
    if (!features) return false;
    set.samples.push_back({*features, label, kind});
    if (cells) cells->push_back(cell);
    return true;
  };
  for (const Face& face : faces) {
    for (int digit = 1; digit <= 9; ++digit) {
      for (int k = 0; k < counts.upright; ++k) {
        ++set.drawnDigits;
        const CellPlan plan{Mark::Character, Digit(digit), face};
        if (!add(DamagedCell(DrawInk(plan, rng), rng), digit, SampleKind::Upright))
          ++set.emptyDigits;
      }
      const std::vector<int> turns = NoDigitTurns(digit);
      for (int k = 0; k < counts.turned; ++k) {
        const CellPlan plan{Mark::Character, Digit(digit), face};
        cv::Mat turned;
        cv::rotate(DamagedCell(DrawInk(plan, rng), rng), turned,
                   turns[rng.Between(0, static_cast<int>(turns.size()) - 1)]);
        add(turned, 0, SampleKind::Turned);
      }
    }
    for (int k = 0; k < counts.other; ++k) {
      const double roll = rng.Unit();
      CellPlan plan{roll < 0.6    ? Mark::Character
                    : roll < 0.85 ? Mark::Stroke
                                  : Mark::Blot,
                    QChar(), face};
      const int characters = static_cast<int>(std::size(kOtherCharacters)) - 1;
      plan.character = QChar(kOtherCharacters[rng.Between(0, characters - 1)]);
      add(DamagedCell(DrawInk(plan, rng), rng), 0, SampleKind::Other);
    }
  }
  return set;
}

}  // namespace norvane::digits
