/*
 * Chooses a language from a fixed table and swaps the application's translators to match. The
 * translators in use and their code live in one static object, which InstallLanguage changes and
 * CurrentLanguage reads. The table's first entry is the fallback throughout and is taken to need
 * no catalogue, so it has to stay first.
 */
#include "language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace norvane {
namespace {

struct Offered {
  const char* code;
  const char* name;
};

constexpr Offered kOffered[] = {
    {"en", "English"},        // untranslated
    {"de", "Deutsch"},        // untranslated
    {"fr", "Fran\u00e7ais"},  // untranslated
    {"es", "Espa\u00f1ol"},   // untranslated
};

// The catalogues in use; replaced as a whole when the language changes.
struct Installed {
  QString code;
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& InUse() {
  static Installed installed;
  return installed;
}

// Leaves the pointer null, so a repeated call does nothing.
void Remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

std::unique_ptr<QTranslator> Loaded(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // The application does not own an installed translator, so the caller has to keep the result for
  // as long as its texts are wanted. On failure the translator is destroyed here.
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}

}  // namespace

QStringList OfferedLanguages() {
  QStringList codes;
  for (const Offered& language : kOffered) codes << QString::fromLatin1(language.code);
  return codes;
}

QString LanguageName(const QString& code) {
  for (const Offered& language : kOffered)
    if (code == QLatin1String(language.code)) return QString::fromUtf8(language.name);
  return code;
}

QString ChooseLanguage(const QString& choice, const QStringList& desktopLanguages) {
  const QStringList offered = OfferedLanguages();
  if (offered.contains(choice)) return choice;
  // The desktop's order decides: "pt-BR" gives "pt", which is not offered, so a following "de_AT"
  // is taken as "de".
  for (const QString& language : desktopLanguages) {
    // "de-DE", "de_AT", "fr": the part before the country.
    const QString code =
        language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (offered.contains(code)) return code;
  }
  return offered.front();
}

bool InstallLanguage(const QString& code) {
  Installed& installed = InUse();
  Remove(installed.own);
  Remove(installed.qt);
  // Set before anything can fail, so an early return leaves a code that matches having no
  // translators.
  installed.code = OfferedLanguages().front();
  if (code == installed.code) return true;
  installed.own = Loaded(QStringLiteral("norvane_") + code, QStringLiteral(":/i18n"));
  if (!installed.own) return false;
  installed.code = code;
  // A missing Qt catalogue is no failure: qt stays null and the result is still true.
  installed.qt =
      Loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return true;
}

QString CurrentLanguage() {
  const QString& code = InUse().code;
  // The code is empty until InstallLanguage first runs.
  return code.isEmpty() ? OfferedLanguages().front() : code;
}

}  // namespace norvane
