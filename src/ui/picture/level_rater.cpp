#include "ui/picture/level_rater.h"

namespace norvane {

// Guessing is allowed, as in the window's engine.
LevelRater::LevelRater() : random_(kSeed), creator_(engine_, random_) {
  engine_.SetGuessingAllowed(true);
  creator_.InitLevelNames();
}

QString LevelRater::Rate(const QString& puzzle) {
  random_.Seed(kSeed);
  const int level = creator_.RateLevel(puzzle.toStdString());
  return QString::fromStdString(creator_.LevelName(level));
}

}  // namespace norvane
