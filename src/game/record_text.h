// The record of games as a small versioned text. Pure functions on bytes; the file itself is
// src/files' business.
//
//   NorvaneRecords 1
//   category level-1 12 7 1 3 9 312000   name, started, solved by the player, by the program,
//   ...                                   abandoned, hints, best time in ms ("-": none); the
//   category other 0 0 0 0 0 -            nine categories, each once, in the order of
//                                         RecordCategory
//   game level-1 2026-12-17T23:15:00Z player 312000 2
//                                         one of the last games: category, when it ended (UTC),
//                                         "player", "program" or "abandoned", ms, hints; grouped
//                                         by category in that order, oldest first
//   days 2026-11-30 5                     a run of dates whose daily puzzle the player solved:
//                                         its first date and its length; runs in date order,
//                                         never touching
//   open daily 2026-12-18T04:00:00Z 2026-12-18 5300700...
//                                         the open game, if any: category, when it began (UTC),
//                                         its daily date ("-" for none) and its puzzle
//
// Every line ends with LF; the file is ASCII. The writer's text is the only text the reader
// takes for a record: reading accepted bytes and writing the record gives the bytes back.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "game/game_records.h"

namespace norvane {

inline constexpr qsizetype kRecordsSizeLimit = 1024 * 1024;  // bytes; larger input is refused
inline constexpr int kRecordCountLimit = 1000000000;         // games of one kind
inline constexpr qint64 kRecordHintsTotalLimit = 1000000000000000LL;

QByteArray WriteRecords(const RecordsData& records);

// The record in bytes, or nullopt when bytes are not a record this program could have written:
//  - more than kRecordsSizeLimit bytes (not looked at), a first line other than
//    "NorvaneRecords 1", a last line without LF, an unknown or misplaced line, a field too many
//    or too few;
//  - numbers not canonical decimals in 0 .. their limits (kRecordCountLimit, the hints total
//    to kRecordHintsTotalLimit, a game's time to kRecordTimeLimit and hints to
//    kRecordHintsLimit); times not "YYYY-MM-DDTHH:MM:SSZ", dates not "YYYY-MM-DD", or days
//    that do not exist;
//  - more than kLastGamesKept games of a category; day runs out of order, touching or empty;
//    an open game whose puzzle IsRecordPuzzle refuses, or with a date outside the daily
//    category;
//  - figures that contradict each other: started other than the games that ended plus the open
//    one, more games of an outcome listed than counted, fewer hints counted than listed, a best
//    time with no game solved by the player (or none with one), a listed time below the best,
//    more daily dates than daily games the player solved.
std::optional<RecordsData> ReadRecords(const QByteArray& bytes);

}  // namespace norvane
