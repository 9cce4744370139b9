// The installed program: `cmake --install` into a temporary prefix, the files it puts there,
// the freedesktop validators on them, and the installed program started with a temporary
// configuration folder (XDG_CONFIG_HOME), watched through inotify.
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "file_watch.h"
#include "game/kept_game.h"
#include "graphics/toolbar_images.h"

namespace {

const QString kAppId = QStringLiteral(NORVANE_APP_ID);
const QString kIni = QStringLiteral("SuDoku.ini");

// Runs program with args to its end; returns its exit code, or -1 when it did not finish.
int Run(const QString& program, const QStringList& args, QString* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return -1;
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitCode();
}

// The key=value lines of a desktop entry.
QHash<QString, QString> DesktopKeys(const QString& path) {
  QHash<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
  }
  return keys;
}

// The text of the first element called name in an XML file.
QString XmlText(const QString& path, const QString& name) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name) {
      return xml.readElementText();
    }
  }
  return {};
}

void WriteFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
  f.write(text);
}

}  // namespace

class TestInstall : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void installedFiles();
  void validators_data();
  void validators();
  void namesAgree();
  void icons_data();
  void icons();
  void settingsFile_data();
  void settingsFile();
  void firstRunUsesConfigFolder();
  void pictureReaderLoadsFromTheInstallation();
  void terminationKeepsTheGame_data();
  void terminationKeepsTheGame();

 private:
  QString Installed(const QString& relative) const { return prefix_.filePath(relative); }
  QString Bin() const { return Installed(QStringLiteral("bin")); }
  // Starts the installed program offscreen with XDG_CONFIG_HOME set to configHome.
  void Start(QProcess& program, const QString& configHome);
  // Lets a started program run a second, checks it is still running, and ends it.
  void RunOnAndKill(QProcess& program);

  QTemporaryDir prefix_;
  QTemporaryDir workDir_;
};

void TestInstall::initTestCase() {
  QVERIFY(prefix_.isValid());
  QString output;
  const int code = Run(QStringLiteral(NORVANE_CMAKE_COMMAND),
                       {QStringLiteral("--install"), QStringLiteral(NORVANE_BUILD_DIR),
                        QStringLiteral("--prefix"), prefix_.path()},
                       &output);
  QVERIFY2(code == 0, qPrintable(output));
}

void TestInstall::cleanup() {
  QFile::remove(QDir(Bin()).filePath(kIni));
}

void TestInstall::installedFiles() {
  QStringList files;
  QDirIterator it(prefix_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(prefix_.path()).relativeFilePath(it.next());
  files.sort();
  QStringList expected{QStringLiteral("bin/norvane"),
                       QStringLiteral("lib/norvane/libnorvane-vision.so"),
                       QStringLiteral("share/applications/%1.desktop").arg(kAppId),
                       QStringLiteral("share/doc/norvane/copyright"),
                       QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(kAppId),
                       QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(kAppId),
                       QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)};
  QCOMPARE(files, expected);
  QVERIFY(QFileInfo(Installed(QStringLiteral("bin/norvane"))).isExecutable());
}

// A program beside the installed one finds the installed picture reader module and reads with
// it; nothing of the build tree is on its way (its own copy is deleted after).
void TestInstall::pictureReaderLoadsFromTheInstallation() {
  const QString copy = QDir(Bin()).filePath(QStringLiteral("installed_reader"));
  QVERIFY(QFile::copy(QStringLiteral(NORVANE_INSTALLED_READER), copy));
  const auto removeCopy = qScopeGuard([&] { QFile::remove(copy); });
  const QString puzzle = QStringLiteral(
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
  QString output;
  QCOMPARE(Run(copy, {puzzle}, &output), 0);
  QVERIFY2(output.contains(puzzle), qPrintable(output));
  QVERIFY(QFile::remove(Installed(QStringLiteral("lib/norvane/libnorvane-vision.so"))));
  QCOMPARE(Run(copy, {puzzle}, &output), 1);
  QVERIFY2(output.contains(QStringLiteral("The picture reader could not be loaded: "
                                          "libnorvane-vision.so was not found")),
           qPrintable(output));
  // Put back for the other tests.
  QCOMPARE(Run(QStringLiteral(NORVANE_CMAKE_COMMAND),
               {QStringLiteral("--install"), QStringLiteral(NORVANE_BUILD_DIR),
                QStringLiteral("--prefix"), prefix_.path()}),
           0);
}

void TestInstall::validators_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("file");
  QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{}
                                 << QStringLiteral("share/applications/%1.desktop").arg(kAppId);
  QTest::newRow("AppStream metadata")
      << "appstreamcli" << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
      << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId);
}

void TestInstall::validators() {
  QFETCH(QString, program);
  QFETCH(QStringList, args);
  QFETCH(QString, file);
  QString output;
  const int code = Run(program, args << Installed(file), &output);
  QVERIFY2(code == 0, qPrintable(program + QStringLiteral(": ") + output));
}

// The desktop entry starts the installed program and names the installed icon; the metadata
// names itself and the desktop entry by the file names they were installed under.
void TestInstall::namesAgree() {
  const auto keys =
      DesktopKeys(Installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId)));
  QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Norvane"));
  QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("Game;LogicGame;"));
  QVERIFY(QFileInfo(QDir(Bin()).filePath(keys.value(QStringLiteral("Exec")))).isExecutable());
  for (const char* size : {"48x48", "256x256"}) {
    QVERIFY(QFileInfo::exists(
        Installed(QStringLiteral("share/icons/hicolor/%1/apps/%2.png")
                      .arg(QLatin1String(size), keys.value(QStringLiteral("Icon"))))));
  }
  const QString metainfo = Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
  QCOMPARE(XmlText(metainfo, QStringLiteral("id")), kAppId);
  QCOMPARE(XmlText(metainfo, QStringLiteral("launchable")), kAppId + QStringLiteral(".desktop"));
}

