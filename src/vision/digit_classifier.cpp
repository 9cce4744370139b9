/*
 * Runs a small neural network over a glyph's features and turns its scores into a guess.
 * ClassifyGlyph supplies the built-in weights, ClassifyGlyphWith answers an empty glyph itself and
 * turns others into features, and ClassifyFeatures runs the network and picks the digit. The only
 * state kept between calls is the built-in network.
 */
#include "vision/digit_classifier.h"

#include "vision/digit_features.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace norvane::vision {

namespace {

#include "vision/digit_model.inc"

static_assert(kModelFeatures == kFeatureCount, "digit_model.inc was made for other features");

std::array<float, kClassCount> Probabilities(const DigitNetwork& network,
                                             const GlyphFeatures& features) {
  std::vector<float> hidden(network.hidden);
  for (int h = 0; h < network.hidden; ++h) {
    const float* row = network.hiddenWeights.data() + static_cast<std::size_t>(h) * kFeatureCount;
    float sum = network.hiddenBias[h];
    for (int i = 0; i < kFeatureCount; ++i) sum += row[i] * features[i];
    hidden[h] = std::max(sum, 0.0f);
  }
  std::array<float, kClassCount> p{};
  for (int c = 0; c < kClassCount; ++c) {
    const float* row = network.outputWeights.data() + static_cast<std::size_t>(c) * network.hidden;
    float sum = network.outputBias[c];
    for (int h = 0; h < network.hidden; ++h) sum += row[h] * hidden[h];
    p[c] = sum;
  }
  // Subtracting the top score leaves the probabilities unchanged and makes the largest exponent 0,
  // so for finite scores exp cannot overflow and total is at least 1. Scores of 100 and 98 become
  // 1 and about 0.135.
  const float top = *std::max_element(p.begin(), p.end());
  float total = 0;
  for (float& v : p) total += (v = std::exp(v - top));
  for (float& v : p) v /= total;
  return p;
}

}  // namespace

DigitNetwork BuiltInDigitNetwork() {
  return {kModelHidden, kModelHiddenWeights, kModelHiddenBias, kModelOutputWeights,
          kModelOutputBias};
}

DigitGuess ClassifyGlyph(const cv::Mat& glyph) {
  static const DigitNetwork network = BuiltInDigitNetwork();
  return ClassifyGlyphWith(network, glyph);
}

DigitGuess ClassifyGlyphWith(const DigitNetwork& network, const cv::Mat& glyph) {
  DigitGuess guess;
  if (glyph.empty()) {
    guess.p[0] = 1;
    return guess;
  }
  return ClassifyFeatures(network, FeaturesOfGlyph(glyph));
}

DigitGuess ClassifyFeatures(const DigitNetwork& network, const GlyphFeatures& features) {
  DigitGuess guess;
  guess.p = Probabilities(network, features);
  // The search starts at p[1], so digit is 1-9 even when p[0] is the largest: with p[0] at 0.9 and
  // p[7] next at 0.06, digit is 7 and confidence 0.06.
  guess.digit =
      static_cast<int>(std::max_element(guess.p.begin() + 1, guess.p.end()) - guess.p.begin());
  guess.confidence = guess.p[guess.digit];
  return guess;
}

}  // namespace norvane::vision
