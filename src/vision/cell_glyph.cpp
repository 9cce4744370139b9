// Each cell is judged on its own: its paper's brightness is fitted as a plane (light falling
// unevenly), ink is what lies well below it, and a cell whose darkest ink is too close to its
// paper is empty.

#include "vision/cell_glyph.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace norvane::vision {

namespace {

// The band along each edge that belongs to the grid lines, not to the digit.
constexpr int kEdgeBand = kCellSide * 8 / 100;
// The smallest difference between paper and ink (of 255) that counts as ink.
constexpr double kMinContrast = kCellMinContrast;
// The share of the cell's pixels darker than its ink level: ink covers more, noise less.
constexpr double kInkShare = 0.99;
// Ink is what lies deeper than this share of the ink's depth: low enough to keep the thin,
// blurred strokes of a serif face joined.
constexpr double kInkCut = 0.3;
// A digit's ink is at least this tall a share of the cell; a note is smaller.
constexpr float kMinDigitHeight = 0.32f;

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// The paper's brightness as a plane over the cell (light falling unevenly across it), fitted to
// the pixels that are surely paper: the brighter part at first, then those well away from ink.
cv::Mat PaperPlane(const cv::Mat& inner) {
  cv::Mat grey;
  inner.convertTo(grey, CV_32F);
  std::vector<float> values(grey.begin<float>(), grey.end<float>());
  auto middle = values.begin() + static_cast<long>(values.size() * 4 / 10);
  std::nth_element(values.begin(), middle, values.end());
  cv::Mat isPaper = grey >= *middle;
  cv::Mat plane;
  for (int round = 0; round < 2; ++round) {
    cv::Matx33d normal = cv::Matx33d::zeros();
    cv::Vec3d right(0, 0, 0);
    for (int y = 0; y < grey.rows; ++y) {
      for (int x = 0; x < grey.cols; ++x) {
        if (!isPaper.at<uchar>(y, x)) continue;
        const cv::Vec3d v(1, x, y);
        normal += v * v.t();
        right += v * static_cast<double>(grey.at<float>(y, x));
      }
    }
    cv::Vec3d fit(0, 0, 0);
    if (!cv::solve(normal, right, fit, cv::DECOMP_SVD)) fit = {*middle, 0, 0};
    plane.create(grey.size(), CV_32F);
    for (int y = 0; y < grey.rows; ++y)
      for (int x = 0; x < grey.cols; ++x)
        plane.at<float>(y, x) = static_cast<float>(fit[0] + fit[1] * x + fit[2] * y);
    isPaper = grey >= plane - kMinContrast / 3;
  }
  return plane;
}

// How far each pixel lies below the paper: 0 paper, more for darker ink.
cv::Mat DepthBelowPaper(const cv::Mat& inner) {
  cv::Mat grey;
  inner.convertTo(grey, CV_32F);
  cv::Mat depth = PaperPlane(inner) - grey;
  return cv::max(depth, 0.0);
}

// The depth of the ink: the darkest part of the cell, past the odd dark speck of noise.
double InkDepth(const cv::Mat& depth) {
  std::vector<float> values(depth.begin<float>(), depth.end<float>());
  auto it = values.begin() + static_cast<long>(kInkShare * (values.size() - 1));
  std::nth_element(values.begin(), it, values.end());
  return *it;
}

// Clears the rows and columns near the edges that ink crosses almost whole: grid lines that
// reach into the cell, which would join a large digit and spoil its box.
void ClearEdgeLines(cv::Mat& mask) {
  const int band = mask.rows * 12 / 100;
  const int full = mask.cols * 85 / 100;
  for (int i = 0; i < mask.rows; ++i) {
    if (i >= band && i < mask.rows - band) continue;
    if (cv::countNonZero(mask.row(i)) >= full) mask.row(i).setTo(0);
    if (cv::countNonZero(mask.col(i)) >= full) mask.col(i).setTo(0);
  }
}

Box BoxOf(const cv::Mat& stats, int i) {
  const int* s = stats.ptr<int>(i);
  return {s[cv::CC_STAT_LEFT], s[cv::CC_STAT_TOP], s[cv::CC_STAT_LEFT] + s[cv::CC_STAT_WIDTH],
          s[cv::CC_STAT_TOP] + s[cv::CC_STAT_HEIGHT]};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The ink's box: the largest piece of ink that reaches the middle of the cell, joined by the
// pieces next to it (a stroke broken where it is thin or blurred) whose middles are away from
// the edges, where notes and grid lines are. Too short a box is no digit.
bool DigitBox(const cv::Mat& ink, Box& box) {
  cv::Mat labels, stats, centroids;
  const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
  const int side = ink.rows;
  const int middleLow = side * 30 / 100, middleHigh = side * 70 / 100;
  int seed = 0;
  for (int i = 1; i < count; ++i) {
    const Box b = BoxOf(stats, i);
    const bool reachesMiddle =
        b.left < middleHigh && b.right > middleLow && b.top < middleHigh && b.bottom > middleLow;
    if (reachesMiddle &&
        (seed == 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(seed, cv::CC_STAT_AREA))) {
      seed = i;
    }
  }
  if (seed == 0) return false;
  const double zoneLow = side * 0.18, zoneHigh = side * 0.82;
  const int grow = side / 12;
  std::vector<bool> joined(count, false);
  joined[seed] = true;
  box = BoxOf(stats, seed);
  for (bool grew = true; grew;) {
    grew = false;
    const Box near{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    for (int i = 1; i < count; ++i) {
      const double x = centroids.at<double>(i, 0), y = centroids.at<double>(i, 1);
      const bool inZone = x > zoneLow && x < zoneHigh && y > zoneLow && y < zoneHigh;
      if (joined[i] || !inZone || !Overlap(near, BoxOf(stats, i))) continue;
      joined[i] = true;
      box = Union(box, BoxOf(stats, i));
      grew = true;
    }
  }
  return box.Height() >= kMinDigitHeight * kCellSide;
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
  scaled.copyTo(
      glyph(cv::Rect((kGlyphSide - width) / 2, (kGlyphSide - height) / 2, width, height)));
  return glyph;
}

// True when any ink lies in the middle third of the cell, both ways.
bool InkInTheMiddle(const cv::Mat& mask) {
  const int third = mask.rows / 3;
  return cv::countNonZero(mask(cv::Rect(third, third, third, third))) > 0;
}

}  // namespace

double CellInkDepth(const cv::Mat& cell) {
  CV_Assert(cell.type() == CV_8U && cell.rows == kCellSide && cell.cols == kCellSide);
  const cv::Rect innerRect(kEdgeBand, kEdgeBand, kCellSide - 2 * kEdgeBand,
                           kCellSide - 2 * kEdgeBand);
  return InkDepth(DepthBelowPaper(cell(innerRect)));
}

CellGlyph GlyphFromCell(const cv::Mat& cell, double minContrast) {
  CV_Assert(cell.type() == CV_8U && cell.rows == kCellSide && cell.cols == kCellSide);
  CellGlyph result;
  const cv::Rect innerRect(kEdgeBand, kEdgeBand, kCellSide - 2 * kEdgeBand,
                           kCellSide - 2 * kEdgeBand);
  const cv::Mat depth = DepthBelowPaper(cell(innerRect));
  const double contrast = InkDepth(depth);
  if (contrast < minContrast) {
    result.emptiness = static_cast<float>(1.0 - std::max(0.0, contrast) / minContrast * 0.5);
    return result;
  }
  cv::Mat mask = depth > contrast * kInkCut;
  ClearEdgeLines(mask);
  Box box{};
  if (!DigitBox(mask, box)) {
    // Ink only near the edges (a grid line, notes in the corners) leaves the cell clearly
    // empty; ink in the middle that makes no digit leaves it in doubt.
    result.emptiness = InkInTheMiddle(mask) ? 0.75f : 0.97f;
    return result;
  }
  // Darkness 0 (paper) to 1 (ink), so that the glyph keeps the soft edges of the stroke.
  cv::Mat darkness = cv::min(depth / contrast, 1.0);
  result.empty = false;
  result.emptiness = 0;
  result.inkHeight = static_cast<float>(box.Height()) / kCellSide;
  result.glyph = Normalised(darkness, box);
  return result;
}

}  // namespace norvane::vision
