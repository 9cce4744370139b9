// Reading the four settings and the start-up sequence, with the dialogs replaced by hooks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/settings.h"
#include "files/startup.h"

using norvane::Settings;

// Lets QtTest keep a Settings in a data column and fetch it again. It has to stand outside any
// namespace and before the first such use.
Q_DECLARE_METATYPE(Settings)

namespace {

// QVERIFY returns from the function it stands in, so this one must return void. A failed open
// marks the test as failed but leaves only this helper; the caller's next lines still run.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// The values are placed by position, so the parameters must keep the order in which Settings
// declares its members: back, font, square, blending.
Settings With(std::uint32_t back, std::uint32_t font, std::uint32_t sqr, std::int16_t blend) {
  return Settings{back, font, sqr, blend};
}

// What the start-up asked and told: the number of times the agreement was shown, and the texts of
// the missing file message in order.
struct HookLog {
  int agreements = 0;
  QStringList missing;
};

// Both hooks write to the caller's log by reference, so the log must outlive them. The answer to
// the agreement is fixed by value when the hooks are made.
norvane::StartupHooks Hooks(HookLog& log, bool accept) {
  return {[&log, accept] {
            ++log.agreements;
            return accept;
          },
          [&log](const QString& text) { log.missing << text; }};
}

}  // namespace

// The tests follow a start in its order: ChooseProgramPlaces picks the folder, RunStartup asks for
// agreement if the settings file is not there yet, and ReadSettings turns the file into values.
// Folders are temporary and the answers come from hooks and probes, so no dialog is opened.
class TestSettingsStartup : public QObject {
  Q_OBJECT

 private slots:
  void readSettings_data();
  void readSettings();
  void appFolder_data();
  void appFolder();
  void existingFileSkipsAgreement();
  void firstRunDeclined();
  void firstRunAccepted();
  void firstRunFileCannotBeCreated();
  void folderNamedLikeTheFile();
  void programPlaces_data();
  void programPlaces();
  void firstRunInConfigFolder();
  void configFolderThatCannotBeCreated();
  void canCreateFileIn_data();
  void canCreateFileIn();
  void userDocumentsFolder_data();
  void userDocumentsFolder();
};

void TestSettingsStartup::readSettings_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<Settings>("expected");
  // A missing or refused value falls back to the default of its own key. The defaults seen in the
  // rows are 16777215, 255, 12648447 and 0.
  const Settings defaults;

  QTest::newRow("empty file") << QByteArray() << defaults;
  QTest::newRow("section only") << QByteArray("[Setting]\n") << defaults;
  QTest::newRow("only a black grid box")
      << QByteArray("[Setting]\nSudBackCol=0\n") << With(0, 255, 12648447, 0);
  // The three colours differ, so a value read into the wrong member would be noticed.
  QTest::newRow("all four as the settings dialog writes them")
      << QByteArray("[Setting]\nSudBackCol=1\nSudFontCol=2\nSudSqrCol=3\nNoAlphaBlending=1\n")
      << With(1, 2, 3, 1);
  // Section and keys match in any case. The two keys that are not in the text keep their defaults.
  QTest::newRow("keys and section in another case")
      << QByteArray("[setting]\nSUDFONTCOL=65280\nnoalphablending=1\n")
      << With(16777215, 65280, 12648447, 1);
  // The number itself is kept; it is not reduced to 0 or 1.
  QTest::newRow("shadow flag 10 stays on")
      << QByteArray("[Setting]\nNoAlphaBlending=10\n") << With(16777215, 255, 12648447, 10);
  // The expected 10 is the first two characters of 100. In the next row "1x" is not cut back to 1
  // but refused as a whole, which gives the default 0.
  QTest::newRow("shadow flag 100 reads as 10")
      << QByteArray("[Setting]\nNoAlphaBlending=100\n") << With(16777215, 255, 12648447, 10);
  QTest::newRow("shadow flag 1x reads as default")
      << QByteArray("[Setting]\nNoAlphaBlending=1x\n") << defaults;
  QTest::newRow("text instead of a colour")
      << QByteArray("[Setting]\nSudBackCol=white\n") << defaults;
  QTest::newRow("empty value") << QByteArray("[Setting]\nSudBackCol=\n") << defaults;
  // The members are unsigned, so -1 must be refused and not wrap round to 4294967295.
  QTest::newRow("negative colour") << QByteArray("[Setting]\nSudSqrCol=-1\n") << defaults;
  // 16777216 is 2 to the power of 24, one more than the largest colour accepted further down.
  QTest::newRow("colour above 24 bits")
      << QByteArray("[Setting]\nSudSqrCol=16777216\n") << defaults;
  // Too long for a 64-bit number; the result must be the default, not a wrapped or clamped value.
  QTest::newRow("colour far beyond 64 bits")
      << QByteArray("[Setting]\nSudSqrCol=99999999999999999999999\n") << defaults;
  QTest::newRow("hexadecimal is not taken")
      << QByteArray("[Setting]\nSudFontCol=0xFF\n") << defaults;
  // Blanks around the equals sign and at the end of the line do not count, and the upper bound
  // 16777215 is itself allowed.
  QTest::newRow("largest colour and blanks")
      << QByteArray("[Setting]\nSudFontCol = 16777215 \n") << With(16777215, 16777215, 12648447, 0);
  QTest::newRow("keys of another section ignored")
      << QByteArray("[Other]\nSudBackCol=0\n") << defaults;
}

