/*
 * Writes the record of games as lines of blank-separated fields and reads them back strictly. The
 * reader passes one Lines cursor through the categories, games, days and open game, in the order
 * WriteRecords emits them, and each step refuses the whole text by failing. Single fields are
 * checked by writing the parsed value again and comparing, which keeps one spelling per value.
 * Agrees then compares the figures with each other, once everything has been read.
 */
#include "game/record_text.h"

#include <QList>
#include <algorithm>
#include <array>

namespace norvane {

namespace {

const QByteArray kMagicLine = "NorvaneRecords 1";                                    // untranslated
// A word's position is its GameOutcome value: GameLine indexes with it and ReadGameLines casts the
// position back, so the order must follow the enum.
const std::array<QByteArray, 3> kOutcomeWords = {"player", "program", "abandoned"};  // untranslated
constexpr qsizetype kTimeLength = 20;  // "2026-12-17T23:15:00Z"
constexpr qsizetype kDateLength = 10;  // "2026-12-17"

QByteArray TimeText(const QDateTime& time) {
  // Converting to UTC first gives the closing Z that ReadTime demands; this format drops
  // milliseconds.
  return time.toUTC().toString(Qt::ISODate).toLatin1();
}

QByteArray DateText(const QDate& date) {
  // The dash keeps the field count fixed when there is no date.
  return date.isValid() ? date.toString(Qt::ISODate).toLatin1() : QByteArray("-");
}

QByteArray CategoryLine(RecordCategory category, const CategoryRecord& r) {
  QByteArray line = QByteArrayLiteral("category ") + QByteArray(CategoryKey(category));
  for (const qint64 n :
       {qint64{r.started}, qint64{r.player}, qint64{r.program}, qint64{r.abandoned}, r.hints}) {
    line += ' ' + QByteArray::number(n);
  }
  return line + ' ' + (r.bestMs ? QByteArray::number(*r.bestMs) : QByteArray("-")) + '\n';
}

QByteArray GameLine(RecordCategory category, const PlayedGame& game) {
  return QByteArrayLiteral("game ") + QByteArray(CategoryKey(category)) + ' ' +
         TimeText(game.ended) + ' ' + kOutcomeWords[static_cast<std::size_t>(game.outcome)] + ' ' +
         QByteArray::number(game.elapsedMs) + ' ' + QByteArray::number(game.hints) + '\n';
}

// The runs of consecutive dates, as "days" lines.
QByteArray DaysLines(const std::set<QDate>& dates) {
  QByteArray text;
  auto date = dates.begin();
  while (date != dates.end()) {
    const QDate first = *date;
    qint64 length = 1;
    // Compares the next date with first plus the length so far. November 30, December 1, 2 and 5
    // give a run of 3 from November 30, then a run of 1 from December 5.
    for (++date; date != dates.end() && first.addDays(length) == *date; ++date) ++length;
    text += QByteArrayLiteral("days ") + DateText(first) + ' ' + QByteArray::number(length) + '\n';
  }
  return text;
}

QByteArray OpenLine(const OpenGame& open) {
  return QByteArrayLiteral("open ") + QByteArray(CategoryKey(open.category)) + ' ' +
         TimeText(open.started) + ' ' + DateText(open.dailyDate) + ' ' + open.puzzle.toLatin1() +
         '\n';
}

// --- Reading ------------------------------------------------------------------------------------

// A number in its canonical form (as QByteArray::number writes it) in 0 .. limit.
std::optional<qint64> ReadNumber(const QByteArray& token, qint64 limit) {
  bool ok = false;
  const qint64 number = token.toLongLong(&ok);
  // Writing the number back refuses spellings the parser accepts, such as "+5", "007" or "-0".
  if (!ok || number < 0 || number > limit || QByteArray::number(number) != token) {
    return std::nullopt;
  }
  return number;
}

std::optional<QDateTime> ReadTime(const QByteArray& token) {
  if (token.size() != kTimeLength || !token.endsWith('Z')) return std::nullopt;
  const QDateTime time = QDateTime::fromString(QString::fromLatin1(token), Qt::ISODate);
  // The rewritten time must match the token, so a variant the parser tolerates is still refused.
  if (!time.isValid() || TimeText(time) != token) return std::nullopt;
  return time.toUTC();
}

std::optional<QDate> ReadDate(const QByteArray& token) {
  // This also refuses "-"; ReadOpenLine, where a date may be absent, tests for the dash before
  // calling.
  if (token.size() != kDateLength) return std::nullopt;
  const QDate date = QDate::fromString(QString::fromLatin1(token), Qt::ISODate);
  if (!date.isValid() || DateText(date) != token) return std::nullopt;
  return date;
}

std::optional<RecordCategory> ReadCategory(const QByteArray& token) {
  return CategoryByKey(QString::fromLatin1(token));
}

// The lines of a text, taken in order.
class Lines {
 public:
  explicit Lines(QList<QByteArray> lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return next_ == lines_.size(); }
  // The fields after the key of the next line when it starts with key and has exactly count
  // fields; nullopt (and nothing taken) otherwise.
  std::optional<QList<QByteArray>> Take(const QByteArray& key, qsizetype count) {
    if (AtEnd()) return std::nullopt;
    QList<QByteArray> fields = lines_[next_].split(' ');
    // A doubled or trailing blank yields an extra empty field, so it fails the count.
    if (fields.first() != key || fields.size() != count + 1) return std::nullopt;
    ++next_;
    fields.removeFirst();
    return fields;
  }
  bool NextIs(const QByteArray& key) const {
    // The blank after the key stops a longer word from matching. A bare key is not matched either,
    // and is refused later as a line out of place.
    return !AtEnd() && lines_[next_].startsWith(key + ' ');
  }

