// The grid is searched among the outlines of the picture's dark shapes: each large outline that
// reduces to four corners is straightened and kept if evenly spaced lines divide it 9 x 9.

#include "vision/grid_finder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace norvane::vision {

namespace {

constexpr int kCandidates = 16;      // outlines tried, largest first
constexpr double kMinGridSide = 90;  // pixels: anything smaller holds no readable digits

int OddAtLeast(int value, int least) {
  value = std::max(value, least);
  return value | 1;
}

cv::Mat DarkShapes(const cv::Mat& gray) {
  const int block = OddAtLeast(std::max(gray.cols, gray.rows) / 40, 15);
  cv::Mat shapes;
  cv::adaptiveThreshold(gray, shapes, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block,
                        8);
  return shapes;
}

double Length(cv::Point2f a, cv::Point2f b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The outline's four corners, clockwise (y down) from the one nearest the top left; false when
// the outline is not close to a convex four-cornered shape of reasonable proportions.
bool FourCorners(const std::vector<cv::Point>& hull, Quad& quad) {
  const double perimeter = cv::arcLength(hull, true);
  std::vector<cv::Point> corners;
  for (double share = 0.01; share <= 0.08; share += 0.01) {
    cv::approxPolyDP(hull, corners, share * perimeter, true);
    if (corners.size() <= 4) break;
  }
  if (corners.size() != 4 || !cv::isContourConvex(corners)) return false;
  cv::Point2f middle(0, 0);
  for (const auto& c : corners) middle += cv::Point2f(c);
  middle *= 0.25f;
  std::sort(corners.begin(), corners.end(), [&](cv::Point a, cv::Point b) {
    return std::atan2(a.y - middle.y, a.x - middle.x) < std::atan2(b.y - middle.y, b.x - middle.x);
  });
  const auto first = std::min_element(corners.begin(), corners.end(), [](cv::Point a, cv::Point b) {
    return a.x + a.y < b.x + b.y;
  });
  std::rotate(corners.begin(), first, corners.end());
  for (int i = 0; i < 4; ++i) quad[i] = corners[i];
  double shortest = 1e9, longest = 0;
  for (int i = 0; i < 4; ++i) {
    const double side = Length(quad[i], quad[(i + 1) % 4]);
    shortest = std::min(shortest, side);
    longest = std::max(longest, side);
  }
  return shortest >= kMinGridSide && shortest >= 0.35 * longest;
}

// The share of each row (horizontal) or column (vertical) covered by long straight runs of ink.
std::vector<float> LineProfile(const cv::Mat& shapes, bool horizontal) {
  const int run = kStraightSide / 12;
  const cv::Mat kernel =
      cv::getStructuringElement(cv::MORPH_RECT, horizontal ? cv::Size(run, 1) : cv::Size(1, run));
  cv::Mat lines;
  cv::morphologyEx(shapes, lines, cv::MORPH_OPEN, kernel);
  cv::Mat sums;
  cv::reduce(lines, sums, horizontal ? 1 : 0, cv::REDUCE_SUM, CV_32F);
  std::vector<float> profile(sums.begin<float>(), sums.end<float>());
  for (float& value : profile) value /= 255.0f * kStraightSide;
  return profile;
}

float PeakNear(const std::vector<float>& profile, double at, int reach) {
  const int low = std::max(0, static_cast<int>(at) - reach);
  const int high = std::min(static_cast<int>(profile.size()) - 1, static_cast<int>(at) + reach);
  float peak = 0;
  for (int i = low; i <= high; ++i) peak = std::max(peak, profile[i]);
  return peak;
}

// True when lines divide the profile's direction into `cells` even parts: every inner line is
// there (a few thin ones may be faint when cells is 9) and no line runs halfway between two.
bool DividesInto(const std::vector<float>& profile, int cells) {
  constexpr float kLine = 0.45f, kClear = 0.3f;
  const double step = static_cast<double>(kStraightSide) / cells;
  const int reach = std::max(3, static_cast<int>(step / 8));
  int missing = 0, crossed = 0;
  for (int k = 1; k < cells; ++k) {
    if (PeakNear(profile, k * step, reach) < kLine) {
      if (cells != 9 || k % 3 == 0) return false;
      ++missing;
    }
  }
  for (int k = 0; k < cells; ++k) {
    if (PeakNear(profile, (k + 0.5) * step, reach) >= kClear) ++crossed;
  }
  return missing <= 2 && crossed == 0;
}

bool Divides(const cv::Mat& shapes, int cells) {
  return DividesInto(LineProfile(shapes, true), cells) &&
         DividesInto(LineProfile(shapes, false), cells);
}

}  // namespace

cv::Mat Straighten(const cv::Mat& gray, const Quad& quad) {
  double longest = 0;
  for (int i = 0; i < 4; ++i) longest = std::max(longest, Length(quad[i], quad[(i + 1) % 4]));
  // Warping samples single pixels: a large grid is warped at about its own size and then
  // averaged down, so that thin strokes are not lost between samples.
  const int side = std::clamp(static_cast<int>(longest), kStraightSide, 3 * kStraightSide);
  const float far = static_cast<float>(side);
  const cv::Point2f to[4] = {{0, 0}, {far, 0}, {far, far}, {0, far}};
  const cv::Mat transform = cv::getPerspectiveTransform(quad.data(), to);
  cv::Mat warped;
  cv::warpPerspective(gray, warped, transform, cv::Size(side, side), cv::INTER_LINEAR,
                      cv::BORDER_REPLICATE);
  if (side == kStraightSide) return warped;
  cv::Mat straight;
  cv::resize(warped, straight, cv::Size(kStraightSide, kStraightSide), 0, 0, cv::INTER_AREA);
  return straight;
}

int EvenLinesAcross(const cv::Mat& straight) {
  const cv::Mat shapes = DarkShapes(straight);
  for (int cells : {9, 4, 6, 8, 12, 16}) {
    if (Divides(shapes, cells)) return cells + 1;
  }
  return 0;
}

GridSearch FindGrid(const cv::Mat& gray) {
  cv::Mat shapes = DarkShapes(gray);
  std::vector<std::vector<cv::Point>> outlines;
  cv::findContours(shapes, outlines, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  std::vector<std::vector<cv::Point>> hulls;
  std::vector<double> areas;
  for (const auto& outline : outlines) {
    if (cv::boundingRect(outline).width < kMinGridSide) continue;
    std::vector<cv::Point> hull;
    cv::convexHull(outline, hull);
    hulls.push_back(std::move(hull));
    areas.push_back(cv::contourArea(hulls.back()));
  }
  std::vector<size_t> order(hulls.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return areas[a] > areas[b]; });
  if (order.size() > kCandidates) order.resize(kCandidates);

  GridSearch search;
  for (size_t index : order) {
    Quad quad;
    if (!FourCorners(hulls[index], quad)) continue;
    cv::Mat straight = Straighten(gray, quad);
    const int lines = EvenLinesAcross(straight);
    if (lines == 10) {
      search.result = GridSearch::Result::Found;
      search.straight = std::move(straight);
      search.corners = quad;
      return search;
    }
    if (lines > 0) search.result = GridSearch::Result::NotNineByNine;
  }
  return search;
}

}  // namespace norvane::vision
