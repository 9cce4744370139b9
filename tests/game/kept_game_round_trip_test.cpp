// Round trips of the kept game over states the program itself produces: seeded random plays on
// the puzzle model (entries, refused entries, wipes, inks, notes, givens taken from the cells,
// undo and redo, the level label). Every such state must be accepted and read back unchanged.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <random>

#include "game/game.h"
#include "game/kept_game.h"

namespace norvane {
namespace {

struct Play {
  int blockSize;
  unsigned seed;
};

void PrintTo(const Play& play, std::ostream* os) {
  *os << "block size " << play.blockSize << ", seed " << play.seed;
}

class KeptGameRoundTripTest : public ::testing::TestWithParam<Play> {
 protected:
  int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

  // One random action of a player or of a command on game.
  void Act(Game& game) {
    const int k = Pick(1, game.CellCount());
    const QString alphabet = game.Alphabet();
    switch (Pick(0, 11)) {
      case 0:
      case 1:
      case 2:
      case 3:  // a symbol, maybe refused
        game.Write(k, alphabet.mid(Pick(0, static_cast<int>(alphabet.size()) - 1), 1));
        break;
      case 4:  // a wipe ("0" or another key) or an empty text
        game.Write(k, Pick(0, 1) ? QStringLiteral("0") : QString());
        break;
      case 5:
        game.SetInk(k, Pick(0, 1) ? Ink::Black : Ink::Program);
        break;
      case 6:
      case 7:
        game.ToggleNote(k, Pick(1, static_cast<int>(alphabet.size())));
        break;
      case 8:
        if (Pick(0, 3) == 0)
          game.FillCandidates();
        else
          game.ClearNotes();
        break;
      case 9:
        if (Pick(0, 1))
          game.DeclarePuzzle();
        else
          game.SetResetPointFromCells();
        break;
      case 10:
        game.SetLevel(QStringLiteral("Level : %1").arg(Pick(0, 9)));
        break;
      default:
        if (Pick(0, 1))
          game.Undo();
        else
          game.Redo();
    }
  }

  std::mt19937 random_{GetParam().seed};
};

TEST_P(KeptGameRoundTripTest, EveryStateOfAPlayIsReadBackUnchanged) {
  Game game(GetParam().blockSize);
  const int actions = Pick(0, std::min(40 * game.CellCount(), 3000));
  for (int i = 0; i < actions; ++i) {
    const Game::Step step(game, QStringLiteral("Play"));
    Act(game);
    if (Pick(0, 9) != 0) continue;  // every tenth state or so goes through the text
    const bool started = Pick(0, 1) != 0;
    const KeptGame kept{
        game.State(),
        {Pick(0, 1) ? Pick(0, 1 << 30) : kKeptElapsedLimit, started, started && Pick(0, 1) != 0,
         Pick(0, kKeptHintsLimit), Pick(0, kKeptHintsLimit), Pick(0, 1) != 0}};
    const std::optional<KeptGame> read = ReadKeptGame(WriteKeptGame(kept), game.BlockSize());
    ASSERT_TRUE(read.has_value()) << "after " << i << " actions:\n"
                                  << WriteKeptGame(kept).toStdString();
    ASSERT_EQ(*read, kept) << WriteKeptGame(kept).toStdString();
  }
}

std::vector<Play> Plays() {
  std::vector<Play> plays;
  for (unsigned seed = 1; seed <= 30; ++seed) plays.push_back({3, seed});
  for (unsigned seed = 1; seed <= 10; ++seed) plays.push_back({2, seed});
  for (unsigned seed = 1; seed <= 3; ++seed) plays.push_back({4, seed});
  return plays;
}

INSTANTIATE_TEST_SUITE_P(SeededPlays, KeptGameRoundTripTest, ::testing::ValuesIn(Plays()),
                         [](const auto& param_info) {
                           return "Block" + std::to_string(param_info.param.blockSize) + "Seed" +
                                  std::to_string(param_info.param.seed);
                         });

}  // namespace
}  // namespace norvane
