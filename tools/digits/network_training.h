// Training the classifier's network (vision::DigitNetwork) by minibatch gradient descent with
// momentum on the cross-entropy of its softmax, in one thread and from a seed, so that the same
// samples and settings give the same weights.
#pragma once

#include "sample_set.h"

#include "vision/digit_classifier.h"

#include <cstdint>
#include <vector>

namespace norvane::digits {

struct TrainingSettings {
  int hidden = 64;
  int epochs = 18;
  int batch = 32;
  float learningRate = 0.02f;  // at the start; it falls to nothing along a half cosine
  float momentum = 0.9f;
  float weightDecay = 5e-4f;
  std::uint32_t seed = 1;
};

struct TrainedNetwork {
  int hidden = 0;
  std::vector<float> hiddenWeights, hiddenBias, outputWeights, outputBias;

  vision::DigitNetwork View() const {
    return {hidden, hiddenWeights, hiddenBias, outputWeights, outputBias};
  }
};

// The features are standardised for training; the returned weights take them as they come.
TrainedNetwork Train(const std::vector<Sample>& samples, const TrainingSettings& settings);

}  // namespace norvane::digits