 private:
  QList<QByteArray> lines_;
  qsizetype next_ = 0;
};

bool ReadCategoryLine(Lines& lines, RecordCategory category, CategoryRecord* record) {
  const auto fields = lines.Take("category", 7);  // untranslated
  // Comparing with the expected category refuses an unknown name as well as a repeated or
  // misplaced one.
  if (!fields || ReadCategory((*fields)[0]) != category) return false;
  std::array<qint64, 4> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const auto count = ReadNumber((*fields)[static_cast<qsizetype>(i) + 1], kRecordCountLimit);
    if (!count) return false;
    counts[i] = *count;
  }
  const auto hints = ReadNumber((*fields)[5], kRecordHintsTotalLimit);
  if (!hints) return false;
  record->started = static_cast<int>(counts[0]);
  record->player = static_cast<int>(counts[1]);
  record->program = static_cast<int>(counts[2]);
  record->abandoned = static_cast<int>(counts[3]);
  record->hints = *hints;
  // A dash leaves bestMs empty and succeeds, while an unreadable number leaves it empty and fails.
  if ((*fields)[6] == "-") return true;
  record->bestMs = ReadNumber((*fields)[6], kRecordTimeLimit);
  return record->bestMs.has_value();
}

// The "game" lines, grouped by category in order.
bool ReadGameLines(Lines& lines, RecordsData* records) {
  int lowest = 0;
  while (lines.NextIs("game")) {                // untranslated
    const auto fields = lines.Take("game", 5);  // untranslated
    if (!fields) return false;
    const auto category = ReadCategory((*fields)[0]);
    const auto ended = ReadTime((*fields)[1]);
    const auto outcome = std::find(kOutcomeWords.begin(), kOutcomeWords.end(), (*fields)[2]);
    const auto elapsed = ReadNumber((*fields)[3], kRecordTimeLimit);
    const auto hints = ReadNumber((*fields)[4], kRecordHintsLimit);
    if (!category || !ended || outcome == kOutcomeWords.end() || !elapsed || !hints) return false;
    // The category may stay the same or rise from line to line, and may skip some, but going back
    // would break the grouping.
    if (CategoryIndex(*category) < lowest) return false;
    lowest = CategoryIndex(*category);
    std::deque<PlayedGame>& last = records->Of(*category).last;
    // Tested before adding, so a full list refuses the next game instead of dropping the oldest.
    if (last.size() == kLastGamesKept) return false;
    const auto kind = static_cast<GameOutcome>(outcome - kOutcomeWords.begin());
    last.push_back(PlayedGame{*ended, kind, *elapsed, static_cast<int>(*hints)});
  }
  return true;
}

bool ReadDaysLines(Lines& lines, std::set<QDate>* dates) {
  QDate end;                                    // the last date of the run before
  while (lines.NextIs("days")) {                // untranslated
    const auto fields = lines.Take("days", 2);  // untranslated
    if (!fields) return false;
    const auto first = ReadDate((*fields)[0]);
    // The room left shrinks with each run, which bounds all runs together and limits the loop
    // below before it starts.
    const qint64 room = kRecordDaysLimit - static_cast<qint64>(dates->size());
    const auto length = ReadNumber((*fields)[1], room);
    if (!first || !length || *length == 0) return false;
    // After a run ending November 30, the next may begin on December 2 at the earliest; one
    // beginning December 1 would have been written as part of the same run.
    if (end.isValid() && end.addDays(1) >= *first) return false;
    for (qint64 i = 0; i < *length; ++i) {
      end = first->addDays(i);
      // Later years do not fit the ten-character date form.
      if (!end.isValid() || end.year() > 9999) return false;
      dates->insert(end);
    }
  }
  return true;
}

bool ReadOpenLine(Lines& lines, std::optional<OpenGame>* open) {
  // Having no open game is valid, but a line left here must be an "open" line.
  if (lines.AtEnd()) return true;
  const auto fields = lines.Take("open", 4);  // untranslated
  if (!fields) return false;
  const auto category = ReadCategory((*fields)[0]);
  const auto started = ReadTime((*fields)[1]);
  const QString puzzle = QString::fromLatin1((*fields)[3]);
  if (!category || !started || !IsRecordPuzzle(puzzle)) return false;
  QDate date;
  // A dash leaves the date null, which OpenLine writes as a dash again. A daily game may lack a
  // date too.
  if ((*fields)[2] != "-") {
    const auto daily = ReadDate((*fields)[2]);
    if (!daily || *category != RecordCategory::kDaily) return false;
    date = *daily;
  }
  *open = OpenGame{*category, puzzle, date, *started};
  return true;
}

// The figures of one category agree with each other and with its open game (open: 1 or 0).
bool Agrees(const CategoryRecord& r, int open) {
  // Widened to 64 bits because three counts near their limit exceed an int. With 12 started and 7,
  // 1 and 3 ended, one game must be open.
  if (qint64{r.player} + r.program + r.abandoned + open != r.started) return false;
  std::array<int, 3> listed{};
  qint64 hints = 0;
  for (const PlayedGame& game : r.last) {
    ++listed[static_cast<std::size_t>(game.outcome)];
    hints += game.hints;
    if (game.outcome == GameOutcome::kPlayer && (!r.bestMs || game.elapsedMs < *r.bestMs)) {
      return false;
    }
  }
  // The list holds just the latest games, so its tallies may fall short of the counters but not
  // exceed them.
  return listed[0] <= r.player && listed[1] <= r.program && listed[2] <= r.abandoned &&
         hints <= r.hints && r.bestMs.has_value() == (r.player > 0);
}

bool Agrees(const RecordsData& records) {
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    const bool open = records.open && CategoryIndex(records.open->category) == i;
    if (!Agrees(records.categories[static_cast<std::size_t>(i)], open ? 1 : 0)) return false;
  }
  // Each solved date needs a daily game of its own, though a daily game need not have added a
  // date.
  return static_cast<qint64>(records.dailySolved.size()) <=
         records.Of(RecordCategory::kDaily).player;
}

}  // namespace

