#include "game/kept_game.h"

#include <QList>
#include <QMap>
#include <QStringDecoder>

#include "game/entry_rule.h"

namespace norvane {

namespace {

const QByteArray kMagicLine = "NorvaneGame 1";
const QList<QByteArray> kKeys = {"symbols", "inks", "notes", "givens", "level", "elapsed", "hints"};

QByteArray NotesText(const std::vector<std::uint16_t>& notes) {
  QByteArray text;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) text += ' ';
    text += QByteArray::number(notes[i], 16);
  }
  return text;
}

QByteArray InksText(const std::vector<Ink>& inks) {
  QByteArray text;
  for (const Ink ink : inks) text += ink == Ink::Black ? 'B' : 'P';
  return text;
}

// The value of each key, or an empty map when a line is not "key value", a key is unknown or
// comes twice, or one is missing. The text must end with LF; the first line is the magic line.
QMap<QByteArray, QByteArray> Fields(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  if (lines.size() < 2 || !lines.last().isEmpty() || lines.first() != kMagicLine) return {};
  lines.removeLast();
  lines.removeFirst();
  QMap<QByteArray, QByteArray> fields;
  for (const QByteArray& line : lines) {
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0) return {};
    const QByteArray key = line.left(blank);
    if (!kKeys.contains(key) || fields.contains(key)) return {};
    fields.insert(key, line.mid(blank + 1));
  }
  if (fields.size() != kKeys.size()) return {};
  return fields;
}

// A GridString of cellCount symbols or "0", no symbol twice in a unit; nullopt otherwise.
std::optional<QString> ReadGrid(const QByteArray& value, int blockSize) {
  const int count = blockSize * blockSize * blockSize * blockSize;
  const QString grid = QString::fromLatin1(value);
  if (grid.size() != count) return std::nullopt;
  const QString alphabet = SymbolAlphabetFor(blockSize);
  for (int k = 1; k <= count; ++k) {
    const QChar symbol = grid[k - 1];
    if (symbol == QLatin1Char('0')) continue;
    if (!alphabet.contains(symbol)) return std::nullopt;
    if (!PossibleSymbols(grid, k, blockSize).contains(symbol)) return std::nullopt;
  }
  return grid;
}

std::optional<std::vector<Ink>> ReadInks(const QByteArray& value, int count) {
  if (value.size() != count) return std::nullopt;
  std::vector<Ink> inks;
  for (const char c : value) {
    if (c != 'B' && c != 'P') return std::nullopt;
    inks.push_back(c == 'B' ? Ink::Black : Ink::Program);
  }
  return inks;
}

// A number in its canonical form (as QByteArray::number writes it) in 0 .. limit.
std::optional<qint64> ReadNumber(const QByteArray& token, int base, qint64 limit) {
  bool ok = false;
  const qint64 number = token.toLongLong(&ok, base);
  if (!ok || number < 0 || number > limit || QByteArray::number(number, base) != token) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::vector<std::uint16_t>> ReadNotes(const QByteArray& value, int count,
                                                    int alphabetSize) {
  const QList<QByteArray> tokens = value.split(' ');
  if (tokens.size() != count) return std::nullopt;
  std::vector<std::uint16_t> notes;
  for (const QByteArray& token : tokens) {
    const std::optional<qint64> bits = ReadNumber(token, 16, (1LL << alphabetSize) - 1);
    if (!bits) return std::nullopt;
    notes.push_back(static_cast<std::uint16_t>(*bits));
  }
  return notes;
}

std::optional<QString> ReadLevel(const QByteArray& value) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString level = decoder.decode(value);
  if (decoder.hasError() || level.size() > kKeptLevelLimit) return std::nullopt;
  for (const QChar c : level) {
    if (c.category() == QChar::Other_Control) return std::nullopt;
  }
  return level;
}

std::optional<PuzzleState> ReadState(const QMap<QByteArray, QByteArray>& fields, int blockSize) {
  const int count = blockSize * blockSize * blockSize * blockSize;
  PuzzleState state;
  const auto symbols = ReadGrid(fields["symbols"], blockSize);
  const auto givens = ReadGrid(fields["givens"], blockSize);
  const auto inks = ReadInks(fields["inks"], count);
  const auto notes = ReadNotes(fields["notes"], count, blockSize * blockSize);
  const auto level = ReadLevel(fields["level"]);
  if (!symbols || !givens || !inks || !notes || !level) return std::nullopt;
  state = {*symbols, *inks, *notes, *givens, *level};
  for (int k = 1; k <= count; ++k) {
    if (!state.IsEmpty(k) && state.notes[k - 1] != 0) return std::nullopt;
  }
  return state;
}

}  // namespace

QByteArray WriteKeptGame(const KeptGame& game) {
  const PuzzleState& s = game.state;
  QByteArray text = kMagicLine + '\n';
  text += "symbols " + s.symbols.toLatin1() + '\n';
  text += "inks " + InksText(s.inks) + '\n';
  text += "notes " + NotesText(s.notes) + '\n';
  text += "givens " + s.givens.toLatin1() + '\n';
  text += "level " + s.level.toUtf8() + '\n';
  text += "elapsed " + QByteArray::number(game.elapsedMs) + '\n';
  text += "hints " + QByteArray::number(game.hintsUsed) + '\n';
  return text;
}

std::optional<KeptGame> ReadKeptGame(const QByteArray& bytes, int blockSize) {
  if (bytes.size() > kKeptGameSizeLimit || blockSize < 1 || blockSize > 4) return std::nullopt;
  const QMap<QByteArray, QByteArray> fields = Fields(bytes);
  if (fields.isEmpty()) return std::nullopt;
  const std::optional<PuzzleState> state = ReadState(fields, blockSize);
  const auto elapsed = ReadNumber(fields["elapsed"], 10, kKeptElapsedLimit);
  const auto hints = ReadNumber(fields["hints"], 10, kKeptHintsLimit);
  if (!state || !elapsed || !hints) return std::nullopt;
  return KeptGame{*state, *elapsed, static_cast<int>(*hints)};
}

}  // namespace norvane
