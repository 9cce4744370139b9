// Drawn cells turned into labelled examples, each through the reader's own GlyphFromCell: upright
// digits 1-9, and "not a digit" (class 0): digits turned a quarter or half turn, other
// characters, strokes and blots. Cells that GlyphFromCell finds empty are not examples (the
// reader never classifies them); they are counted.
#pragma once

#include "faces.h"

#include "vision/digit_features.h"

#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <vector>

namespace norvane::digits {

enum class SampleKind { Upright, Turned, Other };

struct Sample {
  vision::GlyphFeatures features;
  int label = 0;  // 0: not a digit, 1-9
  SampleKind kind = SampleKind::Upright;
};

// How many cells to draw for each face.
struct SampleCounts {
  int upright = 0;  // of each digit 1-9
  int turned = 0;   // of each digit, each at one of the turns that make it no digit
  int other = 0;    // characters, strokes and blots
};

struct SampleSet {
  std::vector<Sample> samples;
  int drawnDigits = 0;  // upright digit cells drawn
  int emptyDigits = 0;  // of those, the ones GlyphFromCell found empty
};

// cells, when given, receives each sample's cell picture.
SampleSet MakeSamples(const std::vector<Face>& faces, const SampleCounts& counts,
                      std::uint32_t seed, std::vector<cv::Mat>* cells = nullptr);

}  // namespace norvane::digits
