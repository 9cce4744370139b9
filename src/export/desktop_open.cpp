#include "export/desktop_open.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace norvane {

namespace {

constexpr int kQueryTimeoutMs = 10000;

// What xdg-mime prints for arguments (its first line, without any "; charset=..." part); ""
// when it fails, times out or prints nothing.
QString QueryXdgMime(const QString& xdgMime, const QStringList& arguments) {
  QProcess process;
  process.start(xdgMime, arguments);
  if (!process.waitForFinished(kQueryTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
  const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
  return output.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
}

// True when the desktop has an application for the file's type.
bool HasDefaultApplication(const QString& xdgMime, const QString& path) {
  QString type = QueryXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), path});
  if (type.isEmpty()) type = QMimeDatabase().mimeTypeForFile(path).name();
  return !QueryXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type})
              .isEmpty();
}

}  // namespace

bool OpenWithDefaultApplication(const QString& path) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (!xdgMime.isEmpty() && !HasDefaultApplication(xdgMime, path)) return false;
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgMime.isEmpty() && !xdgOpen.isEmpty()) return QProcess::startDetached(xdgOpen, {path});
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace norvane