QByteArray WriteRecords(const RecordsData& records) {
  QByteArray text = kMagicLine + '\n';
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    text += CategoryLine(static_cast<RecordCategory>(i), records.categories[i]);
  }
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    for (const PlayedGame& game : records.categories[i].last) {
      text += GameLine(static_cast<RecordCategory>(i), game);
    }
  }
  text += DaysLines(records.dailySolved);
  if (records.open) text += OpenLine(*records.open);
  return text;
}

std::optional<RecordsData> ReadRecords(const QByteArray& bytes) {
  // The size is tested before any parsing. Requiring the final LF also refuses empty input and
  // leaves at least one line for the check of the first line.
  if (bytes.size() > kRecordsSizeLimit || !bytes.endsWith('\n')) return std::nullopt;
  QList<QByteArray> all = bytes.split('\n');
  all.removeLast();  // after the last LF
  if (all.first() != kMagicLine) return std::nullopt;
  all.removeFirst();
  Lines lines(std::move(all));
  RecordsData records;
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    if (!ReadCategoryLine(lines, static_cast<RecordCategory>(i), &records.categories[i])) {
      return std::nullopt;
    }
  }
  // The order matters: each reader starts where the one before stopped, AtEnd catches leftover
  // lines, and Agrees needs the complete record.
  if (!ReadGameLines(lines, &records) || !ReadDaysLines(lines, &records.dailySolved) ||
      !ReadOpenLine(lines, &records.open) || !lines.AtEnd() || !Agrees(records)) {
    return std::nullopt;
  }
  return records;
}

}  // namespace norvane
