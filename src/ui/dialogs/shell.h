// Handing a mail address or a document to the user's own programs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace norvane {

// "mailto:" + address + "?subject=" + subject + "%20" + "&body=" + body, each text
// percent-encoded so that blanks, "&", "?" or "#" in it cannot change the link's structure.
QByteArray MailLink(const QString& address, const QString& subject, const QString& body);

// Opens the user's mail program with a new message.
void SendMail(QWidget* owner, const QString& address, const QString& subject, const QString& body);

// Opens file (a path or a web address) with the program the desktop has for it; reports a
// failure in the "File/Folder execution error:" message. verb, show and parameters have no
// counterpart in the desktop services and are not used.
void OpenWithShell(const QString& file, QWidget* owner, const QString& verb = {}, int show = 0,
                   const QString& parameters = {});

// The opener behind OpenWithShell and SendMail: QDesktopServices::openUrl unless replaced.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);  // an empty function restores the desktop services

// The text of the failure message for file.
QString OpenFailureText(const QString& file);

}  // namespace norvane
