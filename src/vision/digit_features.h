// What the digit classifier looks at in a glyph (cell_glyph.h): the ink itself at half
// resolution, and where its strokes run, as histograms of the edges' directions over a grid of
// patches. The directions are signed (dark to light differs from light to dark), so a digit
// turned upside down gives other features than the upright one.
#pragma once

#include <opencv2/core/mat.hpp>

#include <array>

namespace norvane::vision {

inline constexpr int kInkSide = 14;       // the glyph at half resolution
inline constexpr int kPatchGrid = 4;      // kPatchGrid x kPatchGrid patches of edges
inline constexpr int kDirectionBins = 8;  // 45 degrees each
inline constexpr int kFeatureCount = kInkSide * kInkSide + kPatchGrid * kPatchGrid * kDirectionBins;

using GlyphFeatures = std::array<float, kFeatureCount>;

// glyph: kGlyphSide x kGlyphSide CV_32F, 0 paper, 1 ink.
GlyphFeatures FeaturesOfGlyph(const cv::Mat& glyph);

}  // namespace norvane::vision
