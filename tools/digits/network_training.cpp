/*
 * Fits a network with one hidden layer to labelled samples. Train standardises the features, draws
 * starting weights, then for each minibatch sums the samples' gradients through AddGradient and
 * moves the parameters by a velocity. Parameters, gradient and velocity share one layout, so a
 * single loop over the flat block updates them. At the end Unstandardised rewrites the first
 * layer, so that the result takes raw features.
 */
#include "network_training.h"

#include "rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace norvane::digits {

namespace {

using vision::kClassCount;
using vision::kFeatureCount;

struct Standardisation {
  std::vector<float> mean, scale;  // x' = (x - mean) * scale
};

Standardisation StandardisationOf(const std::vector<Sample>& samples) {
  std::vector<double> sum(kFeatureCount), squares(kFeatureCount);
  for (const Sample& s : samples) {
    for (int i = 0; i < kFeatureCount; ++i) {
      sum[i] += s.features[i];
      squares[i] += static_cast<double>(s.features[i]) * s.features[i];
    }
  }
  Standardisation result{std::vector<float>(kFeatureCount), std::vector<float>(kFeatureCount)};
  // An empty set divides by 1 instead of 0.
  const double n = std::max<double>(1, samples.size());
  for (int i = 0; i < kFeatureCount; ++i) {
    const double mean = sum[i] / n;
    // Rounding can push the difference slightly below zero for a nearly constant feature, and the
    // square root needs it non-negative. The 1e-4 caps the scale at 1 / sqrt(0.0001) = 100, so a
    // feature that hardly varies is not blown up without limit.
    const double variance = std::max(0.0, squares[i] / n - mean * mean);
    result.mean[i] = static_cast<float>(mean);
    result.scale[i] = static_cast<float>(1.0 / std::sqrt(variance + 1e-4));
  }
  return result;
}

// The network's parameters, or their gradients, in one block: hidden weights, hidden bias,
// output weights, output bias.
struct Parameters {
  int hidden;
  std::vector<float> values;
  explicit Parameters(int h)
      : hidden(h),
        values(static_cast<std::size_t>(h) * (kFeatureCount + 1 + kClassCount) + kClassCount) {}
  float* HiddenWeights() { return values.data(); }
  float* HiddenBias() { return HiddenWeights() + hidden * kFeatureCount; }
  float* OutputWeights() { return HiddenBias() + hidden; }
  float* OutputBias() { return OutputWeights() + kClassCount * hidden; }
};

void Initialise(Parameters& p, Rng& rng) {
  // A rectified unit passes on about half of what it receives, hence 2 rather than 1 over the
  // input count. The biases keep the zeros that the vector starts with.
  const double hiddenSpread = std::sqrt(2.0 / kFeatureCount);
  const double outputSpread = std::sqrt(1.0 / p.hidden);
  for (int i = 0; i < p.hidden * kFeatureCount; ++i)
    p.HiddenWeights()[i] = static_cast<float>(rng.Normal() * hiddenSpread);
  for (int i = 0; i < kClassCount * p.hidden; ++i)
    p.OutputWeights()[i] = static_cast<float>(rng.Normal() * outputSpread);
}

// Adds one sample's gradient of the cross-entropy to gradient.
void AddGradient(Parameters& p, const float* x, int label, Parameters& gradient,
                 std::vector<float>& hidden) {
  for (int h = 0; h < p.hidden; ++h) {
    const float* row = p.HiddenWeights() + h * kFeatureCount;
    float sum = p.HiddenBias()[h];
    for (int i = 0; i < kFeatureCount; ++i) sum += row[i] * x[i];
    hidden[h] = std::max(sum, 0.0f);
  }
  float out[kClassCount];
  for (int c = 0; c < kClassCount; ++c) {
    const float* row = p.OutputWeights() + c * p.hidden;
    float sum = p.OutputBias()[c];
    for (int h = 0; h < p.hidden; ++h) sum += row[h] * hidden[h];
    out[c] = sum;
  }
  // Subtracting the largest output leaves the softmax unchanged and keeps each exponent at or
  // below 0, so exp cannot overflow and total is at least 1.
  const float top = *std::max_element(out, out + kClassCount);
  float total = 0;
  for (float& v : out) total += (v = std::exp(v - top));
  // From here out holds the loss's derivative by each output, probability minus target: a label
  // read at 0.7 gives -0.3, another class at 0.2 gives 0.2.
  for (int c = 0; c < kClassCount; ++c) out[c] = out[c] / total - (c == label ? 1.0f : 0.0f);
  std::vector<float> back(p.hidden, 0.0f);
  for (int c = 0; c < kClassCount; ++c) {
    float* g = gradient.OutputWeights() + c * p.hidden;
    const float* w = p.OutputWeights() + c * p.hidden;
    for (int h = 0; h < p.hidden; ++h) {
      g[h] += out[c] * hidden[h];
      back[h] += out[c] * w[h];
    }
    gradient.OutputBias()[c] += out[c];
  }
  for (int h = 0; h < p.hidden; ++h) {
    // A unit clamped to zero passes no slope back, so its weights get nothing from this sample.
    if (hidden[h] <= 0) continue;
    float* g = gradient.HiddenWeights() + h * kFeatureCount;
    for (int i = 0; i < kFeatureCount; ++i) g[i] += back[h] * x[i];
    gradient.HiddenBias()[h] += back[h];
  }
}

// The weights for features as they come: the standardisation folded into the first layer.
TrainedNetwork Unstandardised(Parameters& p, const Standardisation& s) {
  TrainedNetwork net;
  net.hidden = p.hidden;
  net.hiddenWeights.resize(static_cast<std::size_t>(p.hidden) * kFeatureCount);
  net.hiddenBias.resize(p.hidden);
  for (int h = 0; h < p.hidden; ++h) {
    double bias = p.HiddenBias()[h];
    for (int i = 0; i < kFeatureCount; ++i) {
      // w * (x - mean) * scale equals (w * scale) * x - (w * scale) * mean. With w 2, scale 0.5
      // and mean 3 the weight becomes 1 and the bias drops by 3.
      const float w = p.HiddenWeights()[h * kFeatureCount + i] * s.scale[i];
      net.hiddenWeights[h * kFeatureCount + i] = w;
      bias -= static_cast<double>(w) * s.mean[i];
    }
    net.hiddenBias[h] = static_cast<float>(bias);
  }
  net.outputWeights.assign(p.OutputWeights(), p.OutputWeights() + kClassCount * p.hidden);
  net.outputBias.assign(p.OutputBias(), p.OutputBias() + kClassCount);
  return net;
}

}  // namespace

