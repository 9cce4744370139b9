// The figures the statistics show, worked out from the record of games.
#pragma once

#include <QDate>
#include <QtGlobal>
#include <optional>
#include <set>
#include <vector>

#include "game/game_records.h"

namespace norvane {

// The middle time; for an even count the mean of the two middle ones, rounded down. Nullopt for
// no times.
std::optional<qint64> MedianMs(std::vector<qint64> times);

// The times of the games the player solved among the category's last games, oldest first.
std::vector<qint64> PlayerTimes(const CategoryRecord& record);

struct Streaks {
  int current = 0;  // the run of solved dates ending today, or yesterday if today is not solved
  int best = 0;     // the longest run of consecutive solved dates
  bool operator==(const Streaks& other) const = default;
};
Streaks DailyStreaks(const std::set<QDate>& solved, const QDate& today);

struct CategorySummary {
  int started = 0;
  int player = 0;
  int program = 0;
  int abandoned = 0;
  std::optional<qint64> bestMs;    // the best ever
  std::optional<qint64> medianMs;  // of the player's solves among the last games
  qint64 hints = 0;
  std::optional<double> hintsPerGame;  // over the games that ended; nullopt when none has
};
CategorySummary Summarise(const CategoryRecord& record);

}  // namespace norvane
