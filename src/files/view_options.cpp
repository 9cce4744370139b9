/*
 * Keeps the grid's zoom as a whole number under one key of an INI file.
 */
#include "files/view_options.h"

#include "files/ini_access.h"
#include "files/settings.h"

namespace norvane {
namespace {

QString ZoomKey() {
  return QStringLiteral("Zoom");
}

}  // namespace

int ReadZoom(const QString& iniPath) {
  const QString text =
      ReadIniValue(QString::fromLatin1(kViewSection), ZoomKey(), QString(), 16, iniPath).trimmed();
  bool ok = false;
  const int percent = text.toInt(&ok);
  // A value outside the range is not clamped to the nearest end: 400 gives 100, not 300, and "abc"
  // gives 100 because ok is false.
  if (!ok || percent < kZoomLeast || percent > kZoomMost) return kZoomActualSize;
  return percent;
}

std::optional<QString> WriteZoom(int percent, const QString& iniPath) {
  return WriteIniValues(QString::fromLatin1(kViewSection), {{ZoomKey(), QString::number(percent)}},
                        iniPath, QString::fromLatin1(kSettingsSection));
}

}  // namespace norvane
