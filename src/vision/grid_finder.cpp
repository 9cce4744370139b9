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

// The stretches where lines cross the profile's direction, those closer together than a
// third of a cell joined into one.
std::vector<Separator> Separators(const std::vector<float>& profile) {
  constexpr float kLine = 0.4f;
  const int join = kStraightSide / 9 / 3;
  std::vector<Separator> separators;
  const int size = static_cast<int>(profile.size());
  for (int i = 0; i < size; ++i) {
    if (profile[i] < kLine) continue;
    if (!separators.empty() && i - separators.back().last <= join) {
      separators.back().last = i;
    } else {
      separators.push_back({i, i});
    }
  }
  return separators;
}

int Middle(const Separator& s) {
  return (s.first + s.last) / 2;
}

// The separators when they divide the side evenly (each part within a quarter of the median
// part), a part of about twice the median split at its middle by a line too faint to be seen;
// empty otherwise. The first and the last must lie at the side's edges.
std::vector<Separator> Evened(std::vector<Separator> separators) {
  const int edge = kStraightSide / 16;
  if (separators.size() < 3 || separators.front().first > edge ||
      separators.back().last < kStraightSide - 1 - edge) {
    return {};
  }
  std::vector<int> parts;
  for (size_t i = 1; i < separators.size(); ++i) {
    parts.push_back(Middle(separators[i]) - Middle(separators[i - 1]));
  }
  std::vector<int> sorted = parts;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const double median = sorted[sorted.size() / 2];
  std::vector<Separator> evened{separators.front()};
  for (size_t i = 0; i < parts.size(); ++i) {
    const double share = parts[i] / median;
    if (share >= 1.7 && share <= 2.3) {
      const int middle = (Middle(separators[i]) + Middle(separators[i + 1])) / 2;
      evened.push_back({middle, middle});
    } else if (share < 0.75 || share > 1.25) {
      return {};
    }
    evened.push_back(separators[i + 1]);
  }
  return evened;
}

}  // namespace

Lattice EvenLattice(const cv::Mat& straight) {
  const cv::Mat shapes = DarkShapes(straight);
  Lattice lattice{Evened(Separators(LineProfile(shapes, true))),
                  Evened(Separators(LineProfile(shapes, false)))};
  if (lattice.rows.size() != lattice.columns.size()) return {};
  return lattice;
}

int EvenLinesAcross(const cv::Mat& straight) {
  return static_cast<int>(EvenLattice(straight).rows.size());
}

std::array<cv::Mat, 81> CutCells(const cv::Mat& straight, const Lattice& lattice, int cellSide) {
  std::array<cv::Mat, 81> cells;
  for (int row = 0; row < 9; ++row) {
    const int top = lattice.rows[row].last + 1;
    const int bottom = std::max(top + 1, lattice.rows[row + 1].first);
    for (int column = 0; column < 9; ++column) {
      const int left = lattice.columns[column].last + 1;
      const int right = std::max(left + 1, lattice.columns[column + 1].first);
      const cv::Rect box = cv::Rect(left, top, right - left, bottom - top) &
                           cv::Rect(0, 0, straight.cols, straight.rows);
      cv::resize(straight(box), cells[row * 9 + column], cv::Size(cellSide, cellSide), 0, 0,
                 box.width > cellSide ? cv::INTER_AREA : cv::INTER_LINEAR);
    }
  }
  return cells;
}

cv::Mat Straighten(const cv::Mat& gray, const Quad& quad, bool fine) {
  double longest = 0;
  for (int i = 0; i < 4; ++i) longest = std::max(longest, Length(quad[i], quad[(i + 1) % 4]));
  // Warping samples single pixels: a large grid is warped at up to twice the straightened size
  // and then averaged down, so that thin strokes are not lost between samples.
  const int side = fine ? std::clamp(static_cast<int>(longest), kStraightSide, 2 * kStraightSide)
                        : kStraightSide;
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

namespace {

// The convex hulls of the outlines of shapes wide enough to be a grid.
void AddHulls(const cv::Mat& shapes, std::vector<std::vector<cv::Point>>& hulls) {
  std::vector<std::vector<cv::Point>> outlines;
  cv::findContours(shapes, outlines, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  for (const auto& outline : outlines) {
    if (cv::boundingRect(outline).width < kMinGridSide) continue;
    std::vector<cv::Point> hull;
    cv::convexHull(outline, hull);
    hulls.push_back(std::move(hull));
  }
}

// The outlines of shapes, largest first, at most kCandidates.
std::vector<std::vector<cv::Point>> LargestHulls(const cv::Mat& shapes) {
  std::vector<std::vector<cv::Point>> hulls;
  AddHulls(shapes, hulls);
  std::vector<double> areas;
  for (const auto& hull : hulls) areas.push_back(cv::contourArea(hull));
  std::vector<size_t> order(hulls.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return areas[a] > areas[b]; });
  std::vector<std::vector<cv::Point>> sorted;
  for (size_t i = 0; i < order.size() && sorted.size() < kCandidates; ++i) {
    sorted.push_back(std::move(hulls[order[i]]));
  }
  return sorted;
}

// Tries the outlines, largest first; search.result becomes NotNineByNine when a frame divides
// evenly into another count of cells.
bool SearchAmong(const cv::Mat& gray, const std::vector<std::vector<cv::Point>>& hulls,
                 GridSearch& search) {
  for (const auto& hull : hulls) {
    Quad quad;
    if (!FourCorners(hull, quad)) continue;
    // Candidates are tried on a quick warp; the grid is warped again with care.
    Lattice lattice = EvenLattice(Straighten(gray, quad, false));
    if (lattice.rows.size() == 10) {
      cv::Mat straight = Straighten(gray, quad, true);
      Lattice fine = EvenLattice(straight);
      if (fine.rows.size() == 10) lattice = std::move(fine);
      search.result = GridSearch::Result::Found;
      search.straight = std::move(straight);
      search.corners = quad;
      search.lattice = std::move(lattice);
      return true;
    }
    if (!lattice.rows.empty()) search.result = GridSearch::Result::NotNineByNine;
  }
  return false;
}

}  // namespace

// The dark shapes' outlines first; then, only if none is a grid, those of the shapes with gaps
// closed, small and then larger ones, so that blocks drawn apart with no frame make one.
GridSearch FindGrid(const cv::Mat& gray) {
  GridSearch search;
  const cv::Mat shapes = DarkShapes(gray);
  if (SearchAmong(gray, LargestHulls(shapes), search)) return search;
  for (int share : {40, 15}) {
    const int gap = std::max(3, std::max(gray.cols, gray.rows) / share);
    cv::Mat closed;
    cv::morphologyEx(shapes, closed, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(gap, gap)));
    if (SearchAmong(gray, LargestHulls(closed), search)) return search;
  }
  return search;
}

}  // namespace norvane::vision
