// The level of a puzzle as the creator rates it (Test level's rating), on an engine of its own
// with a generator seeded the same way for every rating, so that a puzzle always gets the same
// level and nothing touches the program's engine or generator. Without a host the rating lets
// no events run: it cannot be re-entered from the window.
#pragma once

#include <QString>
#include <cstdint>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"

namespace norvane {

class LevelRater {
 public:
  static constexpr std::uint32_t kSeed = 1;

  LevelRater();
  LevelRater(const LevelRater&) = delete;
  LevelRater& operator=(const LevelRater&) = delete;

  // The level name ("1" .. "7") of puzzle (a GridString of 81 cells, "0" empty).
  QString Rate(const QString& puzzle);

 private:
  Engine engine_;
  Random random_;
  Creator creator_;
};

}  // namespace norvane
