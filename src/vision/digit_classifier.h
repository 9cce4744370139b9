// The digit classifier: a glyph (cell_glyph.h) in, the likelihood of each digit 1-9 out, and of
// "not a digit" (a digit turned on its side or upside down, a stroke, a blot). Its weights are
// the project's own, trained by tools/digits from digits drawn in installed fonts and compiled
// in from digit_model.inc.
#pragma once

#include "vision/digit_features.h"

#include <opencv2/core/mat.hpp>

#include <array>
#include <span>

namespace norvane::vision {

inline constexpr int kClassCount = 10;  // 0: not a digit, 1-9: the digits

struct DigitGuess {
  int digit = 0;                       // 1-9: the likeliest digit (0 only when the glyph is empty)
  float confidence = 0;                // its probability
  std::array<float, kClassCount> p{};  // p[1..9]: each digit's probability; p[0]: not a digit
};

// A network of one hidden layer: features (digit_features.h, standardised into the first
// layer's weights) -> hidden (ReLU) -> kClassCount (softmax). Weights row by row: hiddenWeights
// holds hidden rows of kFeatureCount, outputWeights kClassCount rows of hidden.
struct DigitNetwork {
  int hidden = 0;
  std::span<const float> hiddenWeights;
  std::span<const float> hiddenBias;
  std::span<const float> outputWeights;
  std::span<const float> outputBias;
};

// The network compiled into the program.
DigitNetwork BuiltInDigitNetwork();

DigitGuess ClassifyGlyph(const cv::Mat& glyph);
DigitGuess ClassifyGlyphWith(const DigitNetwork& network, const cv::Mat& glyph);
DigitGuess ClassifyFeatures(const DigitNetwork& network, const GlyphFeatures& features);

}  // namespace norvane::vision
