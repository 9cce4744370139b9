// A settings path that holds no regular file: a folder, a FIFO, a link to a FIFO, a broken link.
// Each counts as a settings file that cannot be read: reads give their defaults without waiting,
// writes leave it as it is, and the start-up goes on with the default settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ini_access.h"
#include "files/settings.h"
#include "files/startup.h"

namespace {

enum class Kind { Folder, Fifo, LinkToFifo, BrokenLink };

// What the settings path is made of.
QString Describe(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("nothing");
  if (S_ISLNK(info.st_mode)) return QStringLiteral("link to ") + QFile::symLinkTarget(path);
  if (S_ISDIR(info.st_mode)) return QStringLiteral("folder");
  if (S_ISFIFO(info.st_mode)) return QStringLiteral("fifo");
  if (S_ISREG(info.st_mode)) return QStringLiteral("file of %1 bytes").arg(info.st_size);
  return QStringLiteral("other");
}

// Makes the settings file in folder as kind; returns the FIFO to watch, or "".
QString Make(Kind kind, const QString& folder) {
  const QString ini = QDir(folder).filePath(QString::fromLatin1(norvane::kSettingsFileName));
  const QString fifo = QDir(folder).filePath(QStringLiteral("pipe"));
  switch (kind) {
    case Kind::Folder:
      QDir(folder).mkdir(QString::fromLatin1(norvane::kSettingsFileName));
      return QString();
    case Kind::Fifo:
      ::mkfifo(QFile::encodeName(ini).constData(), 0644);
      return ini;
    case Kind::LinkToFifo:
      ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
      QFile::link(fifo, ini);
      return fifo;
    case Kind::BrokenLink:
      QFile::link(QDir(folder).filePath(QStringLiteral("gone")), ini);
      return QString();
  }
  return QString();
}

// Plays the writer of a FIFO while the code under test runs. A reader that opens the FIFO would
// wait for a writer forever; the watch opens the FIFO for writing (which succeeds only while a
// reader has it open), closes it at once so that the reader sees an empty file and goes on, and
// remembers that the FIFO was opened.
class FifoWatch {
 public:
  explicit FifoWatch(const QString& fifo)
      : fifo_(QFile::encodeName(fifo)), thread_([this] { Watch(); }) {}
  ~FifoWatch() {
    stop_ = true;
    thread_.join();
  }
  bool Opened() const { return opened_; }

 private:
  void Watch() {
    while (!stop_ && !fifo_.isEmpty()) {
      const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened_ = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  const QByteArray fifo_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestIniSpecialFiles : public QObject {
  Q_OBJECT

 private slots:
  void notARegularFile_data();
  void notARegularFile();
  void linkToARegularFileIsRead();
};

void TestIniSpecialFiles::notARegularFile_data() {
  QTest::addColumn<Kind>("kind");
  QTest::newRow("folder") << Kind::Folder;
  QTest::newRow("fifo") << Kind::Fifo;
  QTest::newRow("link to a fifo") << Kind::LinkToFifo;
  QTest::newRow("broken link") << Kind::BrokenLink;
}

void TestIniSpecialFiles::notARegularFile() {
  QFETCH(Kind, kind);
  QTemporaryDir dir;
  const QString fifo = Make(kind, dir.path());
  const QString ini = dir.filePath(QString::fromLatin1(norvane::kSettingsFileName));
  const QString made = Describe(ini);
  QVERIFY2(made != QStringLiteral("nothing"), "the special file could not be made");
  const QString section = QString::fromLatin1(norvane::kSettingsSection);
  FifoWatch watch(fifo);

  QVERIFY(norvane::GetFileExist(ini));
  QCOMPARE(
      norvane::ReadIniValue(section, QStringLiteral("SudBackCol"), QStringLiteral("77"), 255, ini),
      QStringLiteral("77"));
  QCOMPARE(norvane::WriteIniValue(section, QStringLiteral("SudBackCol"), QStringLiteral("0"), ini),
           QStringLiteral("0"));

  // The start-up takes it for an existing settings file that gives the defaults: no agreement
  // dialog, no "Missing ini file" message.
  int agreements = 0;
  QStringList missing;
  const norvane::StartupHooks hooks{[&agreements] {
                                      ++agreements;
                                      return true;
                                    },
                                    [&missing](const QString& text) { missing << text; }};
  const auto started = norvane::RunStartup(dir.path(), hooks);
  QVERIFY(started);
  QCOMPARE(agreements, 0);
  QCOMPARE(missing, QStringList());
  QCOMPARE(started->IniPath, ini);
  const norvane::Settings defaults;
  QCOMPARE(started->settings.SudBackCol, defaults.SudBackCol);
  QCOMPARE(started->settings.SudFontCol, defaults.SudFontCol);
  QCOMPARE(started->settings.SudSqrCol, defaults.SudSqrCol);
  QCOMPARE(started->settings.NoAlphaBlending, defaults.NoAlphaBlending);

  QVERIFY2(!watch.Opened(), "the FIFO was opened");
  QCOMPARE(Describe(ini), made);
  QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

void TestIniSpecialFiles::linkToARegularFileIsRead() {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("settings.txt"));
  {
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Setting]\nSudBackCol=5\n");
  }
  const QString ini = dir.filePath(QString::fromLatin1(norvane::kSettingsFileName));
  QVERIFY(QFile::link(target, ini));
  const QString section = QString::fromLatin1(norvane::kSettingsSection);
  QCOMPARE(norvane::ReadSettings(ini).SudBackCol, 5u);
  QCOMPARE(norvane::WriteIniValue(section, QStringLiteral("SudFontCol"), QStringLiteral("6"), ini),
           QStringLiteral("1"));
  QCOMPARE(norvane::ReadSettings(ini).SudFontCol, 6u);
}

QTEST_GUILESS_MAIN(TestIniSpecialFiles)
#include "tst_ini_special_files.moc"
