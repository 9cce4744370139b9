// Which language the program speaks, and that installing one makes the program's texts and Qt's
// own speak it.
#include <QCoreApplication>
#include <QtTest>

#include "game/engine_text.h"
#include "language/translations.h"

using norvane::ChooseLanguage;

// Tests two layers: ChooseLanguage, which turns a choice and the desktop's list into a language
// code, and InstallLanguage, after which texts are read back through EngineText and
// QCoreApplication::translate. The installed language belongs to the whole process, so the tests
// share it and cleanup resets it between them.
class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this after each data row too, and also after a failed check, so no row starts in
  // the language of the one before.
  void cleanup() { norvane::InstallLanguage(QStringLiteral("en")); }

  void theChoiceWinsOverTheDesktop_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("spoken");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de")};
    QTest::newRow("no choice: the desktop's") << QString() << german << "de";
    QTest::newRow("a choice") << "es" << german << "es";
    QTest::newRow("English chosen on a German desktop") << "en" << german << "en";
    QTest::newRow("an unknown choice: the desktop's") << "xx" << german << "de";
    // pt-BR is passed over, fr-CA matches by its language part and de is not reached: the
    // desktop's order decides, not the order of OfferedLanguages, where de stands before fr.
    QTest::newRow("the first offered of the desktop's")
        << QString() << QStringList{"pt-BR", "fr-CA", "de"} << "fr";
    QTest::newRow("an underscore form") << QString() << QStringList{"es_MX"} << "es";
    QTest::newRow("none offered: English") << QString() << QStringList{"ja-JP"} << "en";
    QTest::newRow("no desktop languages") << QString() << QStringList() << "en";
  }
  void theChoiceWinsOverTheDesktop() {
    QFETCH(QString, choice);
    QFETCH(QStringList, desktop);
    QFETCH(QString, spoken);
    QCOMPARE(ChooseLanguage(choice, desktop), spoken);
  }

  // A text of the program, a sentence of the engine and a text of Qt's own dialogs.
  void installingALanguageTranslatesEveryCatalogue_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("es") << "es"
                        << "Cancelar";
  }
  void installingALanguageTranslatesEveryCatalogue() {
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QVERIFY(norvane::InstallLanguage(code));
    QCOMPARE(norvane::CurrentLanguage(), code);
    const QString english = QStringLiteral("Number 5 appearce only once at [B7] in row B");
    const QString said = norvane::EngineText(english.toStdString());
    // A sentence without a translation comes back unchanged, so a difference shows that the
    // catalogue was used; the next check makes sure the number and the cell were carried over.
    QVERIFY2(said != english, qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("5")) && said.contains(QLatin1String("B7")),
             qPrintable(said));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
  }

  void englishAndAnUnknownLanguageSpeakEnglish() {
    // German goes in first so that English has something to undo; starting from English, the
    // checks below would pass even if installing "en" did nothing.
    QVERIFY(norvane::InstallLanguage(QStringLiteral("de")));
    QVERIFY(norvane::InstallLanguage(QStringLiteral("en")));
    QCOMPARE(norvane::CurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QVERIFY(!norvane::InstallLanguage(QStringLiteral("xx")));
    QCOMPARE(norvane::CurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(norvane::EngineText("Checking Level"), QStringLiteral("Checking Level"));
  }

  void languagesAreNamedInThemselves() {
    // The list comparison goes position by position, so the order is tested too.
    QCOMPARE(norvane::OfferedLanguages(), (QStringList{"en", "de", "fr", "es"}));
    QCOMPARE(norvane::LanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(norvane::LanguageName(QStringLiteral("fr")), QString::fromUtf8("Français"));
    QCOMPARE(norvane::LanguageName(QStringLiteral("es")), QString::fromUtf8("Español"));
  }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
