// The words and figures of the statistics dialog.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "game/record_stats.h"

namespace norvane {

QString MinutesSeconds(qint64 ms);                  // "m:ss", whole seconds; 75:03 past an hour
QString TimeCell(const std::optional<qint64>& ms);  // MinutesSeconds, or "-" for none
QString AverageCell(const std::optional<double>& value);  // one decimal ("1.5"), or "-" for none
QString StreakText(const Streaks& streaks);  // the line under the table about today's puzzle

}  // namespace norvane
