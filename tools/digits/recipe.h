// How the committed model is made: which cells are drawn for training and for the held-out
// check (faces, counts, seeds) and how the network is trained. The trainer runs it whole; the
// regeneration test runs it on a share of the samples.
#pragma once

#include "evaluation.h"
#include "network_training.h"
#include "sample_set.h"

#include <cstdint>

namespace norvane::digits {

struct Recipe {
  SampleCounts training;
  std::uint32_t trainingSeed = 0;
  SampleCounts heldOut;  // drawn in the held-out faces
  std::uint32_t heldOutSeed = 0;
  TrainingSettings settings;
};

Recipe CommittedRecipe();
// The committed recipe with the training cells' counts divided by divisor.
Recipe SmallerRecipe(int divisor);

// The held-out cells of recipe.
SampleSet HeldOutSamples(const Recipe& recipe);

struct RecipeOutcome {
  TrainedNetwork network;
  Figures heldOut;
  Figures training;  // on the training cells themselves
  int trainingSamples = 0;
};

RecipeOutcome RunRecipe(const Recipe& recipe);

}  // namespace norvane::digits
