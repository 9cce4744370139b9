/*
 * Writes a kept game as a magic line followed by "key value" lines, and reads such a text back.
 * For reading, Fields splits the text and checks its keys, ReadState parses the grids, inks, notes
 * and level, and ReadSession or, for version 1, ReadFirstSession parses the clock and counts.
 * Reading is all or nothing: one bad value refuses the whole text. Writing uses version 2 only,
 * while both versions can be read.
 */
#include "game/kept_game.h"

#include <QList>
#include <QMap>
#include <QStringDecoder>

#include "game/entry_rule.h"
#include "game/finish_rule.h"

namespace norvane {

namespace {

const QByteArray kMagicLine = "NorvaneGame 2";       // untranslated
const QByteArray kFirstMagicLine = "NorvaneGame 1";  // untranslated
// Fields demands each of these exactly once but in any order. A key added here must also be
// written by WriteKeptGame, or its own texts would be refused.
const QList<QByteArray> kKeys =
    QByteArrayLiteral("symbols inks notes givens reset level elapsed clock hints checks solver")
        .split(' ');
// Version 1 has no reset, clock, checks or solver; ReadState and ReadFirstSession supply values
// for them.
const QList<QByteArray> kFirstKeys =
    QByteArrayLiteral("symbols inks notes givens level elapsed hints").split(' ');
// The position carries the meaning: ReadSession takes index 0 as not started, 1 as running and 2
// as finished, and ClockWord picks by the same indexes.
const QList<QByteArray> kClockWords = {"none", "running", "stopped"};  // untranslated
// Index 1 stands for programSolved, both in writing and in reading.
const QList<QByteArray> kSolverWords = {"player", "program"};          // untranslated

// A session that was not started is written as "none" whatever its finished flag says, so it reads
// back as unfinished.
QByteArray ClockWord(const SessionRecord& session) {
  if (!session.started) return kClockWords[0];
  return session.finished ? kClockWords[2] : kClockWords[1];
}

// One hexadecimal number per cell, with single blanks between them and none at the ends: the notes
// 5, 0 and 257 become "5 0 101". ReadNotes counts the tokens, so an extra blank would make the
// text unreadable.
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
// comes twice, or one is missing. The text must end with LF; the first line is the magic line
// of either version, which sets *version.
QMap<QByteArray, QByteArray> Fields(const QByteArray& text, int* version) {
  QList<QByteArray> lines = text.split('\n');
  // Splitting a text that ends with LF leaves an empty last element, so a text cut off within its
  // last line is refused here.
  if (lines.size() < 2 || !lines.last().isEmpty()) return {};
  if (lines.first() != kMagicLine && lines.first() != kFirstMagicLine) return {};
  *version = lines.first() == kMagicLine ? 2 : 1;
  const QList<QByteArray>& keys = *version == 2 ? kKeys : kFirstKeys;
  lines.removeLast();
  lines.removeFirst();
  QMap<QByteArray, QByteArray> fields;
  for (const QByteArray& line : lines) {
    // Only the first blank separates, because the notes and the level may hold blanks themselves.
    // The value may be empty, as in a game without a level label.
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0) return {};
    const QByteArray key = line.left(blank);
    if (!keys.contains(key) || fields.contains(key)) return {};
    fields.insert(key, line.mid(blank + 1));
  }
  // Unknown and repeated keys were refused above, so an equal count proves that none is missing.
  if (fields.size() != keys.size()) return {};
  return fields;
}

// A GridString of cellCount symbols or "0", no symbol twice in a unit; nullopt otherwise.
std::optional<QString> ReadGrid(const QByteArray& value, int blockSize) {
  const int count = blockSize * blockSize * blockSize * blockSize;
  const QString grid = QString::fromLatin1(value);
  // The length must be right before the loop indexes the grid: blockSize 3 needs 3 * 3 * 3 * 3 =
  // 81 symbols.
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
  // toLongLong also takes forms such as "+5" or "007". Writing the number again and comparing
  // refuses them: "007" gives 7, which is written "7".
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
    // One bit for each symbol: 9 symbols allow up to 511, written "1ff", and 16 allow 65535, the
    // most the 16-bit cast below can hold.
    const std::optional<qint64> bits = ReadNumber(token, 16, (1LL << alphabetSize) - 1);
    if (!bits) return std::nullopt;
    notes.push_back(static_cast<std::uint16_t>(*bits));
  }
  return notes;
}

std::optional<QString> ReadLevel(const QByteArray& value) {
  // Stateless makes a UTF-8 sequence cut off at the end count as an error instead of being held
  // back for a next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The type must be QString: decode returns a lazy result, and converting it is what runs the
  // decoder and sets the error that hasError reports.
  const QString level = decoder.decode(value);
  if (decoder.hasError() || level.size() > kKeptLevelLimit) return std::nullopt;
  for (const QChar c : level) {
    // Refuses tabs and carriage returns too, so the label is one plain line.
    if (c.category() == QChar::Other_Control) return std::nullopt;
  }
  return level;
}