TrainedNetwork Train(const std::vector<Sample>& samples, const TrainingSettings& settings) {
  // One generator serves the starting weights and then the shuffles, so adding or moving a draw
  // changes the model.
  Rng rng(settings.seed);
  const Standardisation standard = StandardisationOf(samples);
  std::vector<float> inputs(samples.size() * kFeatureCount);
  for (std::size_t n = 0; n < samples.size(); ++n) {
    for (int i = 0; i < kFeatureCount; ++i) {
      inputs[n * kFeatureCount + i] =
          (samples[n].features[i] - standard.mean[i]) * standard.scale[i];
    }
  }
  Parameters params(settings.hidden), gradient(settings.hidden), velocity(settings.hidden);
  Initialise(params, rng);
  std::vector<std::size_t> order(samples.size());
  for (std::size_t n = 0; n < order.size(); ++n) order[n] = n;
  std::vector<float> hidden(settings.hidden);
  for (int epoch = 0; epoch < settings.epochs; ++epoch) {
    // A Fisher-Yates shuffle; each epoch shuffles on from the order the last one left.
    for (std::size_t n = order.size(); n > 1; --n) std::swap(order[n - 1], order[rng.Next() % n]);
    // With the default settings this gives 0.02 at epoch 0, 0.01 at epoch 9 and about 0.00015 at
    // epoch 17, the last.
    const float rate = settings.learningRate * 0.5f *
                       (1 + std::cos(std::numbers::pi_v<float> * epoch / settings.epochs));
    // batch must be positive, or start would never advance.
    for (std::size_t start = 0; start < order.size(); start += settings.batch) {
      const std::size_t end = std::min(order.size(), start + settings.batch);
      std::fill(gradient.values.begin(), gradient.values.end(), 0.0f);
      for (std::size_t k = start; k < end; ++k) {
        const std::size_t n = order[k];
        AddGradient(params, inputs.data() + n * kFeatureCount, samples[n].label, gradient, hidden);
      }
      // The last batch may be shorter, so the summed gradient is divided by its real size.
      const float share = 1.0f / static_cast<float>(end - start);
      for (std::size_t i = 0; i < params.values.size(); ++i) {
        // Decay pulls on the whole block, biases included.
        const float step = gradient.values[i] * share + settings.weightDecay * params.values[i];
        velocity.values[i] = settings.momentum * velocity.values[i] - rate * step;
        params.values[i] += velocity.values[i];
      }
    }
  }
  return Unstandardised(params, standard);
}

}  // namespace norvane::digits
