// Handing a mail address or a document to the user's own programs.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace norvane {

// "mailto:" + address + "?subject=" + subject + "%20" + "&body=" + body, each text
// percent-encoded so that blanks, "&", "?" or "#" in it cannot change the link's structure.
QByteArray MailLink(const QString& address, const QString& subject, const QString& body);

// Opens the user's mail program with a new message (OpenLink). When the desktop has no program
// for the link, or it cannot be started, the "File/Folder execution error:" message names the
// link.
void SendMail(QWidget* owner, const QString& address, const QString& subject, const QString& body);

// Opens file (a path or a web address) with the program the desktop has for it
// (OpenWithDefaultApplication or OpenLink); reports a failure in the "File/Folder execution
// error:" message. verb, show and parameters have no counterpart on the desktop and are not
// used.
void OpenWithShell(const QString& file, QWidget* owner, const QString& verb = {}, int show = 0,
                   const QString& parameters = {});

// The text of the failure message for file.
QString OpenFailureText(const QString& file);

}  // namespace norvane
