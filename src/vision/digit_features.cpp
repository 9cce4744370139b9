/*
 * Turns a glyph into one flat array of numbers: first its averaged ink, then the edge histograms
 * that AddEdgeHistograms adds up behind it. Both parts are computed from the full-size glyph, and
 * nothing is kept between calls.
 */
#include "vision/digit_features.h"

#include "vision/cell_glyph.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

namespace norvane::vision {

namespace {

static_assert(kGlyphSide % kInkSide == 0 && kGlyphSide % kPatchGrid == 0);

// Each edge pixel's strength, shared between the two nearest direction bins of its patch.
void AddEdgeHistograms(const cv::Mat& glyph, float* out) {
  cv::Mat dx, dy;
  cv::Sobel(glyph, dx, CV_32F, 1, 0, 3);
  cv::Sobel(glyph, dy, CV_32F, 0, 1, 3);
  constexpr int patch = kGlyphSide / kPatchGrid;
  constexpr float binWidth = 2 * std::numbers::pi_v<float> / kDirectionBins;
  for (int y = 0; y < kGlyphSide; ++y) {
    for (int x = 0; x < kGlyphSide; ++x) {
      const float gx = dx.at<float>(y, x), gy = dy.at<float>(y, x);
      const float strength = std::sqrt(gx * gx + gy * gy);
      if (strength <= 0) continue;
      float position = (std::atan2(gy, gx) + std::numbers::pi_v<float>) / binWidth - 0.5f;
      // Bin centres lie half a bin in, so angles just above -pi fall below 0 and wrap round: -0.2
      // becomes 7.8, which gives bin 7 a share of 0.2 and bin 0 the other 0.8.
      if (position < 0) position += kDirectionBins;
      const int low = static_cast<int>(position) % kDirectionBins;
      const int high = (low + 1) % kDirectionBins;
      const float share = position - std::floor(position);
      // Patches run row by row: with patches 7 pixels wide, y 10 and x 20 fall in patch 1 * 4 + 2
      // = 6, whose bins start at 48.
      float* bins = out + ((y / patch) * kPatchGrid + x / patch) * kDirectionBins;
      bins[low] += strength * (1 - share);
      bins[high] += strength * share;
    }
  }
  // The square root evens out thick and thin strokes.
  for (int i = 0; i < kPatchGrid * kPatchGrid * kDirectionBins; ++i) out[i] = std::sqrt(out[i]);
}

}  // namespace

GlyphFeatures FeaturesOfGlyph(const cv::Mat& glyph) {
  CV_Assert(glyph.type() == CV_32F && glyph.rows == kGlyphSide && glyph.cols == kGlyphSide);
  // Zeroed first, because the histograms are added to rather than assigned.
  GlyphFeatures features{};
  cv::Mat ink;
  cv::resize(glyph, ink, cv::Size(kInkSide, kInkSide), 0, 0, cv::INTER_AREA);
  for (int y = 0; y < kInkSide; ++y)
    for (int x = 0; x < kInkSide; ++x) features[y * kInkSide + x] = ink.at<float>(y, x);
  AddEdgeHistograms(glyph, features.data() + kInkSide * kInkSide);
  return features;
}

}  // namespace norvane::vision
