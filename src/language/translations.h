// The languages the program speaks and the catalogues that make it speak them.
//
// English is the language the program is written in: it needs no catalogue. Each other language
// has the program's catalogue, built into the program (":/i18n/norvane_<code>.qm"), and Qt's own
// for its standard dialogs, from the system's Qt translations folder when it is there.
#pragma once

#include <QString>
#include <QStringList>

namespace norvane {

// The codes of the languages offered, English first: "en", "de", "fr", "es".
QStringList OfferedLanguages();

// A language's name in that language ("Deutsch"); the code itself for one not offered.
QString LanguageName(const QString& code);

// The language to speak: the user's choice when it is offered, else the first of the desktop's
// languages (in order of preference, such as "de-DE", "fr") that is offered, else English.
QString ChooseLanguage(const QString& choice, const QStringList& desktopLanguages);

// Puts the catalogues of code in place of those installed before (none for English). Returns
// false when the program's own catalogue for code could not be loaded; the program then speaks
// English. Call from the thread of the application object.
bool InstallLanguage(const QString& code);

// The language whose catalogues are installed: "en" before any InstallLanguage, and after one
// whose catalogue could not be loaded.
QString CurrentLanguage();

}  // namespace norvane