void TestInstall::icons_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("48 x 48") << 48;
  QTest::newRow("256 x 256") << 256;
}

// The installed icons are the program's own artwork at their sizes.
void TestInstall::icons() {
  QFETCH(int, size);
  const QImage icon(
      Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
  QCOMPARE(icon.size(), QSize(size, size));
  QVERIFY(icon.hasAlphaChannel());
  QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
           norvane::ProgramIcon(size).convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::Start(QProcess& program, const QString& configHome) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(workDir_.path());
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QDir(Bin()).filePath(QStringLiteral("norvane")), {});
  QVERIFY(program.waitForStarted());
}

void TestInstall::RunOnAndKill(QProcess& program) {
  QTest::qWait(1000);
  QCOMPARE(program.state(), QProcess::Running);
  program.kill();
  QVERIFY(program.waitForFinished());
}

void TestInstall::settingsFile_data() {
  QTest::addColumn<bool>("besideProgram");  // a SuDoku.ini in the installed bin folder
  QTest::addColumn<bool>("inConfig");       // a SuDoku.ini in the configuration folder
  QTest::newRow("settings in the configuration folder") << false << true;
  QTest::newRow("settings beside the program win") << true << true;
  QTest::newRow("settings only beside the program") << true << false;
}

// The installed program reads the settings file beside it when there is one (portable use),
// otherwise the one in <XDG_CONFIG_HOME>/norvane; it creates nothing beside itself.
void TestInstall::settingsFile() {
  QFETCH(bool, besideProgram);
  QFETCH(bool, inConfig);
  QTemporaryDir configHome;
  const QString configFolder = configHome.filePath(QStringLiteral("norvane"));
  const QString configIni = QDir(configFolder).filePath(kIni);
  const QString programIni = QDir(Bin()).filePath(kIni);
  const QByteArray settings("[Setting]\nSudBackCol=0\n");
  if (inConfig) {
    QVERIFY(QDir().mkpath(configFolder));
    WriteFile(configIni, settings);
  }
  if (besideProgram) WriteFile(programIni, settings);

  norvane::test::FileWatch watch;
  QVERIFY(watch.WatchCreations(Bin()));
  if (inConfig) QVERIFY(watch.WatchOpens(configIni));
  if (besideProgram) QVERIFY(watch.WatchOpens(programIni));
  QProcess program;
  Start(program, configHome.path());
  const QString read = besideProgram ? programIni : configIni;
  QTRY_VERIFY_WITH_TIMEOUT(watch.Opened(read), 10000);
  RunOnAndKill(program);

  if (besideProgram && inConfig) QVERIFY(!watch.Opened(configIni));
  if (!inConfig) QVERIFY(!QFileInfo::exists(configFolder));
  QCOMPARE(watch.Created(Bin()), QStringList{});
  QVERIFY(QDir(workDir_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The first start of an installed copy creates <XDG_CONFIG_HOME>/norvane for its settings file
// and waits there in the agreement dialog; nothing appears beside the program.
void TestInstall::firstRunUsesConfigFolder() {
  QTemporaryDir base;
  const QString configHome = base.filePath(QStringLiteral("config"));
  const QString configFolder = QDir(configHome).filePath(QStringLiteral("norvane"));
  norvane::test::FileWatch watch;
  QVERIFY(watch.WatchCreations(Bin()));
  QProcess program;
  Start(program, configHome);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(configFolder).isDir(), 10000);
  RunOnAndKill(program);
  QVERIFY(QDir(configFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  QCOMPARE(watch.Created(Bin()), QStringList{});
  QVERIFY(!QFileInfo::exists(QDir(Bin()).filePath(kIni)));
}

void TestInstall::terminationKeepsTheGame_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << int(SIGTERM);
  QTest::newRow("SIGHUP") << int(SIGHUP);
  QTest::newRow("SIGINT") << int(SIGINT);
}

// A kept game is restored and claimed; a request to end from outside closes the window as the
// user would: the process ends normally, the game is kept, and the claim is let go.
void TestInstall::terminationKeepsTheGame() {
  QFETCH(int, signal);
  QTemporaryDir base;
  const QDir folder(base.filePath(QStringLiteral("norvane")));
  QVERIFY(QDir().mkpath(folder.path()));
  WriteFile(folder.filePath(QStringLiteral("SuDoku.ini")), "[Setting]\r\n");
  norvane::KeptGame game;
  game.state = norvane::PuzzleState::Empty(81);
  game.state.symbols = QStringLiteral(
      "534070000600195000098000060800060003400803001700020006060000280000419005000080079");
  game.state.givens = QStringLiteral(
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
  game.state.reset = game.state.givens;
  game.session = {61000, true, false, 1, 0, false};
  const QString kept = folder.filePath(QStringLiteral("SuDoku.game"));
  WriteFile(kept, norvane::WriteKeptGame(game));

  QProcess program;
  Start(program, base.path());
  const QString lock = kept + QStringLiteral(".lock");
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 10000);
  QTest::qWait(300);
  QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QVERIFY(!QFileInfo::exists(lock));
  QFile file(kept);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const std::optional<norvane::KeptGame> read = norvane::ReadKeptGame(file.readAll(), 3);
  QVERIFY(read.has_value());
  QCOMPARE(read->state.symbols, game.state.symbols);
  QCOMPARE(read->state.givens, game.state.givens);
  QVERIFY(read->session.elapsedMs >= 61000);
  QCOMPARE(read->session.hints, 1);
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
