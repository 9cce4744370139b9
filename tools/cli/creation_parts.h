// What the creation commands work with: an engine with its geometry set up, and a creator on it
// that draws from a generator seeded with seed.
#pragma once

#include <cstdint>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"

namespace norvane::cli {

struct CreationParts {
  explicit CreationParts(std::uint32_t seed) : random(seed) {
    engine.InitGeometry();
    creator.InitLevelNames();
  }
  Engine engine;
  Random random;
  Creator creator{engine, random};
};

}  // namespace norvane::cli
