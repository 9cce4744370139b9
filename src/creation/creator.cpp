// The Creator's construction and the loading of a grid into the engine.
#include "creation/creator.h"

#include "engine/grid_string.h"

namespace norvane {

Creator::Creator(Engine& engine, Random& random, EngineHost* host)
    : engine_(engine), random_(random), host_(host) {}

void Creator::LoadGrid(const std::string& grid) {
  LoadGridString(engine_, grid);
}

}  // namespace norvane
