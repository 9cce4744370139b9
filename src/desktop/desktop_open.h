// Handing a file or a link to the application the desktop has registered for it. The program
// keeps no link to the application afterwards.
//
// Where xdg-mime is on the PATH, the desktop is asked first, the way xdg-open asks it (with the
// XDG_* variables of this process): `xdg-mime query filetype` for a file's type, `xdg-mime
// query default` for the application of a type, "x-scheme-handler/<scheme>" for a link. The
// file or link then goes to xdg-open, started detached. Without xdg-mime, Qt's desktop services
// decide alone.
#pragma once

#include <QString>
#include <QUrl>

namespace norvane {

// False when the desktop is known to have no application for mimeType ("application/pdf",
// "x-scheme-handler/https", ...); true when it names one, or when there is no xdg-mime to ask.
bool HasDefaultApplication(const QString& mimeType);

// Hands the file at path to the default application of its type and returns at once. False
// when the desktop has no application for it or the launcher could not be started. A true
// result means the launcher started, not that the application accepted the file.
bool OpenWithDefaultApplication(const QString& path);

// Hands a link (a web address, a "mailto:" address) to the application for its scheme. Like
// xdg-open, a web browser takes any link for which no application is registered: $BROWSER, or
// one of the browsers xdg-open looks for. False when neither is there or the launcher could not
// be started. A "file:" link goes to OpenWithDefaultApplication.
bool OpenLink(const QUrl& url);

}  // namespace norvane
