// The parts the main window runs on: the engine, a seeded generator and the creator with its
// level tables, as the program's start-up makes them.
#pragma once

#include <memory>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "files/settings.h"
#include "ui/main/frmsolver.h"

namespace norvane::test {

struct ProgramParts {
  explicit ProgramParts(std::uint32_t seed = 7) : random(seed), creator(engine, random) {
    creator.FillLevelTemplates();
    creator.InitLevelNames();
  }
  std::unique_ptr<frmSOLVER> MakeWindow(const Settings& settings = {}) {
    return std::make_unique<frmSOLVER>(engine, creator, settings);
  }

  Engine engine;
  Random random;
  Creator creator;
};

}  // namespace norvane::test
