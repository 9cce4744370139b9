#include "desktop/desktop_open.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace norvane {
namespace {

constexpr int kQueryTimeoutMs = 10000;

// The browsers xdg-open tries for a link nobody else takes when $BROWSER is not set: the first
// list only where there is a display.
const char kDisplayBrowsers[] =
    "x-www-browser:firefox:iceweasel:seamonkey:mozilla:epiphany:konqueror:chromium:"  // untranslated
    "chromium-browser:google-chrome";                                     // untranslated
const char kTextBrowsers[] = "www-browser:links2:elinks:links:lynx:w3m";  // untranslated

QString XdgMime() {
  return QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
}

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

bool HasDefault(const QString& xdgMime, const QString& mimeType) {
  return !QueryXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType})
              .isEmpty();
}

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||        // untranslated
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");  // untranslated
}

// True when xdg-open would find a browser: a program of $BROWSER (each entry's first word), or
// else one of its well-known browsers.
bool HasBrowser() {
  QString list = qEnvironmentVariable("BROWSER");  // untranslated
  if (list.isEmpty()) {
    list = QString::fromLatin1(kTextBrowsers);
    if (HasDisplay()) list.prepend(QString::fromLatin1(kDisplayBrowsers) + QLatin1Char(':'));
  }
  const QStringList entries = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return std::any_of(entries.begin(), entries.end(), [](const QString& entry) {
    const QString program = entry.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return !QStandardPaths::findExecutable(program).isEmpty();  // a name or a path
  });
}

// Hands target to xdg-open, or to Qt's desktop services where there is none.
bool Launch(const QString& target, const QUrl& url) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty()) return QProcess::startDetached(xdgOpen, {target});
  return QDesktopServices::openUrl(url);
}

}  // namespace

bool HasDefaultApplication(const QString& mimeType) {
  const QString xdgMime = XdgMime();
  return xdgMime.isEmpty() || HasDefault(xdgMime, mimeType);
}

bool OpenWithDefaultApplication(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  const QString xdgMime = XdgMime();
  if (xdgMime.isEmpty()) return QDesktopServices::openUrl(url);
  QString type = QueryXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), path});
  if (type.isEmpty()) type = QMimeDatabase().mimeTypeForFile(path).name();
  if (!HasDefault(xdgMime, type)) return false;
  return Launch(path, url);
}

bool OpenLink(const QUrl& url) {
  if (url.isLocalFile()) return OpenWithDefaultApplication(url.toLocalFile());
  const QString xdgMime = XdgMime();
  if (xdgMime.isEmpty()) return QDesktopServices::openUrl(url);
  if (!HasDefault(xdgMime, QStringLiteral("x-scheme-handler/") + url.scheme()) && !HasBrowser())
    return false;
  return Launch(QString::fromUtf8(url.toEncoded()), url);
}

}  // namespace norvane
