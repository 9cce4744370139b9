// Cells are binarised on their own (Otsu within the cell), so uneven light across a page does
// not matter; a cell whose darkest ink is too close to its paper is empty.

#include "vision/cell_glyph.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace norvane::vision {

namespace {

// The band along each edge that belongs to the grid lines, not to the digit.
constexpr int kEdgeBand = kCellSide * 8 / 100;
// The smallest difference between paper and ink (of 255) that counts as ink.
constexpr double kMinContrast = 48;
// A digit's ink is at least this tall a share of the cell; a note is smaller.
constexpr float kMinDigitHeight = 0.36f;

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Paper and ink levels of the cell's inner part: the bright and the dark end of its values.
void PaperAndInk(const cv::Mat& inner, double& paper, double& ink) {
  std::vector<uchar> values(inner.begin<uchar>(), inner.end<uchar>());
  const auto at = [&](double share) {
    auto it = values.begin() + static_cast<long>(share * (values.size() - 1));
    std::nth_element(values.begin(), it, values.end());
    return static_cast<double>(*it);
  };
  paper = at(0.75);
  ink = at(0.02);
}

// The ink's box: the components that reach the middle of the cell, tall enough to be a digit,
// with any smaller pieces that lie inside their box grown by a little (a stroke broken by blur).
bool DigitBox(const cv::Mat& ink, Box& box) {
  cv::Mat labels, stats, centroids;
  const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
  const int side = ink.rows;
  const int middleLow = side * 30 / 100, middleHigh = side * 70 / 100;
  bool found = false;
  Box best{side, side, 0, 0};
  int bestArea = 0;
  for (int i = 1; i < count; ++i) {
    const int* s = stats.ptr<int>(i);
    const Box b{s[cv::CC_STAT_LEFT], s[cv::CC_STAT_TOP], s[cv::CC_STAT_LEFT] + s[cv::CC_STAT_WIDTH],
                s[cv::CC_STAT_TOP] + s[cv::CC_STAT_HEIGHT]};
    const bool reachesMiddle = b.left < middleHigh && b.right > middleLow &&
                               b.top < middleHigh && b.bottom > middleLow;
    if (!reachesMiddle || b.Height() < kMinDigitHeight * kCellSide) continue;
    if (s[cv::CC_STAT_AREA] > bestArea) {
      bestArea = s[cv::CC_STAT_AREA];
      best = b;
      found = true;
    }
  }
  if (!found) return false;
  const int grow = side / 12;
  Box grown{best.left - grow, best.top - grow, best.right + grow, best.bottom + grow};
  box = best;
  for (int i = 1; i < count; ++i) {
    const int* s = stats.ptr<int>(i);
    const Box b{s[cv::CC_STAT_LEFT], s[cv::CC_STAT_TOP], s[cv::CC_STAT_LEFT] + s[cv::CC_STAT_WIDTH],
                s[cv::CC_STAT_TOP] + s[cv::CC_STAT_HEIGHT]};
    if (b.left >= grown.left && b.right <= grown.right && b.top >= grown.top &&
        b.bottom <= grown.bottom) {
      box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
             std::max(box.bottom, b.bottom)};
    }
  }
  return true;
}

// The ink of the box, its longer side scaled to kGlyphBox, centred in a kGlyphSide square.
cv::Mat Normalised(const cv::Mat& darkness, const Box& box) {
  const cv::Mat cut = darkness(cv::Rect(box.left, box.top, box.Width(), box.Height()));
  const double scale = static_cast<double>(kGlyphBox) / std::max(box.Width(), box.Height());
  const int width = std::max(1, static_cast<int>(box.Width() * scale + 0.5));
  const int height = std::max(1, static_cast<int>(box.Height() * scale + 0.5));
  cv::Mat scaled;
  cv::resize(cut, scaled, cv::Size(width, height), 0, 0, cv::INTER_AREA);
  cv::Mat glyph = cv::Mat::zeros(kGlyphSide, kGlyphSide, CV_32F);
  scaled.copyTo(glyph(cv::Rect((kGlyphSide - width) / 2, (kGlyphSide - height) / 2, width, height)));
  return glyph;
}

}  // namespace

CellGlyph GlyphFromCell(const cv::Mat& cell) {
  CV_Assert(cell.type() == CV_8U && cell.rows == kCellSide && cell.cols == kCellSide);
  CellGlyph result;
  const cv::Rect innerRect(kEdgeBand, kEdgeBand, kCellSide - 2 * kEdgeBand,
                           kCellSide - 2 * kEdgeBand);
  const cv::Mat inner = cell(innerRect);
  double paper = 0, ink = 0;
  PaperAndInk(inner, paper, ink);
  const double contrast = paper - ink;
  if (contrast < kMinContrast) {
    result.emptiness = static_cast<float>(1.0 - std::max(0.0, contrast) / kMinContrast * 0.5);
    return result;
  }
  cv::Mat mask;
  cv::threshold(inner, mask, (paper + ink) / 2, 255, cv::THRESH_BINARY_INV);
  Box box{};
  if (!DigitBox(mask, box)) {
    result.emptiness = 0.75f;
    return result;
  }
  // Darkness 0 (paper) to 1 (ink), so that the glyph keeps the soft edges of the stroke.
  cv::Mat darkness;
  inner.convertTo(darkness, CV_32F, -1.0 / contrast, paper / contrast);
  cv::min(cv::max(darkness, 0.0), 1.0, darkness);
  result.empty = false;
  result.emptiness = 0;
  result.inkHeight = static_cast<float>(box.Height()) / kCellSide;
  result.glyph = Normalised(darkness, box);
  return result;
}

}  // namespace norvane::vision
