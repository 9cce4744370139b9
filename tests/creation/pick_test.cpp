/*
 * Checks that picked puzzles are faithful relabellings of the built-in templates and are spread
 * evenly over them. A pick does not say which entry it came from, so the fixture searches the
 * level's table for an entry that maps onto it letter by letter. The entry found and its mapping
 * then feed the tallies of the long test. The tables have to be filled before a pick or a search,
 * which the fixture's constructor sees to.
 */
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"

namespace norvane {
namespace {

class PickTest : public ::testing::Test {
 protected:
  PickTest() : random_(77), creator_(engine_, random_) { creator_.FillLevelTemplates(); }

  // The entry of level's table that grid relabels, or -1. Relabelling keeps every "x" as
  // "0" and every other cell filled, and maps letters to symbols one to one.
  int SourceOf(int level, const std::string& grid, std::map<char, char>* mapping) const {
    const std::vector<std::string>& table = creator_.LevelTemplates(level);
    for (std::size_t t = 0; t < table.size(); ++t) {
      std::map<char, char> forward, backward;
      bool match = grid.size() == table[t].size();
      for (std::size_t i = 0; match && i < grid.size(); ++i) {
        const char letter = table[t][i], symbol = grid[i];
        if (letter == 'x' || symbol == '0') {
          // A blank on either side must meet a blank on the other; blanks stay out of both maps.
          match = letter == 'x' && symbol == '0';
          continue;
        }
        // The emplace call keeps an entry that is already there and returns it, so a letter first
        // seen as '5' fails when it later meets '7'. The backward map catches the reverse case,
        // two letters sharing one symbol.
        match = symbol >= '1' && symbol <= '9' &&
                forward.emplace(letter, symbol).first->second == symbol &&
                backward.emplace(symbol, letter).first->second == letter;
      }
      if (match) {
        if (mapping) *mapping = forward;
        return static_cast<int>(t);
      }
    }
    return -1;
  }

  Engine engine_;
  Random random_;
  Creator creator_;
};

TEST_F(PickTest, LevelsOutsideOneToSevenGiveEmptyText) {
  for (int level : {0, 8, -1, 100}) EXPECT_EQ(creator_.PickTemplate(level), "") << level;
}

TEST_F(PickTest, TablesHoldTheirCounts) {
  const std::array<std::size_t, 7> counts = {16, 15, 15, 16, 15, 15, 15};
  for (int level = 1; level <= 7; ++level)
    EXPECT_EQ(creator_.LevelTemplates(level).size(), counts[level - 1]) << level;
  EXPECT_TRUE(creator_.LevelTemplates(0).empty());
  EXPECT_TRUE(creator_.LevelTemplates(8).empty());
}

// Every pick is a one-to-one relabelling of a template; over many picks every entry is
// drawn, and every letter of a template meets every symbol.
TEST_F(PickTest, PicksRelabelConsistentlyAndReachEveryEntryAndSymbol) {
  for (int level = 1; level <= 7; ++level) {
    const std::size_t entries = creator_.LevelTemplates(level).size();
    std::vector<int> drawn(entries, 0);
    std::map<char, std::set<char>> symbols_of_letter;
    for (int n = 0; n < 900; ++n) {
      const std::string grid = creator_.PickTemplate(level);
      ASSERT_EQ(grid.size(), 81u);
      std::map<char, char> mapping;
      const int source = SourceOf(level, grid, &mapping);
      // A source of -1 would index outside the tally, so the test has to stop here.
      ASSERT_GE(source, 0) << "level " << level << ": " << grid;
      ++drawn[source];
      for (const auto& [letter, symbol] : mapping) symbols_of_letter[letter].insert(symbol);
    }
    // With 15 entries each is expected 60 times in 900 picks and may lie between 30 and 90.
    for (std::size_t t = 0; t < entries; ++t)
      EXPECT_NEAR(drawn[t], 900.0 / entries, 900.0 / entries / 2) << level << " entry " << t;
    for (const auto& [letter, symbols] : symbols_of_letter)
      EXPECT_EQ(symbols.size(), 9u) << "level " << level << " letter " << letter;
  }
}

}  // namespace
}  // namespace norvane
