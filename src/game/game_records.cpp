/*
 * Keeps the statistics of games as they start and end, with at most one open game in data_ and a
 * short queue of closed ones in recent_. A start continues the open game, takes back a recent
 * closing through Reopen, or opens a new game and raises its category's started count. A finished
 * or abandoned game first updates the counters and the last games; a dropped one only gives its
 * start back. Each of these endings then goes through Close, which queues the game and empties
 * data_.open. The free functions above the class map categories to keys, titles and levels and
 * judge puzzles.
 */
#include "game/game_records.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace norvane {

namespace {

// The names of the categories in the records file.
const char* const kCategoryKeys[kRecordCategoryCount] = {
    "level-1", "level-2", "level-3", "level-4", "level-5",  // untranslated
    "level-6", "level-7", "daily",   "other"};              // untranslated

// A negative time or hint count becomes 0 and one past its limit becomes the limit. The category
// totals are built from these clamped numbers, which lets Reopen subtract exactly what Abandon
// added.
PlayedGame Played(const QDateTime& ended, GameOutcome outcome, const SessionRecord& session) {
  return PlayedGame{ended, outcome, std::clamp<qint64>(session.elapsedMs, 0, kRecordTimeLimit),
                    std::clamp(session.hints, 0, kRecordHintsLimit)};
}

}  // namespace

const char* CategoryKey(RecordCategory category) {
  return kCategoryKeys[CategoryIndex(category)];
}

std::optional<RecordCategory> CategoryByKey(const QString& key) {
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    if (key == QLatin1String(kCategoryKeys[i])) return static_cast<RecordCategory>(i);
  }
  return std::nullopt;
}

QString CategoryTitle(RecordCategory category) {
  switch (category) {
    case RecordCategory::kDaily:
      return QCoreApplication::translate("GameRecords", "Today's puzzle");
    case RecordCategory::kOther:
      return QCoreApplication::translate("GameRecords", "Other");
    default:
      // Only the seven levels get here, and their indexes start at 0: kLevel3 has index 2 and
      // gives "Level 3".
      return QCoreApplication::translate("GameRecords", "Level %1")
          .arg(CategoryIndex(category) + 1);
  }
}

RecordCategory CategoryForLevel(int level) {
  if (level < 1 || level > 7) return RecordCategory::kOther;
  // Relies on kLevel1 .. kLevel7 being the first enumerators in order: level 4 becomes value 3,
  // which is kLevel4.
  return static_cast<RecordCategory>(level - 1);
}

RecordCategory CategoryForLevelLabel(const QString& label) {
  // The group takes a single digit 1 .. 7 and the pattern is anchored at both ends, so "Level :
  // 12" does not match at all and toInt below always gets a valid number.
  static const QRegularExpression kLabel(QStringLiteral("^\\s*Level\\s*:\\s*([1-7])\\s*$"));
  const QRegularExpressionMatch match = kLabel.match(label);
  return match.hasMatch() ? CategoryForLevel(match.captured(1).toInt()) : RecordCategory::kOther;
}

bool IsRecordPuzzle(const QString& puzzle) {
  if (puzzle.isEmpty() || puzzle.size() > kRecordPuzzleLimit) return false;
  // The ranges are spelled out because QChar's own letter and digit tests also accept other
  // scripts.
  const auto symbol = [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  };
  if (!std::all_of(puzzle.begin(), puzzle.end(), symbol)) return false;
  return std::any_of(puzzle.begin(), puzzle.end(), [](QChar c) { return c != u'0'; });
}

bool WasPlayed(const SessionRecord& session, const PuzzleState& state) {
  if (session.hints > 0 || session.checks > 0) return true;
  if (std::any_of(state.notes.begin(), state.notes.end(), [](auto n) { return n != 0; })) {
    return true;
  }
  // An entry that was erased again leaves both grids equal, so it does not count as playing.
  return state.symbols != state.givens;
}

GameRecords::GameRecords(Clock now) : now_(std::move(now)) {}

void GameRecords::Replace(RecordsData data) {
  data_ = std::move(data);
  // The queued games were counted in the old data. Reopening one now would lower counters that
  // never included it.
  recent_.clear();
}

bool GameRecords::GameStarted(RecordCategory category, const QString& puzzle,
                              const QDate& dailyDate) {
  if (data_.open && data_.open->puzzle == puzzle) return false;
  bool changed = false;
  if (data_.open) {
    // This has to come before a new game is put in data_.open, which would overwrite the old one
    // uncounted. It also queues the old game, so with a full queue the oldest closed game can no
    // longer be reopened below.
    Abandon(Played(Now(), GameOutcome::kAbandoned, SessionRecord{}));
    changed = true;
  }
  if (!IsRecordPuzzle(puzzle)) return changed;
  // Three results are possible: nullopt goes on to open a new game, true means the old game is
  // open again, and false means it was finished and none is opened. An abandonment made above is
  // still reported through changed.
  if (const std::optional<bool> reopened = Reopen(puzzle)) return changed || *reopened;
  const bool dated = category == RecordCategory::kDaily && dailyDate.isValid() &&
                     dailyDate.year() >= 1 && dailyDate.year() <= 9999;
  // Any other category, or a year outside 1 .. 9999, stores an invalid date, and GameFinished then
  // adds nothing to the solved dates.
  const QDate date = dated ? dailyDate : QDate();
  data_.open = OpenGame{category, puzzle, date, Now()};
  ++data_.Of(category).started;
  return true;
}