void TestSettingsStartup::readSettings() {
  QFETCH(QByteArray, text);
  QFETCH(Settings, expected);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  WriteAll(path, text);
  const Settings s = norvane::ReadSettings(path);
  // Comparing member by member needs no comparison operator on Settings and names the member that
  // differs.
  QCOMPARE(s.SudBackCol, expected.SudBackCol);
  QCOMPARE(s.SudFontCol, expected.SudFontCol);
  QCOMPARE(s.SudSqrCol, expected.SudSqrCol);
  QCOMPARE(s.NoAlphaBlending, expected.NoAlphaBlending);
}

void TestSettingsStartup::appFolder_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("expected");
  QTest::newRow("plain folder") << "/opt/norvane"
                                << "/opt/norvane/";
  // The result ends in exactly one slash, so a file name can be appended directly; the root folder
  // must not become "//".
  QTest::newRow("already ends with one") << "/opt/norvane/"
                                         << "/opt/norvane/";
  QTest::newRow("root folder") << "/"
                               << "/";
}

void TestSettingsStartup::appFolder() {
  QFETCH(QString, folder);
  QFETCH(QString, expected);
  QCOMPARE(norvane::AppFolderFrom(folder), expected);
}

void TestSettingsStartup::existingFileSkipsAgreement() {
  QTemporaryDir dir;
  WriteAll(dir.filePath(QStringLiteral("SuDoku.ini")), "[Setting]\nSudBackCol=0\n");
  HookLog log;
  // The hook would decline, so getting a result at all already shows that nobody was asked.
  const auto result = norvane::RunStartup(dir.path(), Hooks(log, false));
  QVERIFY(result);
  QCOMPARE(log.agreements, 0);
  QCOMPARE(result->settings.SudBackCol, 0u);
  QCOMPARE(result->AppFolder, dir.path() + QLatin1Char('/'));
}

void TestSettingsStartup::firstRunDeclined() {
  QTemporaryDir dir;
  HookLog log;
  QVERIFY(!norvane::RunStartup(dir.path(), Hooks(log, false)));
  QCOMPARE(log.agreements, 1);
  // Nothing may be left behind after a refusal, hidden files included: a settings file would make
  // the next start skip the agreement.
  QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  // Declining again asks again.
  QVERIFY(!norvane::RunStartup(dir.path(), Hooks(log, false)));
  QCOMPARE(log.agreements, 2);
}

void TestSettingsStartup::firstRunAccepted() {
  QTemporaryDir dir;
  HookLog log;
  const auto result = norvane::RunStartup(dir.path(), Hooks(log, true));
  QVERIFY(result);
  QCOMPARE(log.agreements, 1);
  QVERIFY(log.missing.isEmpty());
  // size() is also 0 for a file that does not exist. That the file is there follows from the
  // second start below, which succeeds although its hook declines.
  QCOMPARE(QFileInfo(result->IniPath).size(), 0);
  const Settings defaults;
  QCOMPARE(result->settings.SudBackCol, defaults.SudBackCol);
  QCOMPARE(result->settings.SudSqrCol, 12648447u);
  // The cast gives both sides the same type, as QCOMPARE expects.
  QCOMPARE(result->settings.NoAlphaBlending, std::int16_t(0));
  // The next start reads the empty file and comes to the same settings.
  const auto second = norvane::RunStartup(dir.path(), Hooks(log, false));
  QVERIFY(second);
  QCOMPARE(log.agreements, 1);
  QCOMPARE(second->settings.SudFontCol, 255u);
}