std::optional<PuzzleState> ReadState(const QMap<QByteArray, QByteArray>& fields, int blockSize) {
  const int count = blockSize * blockSize * blockSize * blockSize;
  PuzzleState state;
  const auto symbols = ReadGrid(fields["symbols"], blockSize);  // untranslated
  const auto givens = ReadGrid(fields["givens"], blockSize);    // untranslated
  // Version 1 kept one grid for the puzzle and for Reset.
  const auto reset = ReadGrid(fields.value("reset", fields["givens"]), blockSize);  // untranslated
  const auto inks = ReadInks(fields["inks"], count);                                // untranslated
  const auto notes = ReadNotes(fields["notes"], count, blockSize * blockSize);      // untranslated
  const auto level = ReadLevel(fields["level"]);                                    // untranslated
  if (!symbols || !givens || !reset || !inks || !notes || !level) return std::nullopt;
  // The values are passed by position and must follow the order of PuzzleState's members.
  state = {*symbols, *inks, *notes, *givens, *reset, *level};
  for (int k = 1; k <= count; ++k) {
    // Notes are allowed only in an empty cell. Cells count from 1 and the vector from 0, hence k -
    // 1.
    if (!state.IsEmpty(k) && state.notes[k - 1] != 0) return std::nullopt;
  }
  return state;
}

// A version 1 game's clock ran unless its grid was solved.
std::optional<SessionRecord> ReadFirstSession(const QMap<QByteArray, QByteArray>& fields,
                                              const PuzzleState& state, int blockSize) {
  const auto elapsed = ReadNumber(fields["elapsed"], 10, kKeptElapsedLimit);  // untranslated
  const auto hints = ReadNumber(fields["hints"], 10, kKeptHintsLimit);        // untranslated
  if (!elapsed || !hints) return std::nullopt;
  // Version 1 did not record checks or who solved the grid, so checks are 0 and a solved grid
  // counts as the player's.
  return SessionRecord{*elapsed, true, IsSolvedGrid(state, blockSize), static_cast<int>(*hints),
                       0,        false};
}

std::optional<SessionRecord> ReadSession(const QMap<QByteArray, QByteArray>& fields) {
  const auto elapsed = ReadNumber(fields["elapsed"], 10, kKeptElapsedLimit);  // untranslated
  const auto hints = ReadNumber(fields["hints"], 10, kKeptHintsLimit);        // untranslated
  const auto checks = ReadNumber(fields["checks"], 10, kKeptHintsLimit);      // untranslated
  // indexOf gives -1 for a word that is not in the list, which the test below refuses together
  // with the bad numbers.
  const qsizetype clock = kClockWords.indexOf(fields["clock"]);               // untranslated
  const qsizetype solver = kSolverWords.indexOf(fields["solver"]);            // untranslated
  if (!elapsed || !hints || !checks || clock < 0 || solver < 0) return std::nullopt;
  // "running" is index 1 and gives started without finished; "stopped" is index 2 and gives both.
  return SessionRecord{
      *elapsed,   clock > 0, clock == 2, static_cast<int>(*hints), static_cast<int>(*checks),
      solver == 1};
}

}  // namespace

// The level must be one ReadLevel accepts: a label that is too long or holds a control character
// is still written, but ReadKeptGame then refuses the text.
QByteArray WriteKeptGame(const KeptGame& game) {
  const PuzzleState& s = game.state;
  QByteArray text = kMagicLine + '\n';
  text += "symbols " + s.symbols.toLatin1() + '\n';  // untranslated
  text += "inks " + InksText(s.inks) + '\n';         // untranslated
  text += "notes " + NotesText(s.notes) + '\n';      // untranslated
  text += "givens " + s.givens.toLatin1() + '\n';    // untranslated
  text += "reset " + s.reset.toLatin1() + '\n';      // untranslated
  text += "level " + s.level.toUtf8() + '\n';        // untranslated
  const SessionRecord& session = game.session;
  text += "elapsed " + QByteArray::number(session.elapsedMs) + '\n';       // untranslated
  text += "clock " + ClockWord(session) + '\n';                            // untranslated
  text += "hints " + QByteArray::number(session.hints) + '\n';             // untranslated
  text += "checks " + QByteArray::number(session.checks) + '\n';           // untranslated
  text += "solver " + kSolverWords[session.programSolved ? 1 : 0] + '\n';  // untranslated
  return text;
}

std::optional<KeptGame> ReadKeptGame(const QByteArray& bytes, int blockSize) {
  // The size is checked before any splitting, so an oversized text costs no work. Blocks stop at 4
  // because 4 * 4 = 16 symbols just fill the 16 bits of a cell's notes.
  if (bytes.size() > kKeptGameSizeLimit || blockSize < 1 || blockSize > 4) return std::nullopt;
  int version = 0;
  const QMap<QByteArray, QByteArray> fields = Fields(bytes, &version);
  // A valid text has at least the seven keys of version 1, so an empty map can only mean refusal.
  if (fields.isEmpty()) return std::nullopt;
  // The state comes first, since a version 1 session is finished or not depending on whether this
  // grid is solved.
  const std::optional<PuzzleState> state = ReadState(fields, blockSize);
  if (!state) return std::nullopt;
  const std::optional<SessionRecord> session =
      version == 1 ? ReadFirstSession(fields, *state, blockSize) : ReadSession(fields);
  if (!session) return std::nullopt;
  return KeptGame{*state, *session};
}

}  // namespace norvane
