// The record of games played: per category (levels 1 .. 7, today's puzzle, other puzzles) the
// games started and how they ended, the best time, the hints taken and the last games; for
// today's puzzle also the dates whose puzzle the player solved (the streaks). One game is open at
// a time: the puzzle in play, kept across a restart with the record.
//
// The window tells the record three things, nothing else:
//
//   a new puzzle begins ----------> GameStarted(category, puzzle, dailyDate)
//                                   (GameRestored for the game kept from the last run)
//   the grid is finished ----------> GameFinished(finish, session, puzzle)
//   a puzzle is replaced unfinished -> GameAbandoned(session, state)   (of the puzzle replaced,
//                                   before GameStarted of the new one)
//
// Rules the record keeps:
//  - GameStarted with the puzzle of the open game continues it (a game kept across a restart,
//    or the same puzzle begun again): nothing is counted, its category and date stay.
//  - GameStarted while another game is open (GameAbandoned was not called) abandons that one
//    with no time and no hints.
//  - GameStarted with the puzzle of a game that ended earlier in this run (Undo brought it
//    back): an abandonment is taken back and the game is open again; a game that was finished
//    stays finished and none is open. The last kRecentlyClosed games are remembered so.
//  - A puzzle with no given opens no game (the open one is abandoned as above); nor does text
//    that is no puzzle (see IsRecordPuzzle).
//  - GameAbandoned of a game never played (no entry or note of the player's, no hint, no check)
//    drops it: it counts neither as started nor as abandoned.
//  - A finish counts only for the open game's puzzle. GameAbandoned of another puzzle than the
//    open game's abandons the open one with no time and no hints (it was replaced unseen).
//  - Only a game finished by the player (Finish::Player) counts for the times and the streaks.
//  - Today's puzzle counts under its own category, not under its level. A puzzle without a
//    level (a typed puzzle the rating could not place) counts under "other".
//  - The streaks count the dates whose daily puzzle the player solved, whenever it was solved:
//    solving an old date's puzzle later fills that date in. The current streak is the run of
//    solved dates that ends today, or yesterday while today's puzzle is not solved yet.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>

#include "game/play_session.h"
#include "game/puzzle_state.h"

namespace norvane {

enum class RecordCategory {
  kLevel1,
  kLevel2,
  kLevel3,
  kLevel4,
  kLevel5,
  kLevel6,
  kLevel7,
  kDaily,
  kOther
};
inline constexpr int kRecordCategoryCount = 9;
inline constexpr int kLastGamesKept = 200;  // per category; the oldest go first
inline constexpr int kRecentlyClosed = 8;   // games an Undo may bring back, this run only
// A game's time and hints are kept up to these (longer times and more hints count as these).
inline constexpr qint64 kRecordTimeLimit = 366LL * 24 * 3600 * 1000;  // a year, in ms
inline constexpr int kRecordHintsLimit = 1000000;
// Daily dates kept for the streaks (a hundred years' worth); past it the earliest is forgotten.
inline constexpr int kRecordDaysLimit = 36600;

// "level-1" .. "level-7", "daily", "other": the category's name in the record's text.
const char* CategoryKey(RecordCategory category);
std::optional<RecordCategory> CategoryByKey(const QString& key);
QString CategoryTitle(
    RecordCategory category);                // "Level 1" .. "Level 7", "Today's puzzle", "Other"
RecordCategory CategoryForLevel(int level);  // 1 .. 7 its level; anything else: other
// The category of a level label as the status strip shows it ("Level : 4"); other for a label
// without a level 1 .. 7.
RecordCategory CategoryForLevelLabel(const QString& label);
inline int CategoryIndex(RecordCategory category) {
  return static_cast<int>(category);
}

enum class GameOutcome { kPlayer, kProgram, kAbandoned };

struct PlayedGame {
  QDateTime ended;  // UTC, whole seconds
  GameOutcome outcome = GameOutcome::kAbandoned;
  qint64 elapsedMs = 0;
  int hints = 0;

  bool operator==(const PlayedGame& other) const = default;
};

struct CategoryRecord {
  int started = 0;
  int player = 0;                // solved by the player
  int program = 0;               // solved by the program (Solve, or a hint placed the last symbol)
  int abandoned = 0;             // replaced before it was finished
  qint64 hints = 0;              // hints taken in the games that ended
  std::optional<qint64> bestMs;  // the best time of a game the player solved, ever
  std::deque<PlayedGame> last;   // the last kLastGamesKept games that ended, oldest first

  bool operator==(const CategoryRecord& other) const = default;
};

struct OpenGame {
  RecordCategory category = RecordCategory::kOther;
  QString puzzle;     // the puzzle as given, a GridString
  QDate dailyDate;    // the date of today's puzzle it is; invalid for any other category
  QDateTime started;  // UTC, whole seconds

  bool operator==(const OpenGame& other) const = default;
};

struct RecordsData {
  std::array<CategoryRecord, kRecordCategoryCount> categories;
  std::set<QDate> dailySolved;  // dates whose daily puzzle the player solved
  std::optional<OpenGame> open;

  const CategoryRecord& Of(RecordCategory c) const { return categories[CategoryIndex(c)]; }
  CategoryRecord& Of(RecordCategory c) { return categories[CategoryIndex(c)]; }
  bool operator==(const RecordsData& other) const = default;
};

// A puzzle the record keeps: 1 .. kRecordPuzzleLimit ASCII letters and digits, not all "0".
inline constexpr int kRecordPuzzleLimit = 256;
bool IsRecordPuzzle(const QString& puzzle);

// Whether the player has done anything on the puzzle: an entry or note of theirs, a given
// overwritten, a hint or a check.
bool WasPlayed(const SessionRecord& session, const PuzzleState& state);

class GameRecords {
 public:
  using Clock = std::function<QDateTime()>;  // the time now; by default the system's, in UTC
  explicit GameRecords(Clock now = {});

  const RecordsData& Data() const { return data_; }
  const std::optional<OpenGame>& Open() const { return data_.open; }
  void Replace(RecordsData data);  // a record read from its file; forgets the recent games

  // Each returns whether the record changed (and wants saving).
  bool GameStarted(RecordCategory category, const QString& puzzle, const QDate& dailyDate = {});
  bool GameFinished(Finish finish, const SessionRecord& session, const QString& puzzle);
  bool GameAbandoned(const SessionRecord& session, const PuzzleState& state);
  // The game kept from the last run, put back at start. The open game when it has this puzzle:
  // it goes on, or, when session is finished, its finish is counted now (the program's when
  // session.programSolved). Any other finished game is not counted again (an open game of
  // another puzzle is abandoned); any other game begins now, as with GameStarted.
  bool GameRestored(RecordCategory category, const QString& puzzle, const SessionRecord& session);
  // Everything forgotten; the open game stays open and counts as started.
  void Reset();

 private:
  enum class Closing { kDropped, kAbandoned, kFinished };
  struct Closed {
    OpenGame game;
    Closing closing;
    PlayedGame played;  // what was added to the last games (abandoned games)
  };

  QDateTime Now() const;
  void Abandon(const PlayedGame& played);
  void Close(Closing closing, const PlayedGame& played);
  void Add(RecordCategory category, const PlayedGame& played);
  void AddDailyDate(const QDate& date);
  std::optional<bool> Reopen(const QString& puzzle);

  Clock now_;
  RecordsData data_;
  std::deque<Closed> recent_;  // the last games closed this run, newest last
};

}  // namespace norvane
