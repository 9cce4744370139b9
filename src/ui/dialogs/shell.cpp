#include "ui/dialogs/shell.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

bool OpenUrl(const QUrl& url) {
  return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

QUrl UrlForFile(const QString& file) {
  const QUrl url(file, QUrl::StrictMode);
  if (url.isValid() && url.scheme().size() > 1) return url;  // a web address or other link
  return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
}

}  // namespace

QByteArray MailLink(const QString& address, const QString& subject, const QString& body) {
  return "mailto:" + QUrl::toPercentEncoding(address, "@") +
         "?subject=" + QUrl::toPercentEncoding(subject) + "%20" +
         "&body=" + QUrl::toPercentEncoding(body);
}

void SendMail(QWidget* /*owner*/, const QString& address, const QString& subject,
              const QString& body) {
  OpenUrl(QUrl::fromEncoded(MailLink(address, subject, body), QUrl::StrictMode));
}

QString OpenFailureText(const QString& file) {
  return QStringLiteral(
             "This file could not be opened, please make sure that the file \n"
             "below can be found on your system in the folders shown.\n\n") +
         file;
}

void OpenWithShell(const QString& file, QWidget* owner, const QString& /*verb*/, int /*show*/,
                   const QString& /*parameters*/) {
  if (OpenUrl(UrlForFile(file))) return;
  ShowPlatformBox(owner, {OpenFailureText(file), QStringLiteral("File/Folder execution error:"),
                          BoxIcon::Stop});
}

void SetUrlOpener(UrlOpener opener) {
  Opener() = std::move(opener);
}

}  // namespace norvane
