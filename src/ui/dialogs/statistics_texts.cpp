/*
 * Turns the numbers of the statistics into the short texts shown for them.
 */
#include "ui/dialogs/statistics_texts.h"

#include <QCoreApplication>

namespace norvane {

namespace {

// The singular is a text of its own; 0 takes the plural and gives "0 days".
QString Days(int n) {
  return n == 1 ? QCoreApplication::translate("Statistics", "1 day")
                : QCoreApplication::translate("Statistics", "%1 days").arg(n);
}

}  // namespace

QString MinutesSeconds(qint64 ms) {
  // A negative time counts as 0, and the division drops part seconds: 75999 ms become 75 seconds,
  // shown as 1:15.
  const qint64 seconds = qMax<qint64>(ms, 0) / 1000;
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TimeCell(const std::optional<qint64>& ms) {
  return ms ? MinutesSeconds(*ms) : QStringLiteral("-");
}

QString AverageCell(const std::optional<double>& value) {
  return value ? QString::number(*value, 'f', 1) : QStringLiteral("-");
}

QString StreakText(const Streaks& streaks) {
  //: %1 and %2 are numbers of days, such as "3 days"
  return QCoreApplication::translate("Statistics",
                                     "Today's puzzle solved %1 in a row now; the longest run: %2.")
      .arg(Days(streaks.current), Days(streaks.best));
}

}  // namespace norvane
