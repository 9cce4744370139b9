// Hint clues over whole games: a practice puzzle's hints, taken one after another, lead through
// its rung (as the highest rung before a hint, or among the rungs before it), and every clue
// names a unit the way its technique looks at the grid.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "creation/creator.h"
#include "engine/engine.h"

namespace norvane {
namespace {

void Load(Engine& engine, const std::string& grid) {
  engine.ResetEngine();
  for (int k = 1; k <= 81; ++k)
    if (grid[k - 1] != '0') engine.SetGiven(k, std::string(1, grid[k - 1]));
}

// The unit letters a technique's clue may carry.
std::string UnitsOf(StepKind technique) {
  switch (technique) {
    case StepKind::kClaiming:
    case StepKind::kSquares:
      return "RC";
    case StepKind::kPointing:
      return "B";
    case StepKind::kCellForcing:
      return "K";
    default:
      return "RCB";
  }
}

TEST(HintClue, TakingEveryHintOfAPracticePuzzleMeetsItsRung) {
  Engine maker;
  Random random(404);
  Creator creator(maker, random);
  for (const StepKind rung : kRungs) {
    SCOPED_TRACE(RungName(rung));
    std::string grid = creator.CreatePractice(rung).puzzle;
    ASSERT_FALSE(grid.empty());
    Engine engine;
    std::set<StepKind> seen;
    for (int taken = 0; grid.find('0') != std::string::npos && taken < 81; ++taken) {
      Load(engine, grid);
      const std::string hint = engine.FindHint();
      ASSERT_EQ(hint.size(), 4u) << grid;
      const HintClue& clue = engine.HintClueFound();
      seen.insert(clue.technique);
      if (engine.HintClueOf(rung).technique == rung) seen.insert(rung);
      EXPECT_NE(UnitsOf(clue.technique).find(clue.unit), std::string::npos)
          << static_cast<int>(clue.technique) << " " << clue.unit;
      EXPECT_GE(clue.index, 1);
      EXPECT_LE(clue.index, clue.unit == 'K' ? 81 : 9);
      grid[std::stoi(hint.substr(0, 3)) - 1] = hint[3];
    }
    EXPECT_EQ(grid.find('0'), std::string::npos);
    EXPECT_TRUE(seen.count(rung)) << "never named";
  }
}

}  // namespace
}  // namespace norvane
