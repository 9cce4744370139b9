// The kept game's reader on arbitrary bytes:
//  - an accepted text of the current version is the writer's text of the game read, up to the
//    order of its keys (the reader takes nothing but canonical values); one of the first
//    version is written as the current one;
//  - the game read, written and read again, is the same game;
//  - every game read is one the program could show: its cells and notes fit the grid.
//
// The first byte picks the block size ("1" .. "4"; any other byte: 3); the others are the text.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz_check.h"
#include "game/entry_rule.h"
#include "game/kept_game.h"

namespace {

using norvane::KeptGame;

// text with the lines after the first put in the writer's order of keys.
QByteArray InWritersOrder(const QByteArray& text) {
  static const QList<QByteArray> kOrder = {"symbols ", "inks ",   "notes ",   "givens ",
                                           "reset ",   "level ",  "elapsed ", "clock ",
                                           "hints ",   "checks ", "solver "};
  QList<QByteArray> lines = text.split('\n');
  QByteArray ordered = lines.takeFirst() + '\n';
  for (const QByteArray& key : kOrder) {
    for (const QByteArray& line : lines) {
      if (line.startsWith(key)) ordered += line + '\n';
    }
  }
  return ordered;
}

void CheckFits(const KeptGame& game, int blockSize) {
  const int count = blockSize * blockSize * blockSize * blockSize;
  const norvane::PuzzleState& s = game.state;
  FUZZ_CHECK(s.CellCount() == count);
  FUZZ_CHECK(static_cast<int>(s.inks.size()) == count);
  FUZZ_CHECK(static_cast<int>(s.notes.size()) == count);
  FUZZ_CHECK(s.givens.size() == count);
  FUZZ_CHECK(s.reset.size() == count);
  const QString alphabet = norvane::SymbolAlphabetFor(blockSize);
  for (int k = 1; k <= count; ++k) {
    FUZZ_CHECK(s.IsEmpty(k) ||
               norvane::PossibleSymbols(s.symbols, k, blockSize).contains(s.symbols[k - 1]));
    FUZZ_CHECK(s.notes[k - 1] >> alphabet.size() == 0);
    FUZZ_CHECK(s.IsEmpty(k) || s.notes[k - 1] == 0);
  }
  FUZZ_CHECK(s.level.size() <= norvane::kKeptLevelLimit);
  const norvane::SessionRecord& session = game.session;
  FUZZ_CHECK(session.elapsedMs >= 0 && session.elapsedMs <= norvane::kKeptElapsedLimit);
  FUZZ_CHECK(session.hints >= 0 && session.hints <= norvane::kKeptHintsLimit);
  FUZZ_CHECK(session.checks >= 0 && session.checks <= norvane::kKeptHintsLimit);
  FUZZ_CHECK(session.started || !session.finished);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int blockSize = data[0] >= '1' && data[0] <= '4' ? data[0] - '0' : 3;
  const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  const std::optional<KeptGame> game = norvane::ReadKeptGame(text, blockSize);
  if (!game) return 0;
  const QByteArray written = norvane::WriteKeptGame(*game);
  if (text.startsWith("NorvaneGame 2\n")) FUZZ_CHECK(InWritersOrder(text) == written);
  const std::optional<KeptGame> again = norvane::ReadKeptGame(written, blockSize);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *game);
  CheckFits(*game, blockSize);
  return 0;
}