void TestSettingsStartup::firstRunFileCannotBeCreated() {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("missing"));
  HookLog log;
  // Agreement is given, but the folder does not exist and RunStartup does not make it. The start
  // ends without a result, and the message names the full path of the file.
  QVERIFY(!norvane::RunStartup(folder, Hooks(log, true)));
  QCOMPARE(log.missing, QStringList{norvane::MissingIniText(folder + "/SuDoku.ini")});
}

void TestSettingsStartup::folderNamedLikeTheFile() {
  // A folder in the file's place is a settings file that cannot be read: the defaults, without
  // the agreement and without the "Missing ini file" message.
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("SuDoku.ini")));
  HookLog log;
  const auto result = norvane::RunStartup(dir.path(), Hooks(log, true));
  QVERIFY(result);
  QCOMPARE(log.agreements, 0);
  QVERIFY(log.missing.isEmpty());
  QCOMPARE(result->settings.SudSqrCol, Settings{}.SudSqrCol);
}

namespace {

// A probe that answers from fixed facts and notes which questions were asked.
norvane::FolderProbe FixedProbe(bool installed, bool writable, QStringList& asked) {
  // The order of the two functions matters, since they are matched by position: first the write
  // question, then the installed one. The list is held by reference and must outlive the probe.
  return {[&asked, writable](const QString&) {
            asked << QStringLiteral("write");
            return writable;
          },
          [&asked, installed](const QString&) {
            asked << QStringLiteral("installed");
            return installed;
          }};
}

}  // namespace

void TestSettingsStartup::programPlaces_data() {
  QTest::addColumn<bool>("iniBeside");  // the program's folder holds SuDoku.ini
  QTest::addColumn<bool>("installed");
  QTest::addColumn<bool>("writable");
  QTest::addColumn<bool>("portable");
  // The questions in the order they are asked: "installed" comes first, and "write" follows only
  // when the answer was no.
  QTest::addColumn<QStringList>("asked");
  const QStringList none;
  const QStringList installedOnly{QStringLiteral("installed")};
  const QStringList both{QStringLiteral("installed"), QStringLiteral("write")};

  // Without a settings file beside it, a program is portable just when it is not installed and its
  // folder is writable.
  QTest::newRow("writable folder of a copied program") << false << false << true << true << both;
  QTest::newRow("read-only folder") << false << false << false << false << both;
  // An installed copy never puts a probe file into its folder.
  QTest::newRow("installed in a writable folder")
      << false << true << true << false << installedOnly;
  QTest::newRow("installed in a read-only folder")
      << false << true << false << false << installedOnly;
  // A settings file beside the program settles the matter alone, even in a read-only folder, so
  // neither question is asked.
  QTest::newRow("settings file beside a read-only program")
      << true << false << false << true << none;
  QTest::newRow("settings file beside an installed program")
      << true << true << false << true << none;
}

void TestSettingsStartup::programPlaces() {
  QFETCH(bool, iniBeside);
  QFETCH(bool, installed);
  QFETCH(bool, writable);
  QFETCH(bool, portable);
  QFETCH(QStringList, asked);
  QTemporaryDir program;
  QTemporaryDir config;
  const QString configFolder = config.filePath(QStringLiteral("norvane"));
  // An empty file is enough, because its presence decides and not its content.
  if (iniBeside) WriteAll(program.filePath(QStringLiteral("SuDoku.ini")), "");
  QStringList log;

  const norvane::ProgramPlaces places = norvane::ChooseProgramPlaces(
      program.path(), configFolder, FixedProbe(installed, writable, log));
  QCOMPARE(places.Portable, portable);
  QCOMPARE(places.SettingsFolder, portable ? program.path() : configFolder);
  // The configuration folder does not exist beforehand. It is created while choosing, and only if
  // it is the one chosen; a portable program leaves no folder there.
  QCOMPARE(QFileInfo(configFolder).isDir(), !portable);
  QCOMPARE(log, asked);
}