bool GameRecords::GameFinished(Finish finish, const SessionRecord& session, const QString& puzzle) {
  if (!data_.open || data_.open->puzzle != puzzle || finish == Finish::None) return false;
  // A reference into data_.open, which Close resets, so Close must stay the last step that needs
  // the game.
  const OpenGame& open = *data_.open;
  CategoryRecord& record = data_.Of(open.category);
  const bool byPlayer = finish == Finish::Player;
  const PlayedGame played =
      Played(Now(), byPlayer ? GameOutcome::kPlayer : GameOutcome::kProgram, session);
  if (byPlayer) {
    ++record.player;
    // Without a best time the game is compared with itself: a first game of 300000 ms sets 300000,
    // and a later one of 420000 leaves it.
    record.bestMs = std::min(record.bestMs.value_or(played.elapsedMs), played.elapsedMs);
    if (open.dailyDate.isValid()) AddDailyDate(open.dailyDate);
  } else {
    ++record.program;
  }
  record.hints += played.hints;
  Add(open.category, played);
  Close(Closing::kFinished, played);
  return true;
}

bool GameRecords::GameAbandoned(const SessionRecord& session, const PuzzleState& state) {
  if (!data_.open) return false;
  if (state.givens != data_.open->puzzle) {
    Abandon(Played(Now(), GameOutcome::kAbandoned, SessionRecord{}));
    return true;
  }
  if (!WasPlayed(session, state)) {
    // Undoes the count made when the game was opened; Reopen adds it again if the dropped game
    // comes back.
    --data_.Of(data_.open->category).started;
    Close(Closing::kDropped, PlayedGame{});
    return true;
  }
  Abandon(Played(Now(), GameOutcome::kAbandoned, session));
  return true;
}

bool GameRecords::GameRestored(RecordCategory category, const QString& puzzle,
                               const SessionRecord& session) {
  if (data_.open && data_.open->puzzle == puzzle) {
    if (!session.finished) return false;
    return GameFinished(session.programSolved ? Finish::Program : Finish::Player, session, puzzle);
  }
  if (!session.finished) return GameStarted(category, puzzle);
  if (!data_.open) return false;
  Abandon(Played(Now(), GameOutcome::kAbandoned, SessionRecord{}));
  return true;
}

void GameRecords::Reset() {
  // Taken out first, since the next assignment replaces all of data_, the open game included.
  std::optional<OpenGame> open = std::move(data_.open);
  data_ = RecordsData{};
  data_.open = std::move(open);
  // The open game must be in the fresh count, or dropping it later would take started to -1.
  if (data_.open) data_.Of(data_.open->category).started = 1;
  recent_.clear();
}

// Without a clock function the system time is used. Milliseconds are cut off, so a game ending at
// 12:00:07.950 is kept as 12:00:07.
QDateTime GameRecords::Now() const {
  const QDateTime now = now_ ? now_() : QDateTime::currentDateTimeUtc();
  return QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC);
}

// A game must be open; the callers check this. Close comes last because it empties data_.open,
// whose category is still needed for the counters and for Add.
void GameRecords::Abandon(const PlayedGame& played) {
  CategoryRecord& record = data_.Of(data_.open->category);
  ++record.abandoned;
  record.hints += played.hints;
  Add(data_.open->category, played);
  Close(Closing::kAbandoned, played);
}

// Needs an open game, which is copied into the queue before the reset.
void GameRecords::Close(Closing closing, const PlayedGame& played) {
  recent_.push_back(Closed{*data_.open, closing, played});
  if (recent_.size() > kRecentlyClosed) recent_.pop_front();
  data_.open.reset();
}

void GameRecords::Add(RecordCategory category, const PlayedGame& played) {
  std::deque<PlayedGame>& last = data_.Of(category).last;
  last.push_back(played);
  if (last.size() > kLastGamesKept) last.pop_front();
}

void GameRecords::AddDailyDate(const QDate& date) {
  // The set keeps a date solved twice only once and is sorted, so begin() is the earliest date.
  // When the set is full, a new date earlier than all the others is itself the one dropped.
  data_.dailySolved.insert(date);
  if (data_.dailySolved.size() > kRecordDaysLimit)
    data_.dailySolved.erase(data_.dailySolved.begin());
}

// The newest game closed with puzzle comes back as it was before it closed. Nullopt when there is
// none; otherwise whether the record changed.
std::optional<bool> GameRecords::Reopen(const QString& puzzle) {
  const auto found = std::find_if(recent_.rbegin(), recent_.rend(),
                                  [&](const Closed& c) { return c.game.puzzle == puzzle; });
  if (found == recent_.rend()) return std::nullopt;
  // A copy, because the erase below destroys the queued element.
  const Closed closed = *found;
  // A reverse iterator's base() points one element further on, so it is advanced once to make
  // base() name the found element itself.
  recent_.erase(std::next(found).base());
  CategoryRecord& record = data_.Of(closed.game.category);
  switch (closed.closing) {
    case Closing::kFinished:
      return false;
    case Closing::kDropped:
      ++record.started;
      break;
    case Closing::kAbandoned: {
      --record.abandoned;
      // Only the abandoned count, the hints and the last games need undoing: an abandonment never
      // touches the best time or the solved dates.
      record.hints -= closed.played.hints;
      // Searched from the newest end, since equal entries may exist. The entry may also have been
      // pushed out by later games, in which case there is nothing to remove.
      const auto entry = std::find(record.last.rbegin(), record.last.rend(), closed.played);
      if (entry != record.last.rend()) record.last.erase(std::next(entry).base());
      break;
    }
  }
  data_.open = closed.game;
  return true;
}

}  // namespace norvane
