/*
 * Fixes the counts and seeds of the committed model and carries them out: draw the training cells,
 * train, then score the network on those cells and on the held-out faces.
 */
#include "recipe.h"

#include "faces.h"

#include <algorithm>

namespace norvane::digits {

Recipe CommittedRecipe() {
  Recipe recipe;
  // upright and turned count per digit and face, other per face: 9 * (80 + 25) + 100 = 1045 cells
  // drawn for each training face.
  recipe.training = {.upright = 80, .turned = 25, .other = 100};
  recipe.trainingSeed = 20261218;
  recipe.heldOut = {.upright = 40, .turned = 10, .other = 40};
  recipe.heldOutSeed = 7741;
  return recipe;
}

Recipe SmallerRecipe(int divisor) {
  Recipe recipe = CommittedRecipe();
  // Integer division could drop a kind altogether, as 25 / 30 is 0, so each count stays at least
  // 1. divisor must not be 0.
  const auto divided = [divisor](int count) { return std::max(1, count / divisor); };
  recipe.training = {divided(recipe.training.upright), divided(recipe.training.turned),
                     divided(recipe.training.other)};
  return recipe;
}

SampleSet HeldOutSamples(const Recipe& recipe) {
  return MakeSamples(HeldOutFaces(), recipe.heldOut, recipe.heldOutSeed);
}

RecipeOutcome RunRecipe(const Recipe& recipe) {
  const SampleSet training = MakeSamples(TrainingFaces(), recipe.training, recipe.trainingSeed);
  RecipeOutcome outcome;
  outcome.trainingSamples = static_cast<int>(training.samples.size());
  outcome.network = Train(training.samples, recipe.settings);
  outcome.training = Evaluate(outcome.network.View(), training);
  outcome.heldOut = Evaluate(outcome.network.View(), HeldOutSamples(recipe));
  return outcome;
}

}  // namespace norvane::digits