void TestSettingsStartup::firstRunInConfigFolder() {
  QTemporaryDir program;
  QTemporaryDir config;
  // Two levels are missing, so the parent has to be created along with the folder itself.
  const QString configFolder = config.filePath(QStringLiteral("deeper/norvane"));
  QStringList asked;
  // Installed and writable at once: being installed wins, so the settings go to the configuration
  // folder.
  const auto places =
      norvane::ChooseProgramPlaces(program.path(), configFolder, FixedProbe(true, true, asked));
  HookLog log;
  const auto result = norvane::RunStartup(places.SettingsFolder, Hooks(log, true));
  QVERIFY(result);
  QCOMPARE(log.agreements, 1);
  QCOMPARE(result->IniPath, configFolder + QStringLiteral("/SuDoku.ini"));
  QCOMPARE(QFileInfo(result->IniPath).size(), 0);
  QVERIFY(QDir(program.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  // The next start finds the file there and asks no more.
  const auto again =
      norvane::ChooseProgramPlaces(program.path(), configFolder, FixedProbe(true, true, asked));
  // The hook now declines, so a result means that the file from the first start was found. The log
  // is shared with that start, hence the count stays at 1.
  QVERIFY(norvane::RunStartup(again.SettingsFolder, Hooks(log, false)));
  QCOMPARE(log.agreements, 1);
}

// A configuration folder under a plain file: after the agreement, the "Missing ini file"
// message names the file that could not be created there.
void TestSettingsStartup::configFolderThatCannotBeCreated() {
  QTemporaryDir program;
  QTemporaryDir config;
  const QString blocker = config.filePath(QStringLiteral("file"));
  WriteAll(blocker, "x");
  // A path below a plain file can never become a folder, not even for root, so this failure does
  // not depend on permissions.
  const QString configFolder = blocker + QStringLiteral("/norvane");
  QStringList asked;
  const auto places =
      norvane::ChooseProgramPlaces(program.path(), configFolder, FixedProbe(false, false, asked));
  // The folder is named even though it could not be made. Choosing reports no failure here; it
  // surfaces in RunStartup, when the settings file cannot be created.
  QCOMPARE(places.SettingsFolder, configFolder);
  HookLog log;
  QVERIFY(!norvane::RunStartup(places.SettingsFolder, Hooks(log, true)));
  QCOMPARE(log.missing, QStringList{norvane::MissingIniText(configFolder + "/SuDoku.ini")});
}

void TestSettingsStartup::canCreateFileIn_data() {
  QTest::addColumn<QString>("folder");  // "<tmp>" stands for a fresh temporary folder
  QTest::addColumn<bool>("expected");
  QTest::newRow("empty folder") << "<tmp>" << true;
  QTest::newRow("missing folder") << "<tmp>/missing" << false;
  QTest::newRow("a file, not a folder") << "<tmp>/file" << false;
  // Permission bits do not stop root; the probe still finds a folder nobody can write.
  QTest::newRow("folder of a virtual file system") << "/proc" << false;
}

void TestSettingsStartup::canCreateFileIn() {
  QFETCH(QString, folder);
  QFETCH(bool, expected);
  QTemporaryDir dir;
  // This file serves twice: it is the target of the row "a file, not a folder", and the one entry
  // that must remain after the probe.
  WriteAll(dir.filePath(QStringLiteral("file")), "x");
  // QFETCH made a local copy, so the placeholder can be replaced in place. "/proc" contains none
  // and stays as it is.
  folder.replace(QStringLiteral("<tmp>"), dir.path());
  QCOMPARE(norvane::CanCreateFileIn(folder), expected);
  // The probe file is gone again.
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList{QStringLiteral("file")});
}

void TestSettingsStartup::userDocumentsFolder_data() {
  QTest::addColumn<bool>("hasDocuments");
  QTest::newRow("documents folder exists") << true;
  QTest::newRow("no documents folder: home") << false;
}

void TestSettingsStartup::userDocumentsFolder() {
  QFETCH(bool, hasDocuments);
  QTemporaryDir home;
  if (hasDocuments) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
  // Both variables belong to the whole process and are saved here, so that later tests and Qt
  // itself see the old values again.
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  // The configuration folder is moved along with the home folder, so that the real user's
  // configuration has no say in the result.
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
  const QString folder = norvane::UserDocumentsFolder();
  qputenv("HOME", oldHome);
  // qgetenv gives a null array for a variable that was not set, which differs from one set to
  // nothing. An unset variable must be removed again, not set to empty.
  if (oldConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
  // Compared only after the environment is restored, because a failing comparison returns at once.
  // Without a "Documents" folder the home folder itself is expected, with no slash at the end.
  QCOMPARE(folder, hasDocuments ? home.filePath(QStringLiteral("Documents")) : home.path());
}

// Runs with a QCoreApplication and needs no display, which is enough because the dialogs are
// replaced by hooks.
QTEST_GUILESS_MAIN(TestSettingsStartup)
#include "tst_settings_startup.moc"
