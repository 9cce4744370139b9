/*
 * Turns a path, a web address or the parts of a mail into a link and passes it to OpenLink.
 * SendMail builds its link with MailLink, OpenWithShell with UrlForFile. When OpenLink reports
 * failure, both end in ShowOpenFailure, which names the file or link in a message box.
 */
#include "ui/dialogs/shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "desktop/desktop_open.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

QUrl UrlForFile(const QString& file) {
  const QUrl url(file, QUrl::StrictMode);
  // A one-letter scheme is taken for a drive: "C:/a.txt" parses as scheme "c" and goes on as a
  // local file, while "https" passes as a link.
  if (url.isValid() && url.scheme().size() > 1) return url;  // a web address or other link
  return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
}

void ShowOpenFailure(QWidget* owner, const QString& file) {
  ShowPlatformBox(
      owner, {OpenFailureText(file),
              QCoreApplication::translate("Shell", "File/Folder execution error:"), BoxIcon::Stop});
}

}  // namespace

QByteArray MailLink(const QString& address, const QString& subject, const QString& body) {
  // The "%20" is joined on after the encoding; encoded along with the subject it would become
  // "%2520".
  return QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(address, "@") +
         QByteArrayLiteral("?subject=") + QUrl::toPercentEncoding(subject) + "%20" +
         QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(body);
}

void SendMail(QWidget* owner, const QString& address, const QString& subject, const QString& body) {
  const QByteArray link = MailLink(address, subject, body);
  // The link is already percent-encoded, so it is parsed with fromEncoded.
  if (!OpenLink(QUrl::fromEncoded(link, QUrl::StrictMode)))
    ShowOpenFailure(owner, QString::fromLatin1(link));
}

QString OpenFailureText(const QString& file) {
  //: %1 is the file or link that could not be opened
  return QCoreApplication::translate("Shell",
                                     "This file could not be opened, please make sure that the "
                                     "file \nbelow can be found on your system in the folders "
                                     "shown.\n\n%1")
      .arg(file);
}

void OpenWithShell(const QString& file, QWidget* owner, const QString& /*verb*/, int /*show*/,
                   const QString& /*parameters*/) {
  if (!OpenLink(UrlForFile(file))) ShowOpenFailure(owner, file);
}

}  // namespace norvane
