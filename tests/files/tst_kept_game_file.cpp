// The kept game's file: its place beside the settings file, the atomic write that keeps the old
// file when it fails, and the read that refuses what is no regular file or is too large.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "../common/file_size_limit.h"
#include "files/kept_game_file.h"

using norvane::test::FileSizeLimit;

namespace {

// WriteOnly truncates an existing file, so nothing of an older, longer content remains behind the
// new bytes. f closes the file on return, before the caller looks at the path.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file gives a marker instead of an empty array. Otherwise the "empty" row of
// saveThenLoad would also pass when no file had been written at all.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

const QByteArray kGame = "NorvaneGame 1\nsymbols 1230000000000004\n";

}  // namespace

// Qt Test runs initTestCase() first, then the other slots in the order declared, each one once per
// row of its _data function. The refusing tests share the objects that initTestCase() puts into
// dir_; tests that list a folder make one of their own.
class TestKeptGameFile : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void path_data();
  void path();
  void saveThenLoad_data();
  void saveThenLoad();
  void failedSaveKeepsOldFile();
  void saveRefused_data();
  void saveRefused();
  void loadRefused_data();
  void loadRefused();
  void largestFileLoads();
  void noErrorWanted();

 private:
  QString PathOf(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

void TestKeptGameFile::initTestCase() {
  QVERIFY(dir_.isValid());
  // The inner folder is what saveRefused() looks for afterwards, to see that a refused save left
  // the folder and its content in place.
  QVERIFY(QDir(dir_.path()).mkpath("folder.game/inside"));
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
  // instead of failing it.
  QCOMPARE(::mkfifo(QFile::encodeName(PathOf("pipe.game")).constData(), 0600), 0);
  QVERIFY(QFile::link(PathOf("pipe.game"), PathOf("link-to-pipe.game")));
  // One byte past the limit. Together with largestFileLoads(), which uses exactly the limit, it
  // pins down that the limit itself is still accepted.
  QVERIFY(WriteAll(PathOf("large.game"), QByteArray(norvane::kKeptGameFileLimit + 1, 'x')));
  QVERIFY(WriteAll(PathOf("huge.game"), QByteArray(10 * 1024 * 1024, 'x')));
}

void TestKeptGameFile::path_data() {
  QTest::addColumn<QString>("ini");
  QTest::addColumn<QString>("game");
  QTest::newRow("absolute") << "/home/u/.config/Norvane/SuDoku.ini"
                            << "/home/u/.config/Norvane/SuDoku.game";
  QTest::newRow("relative") << "portable/SuDoku.ini"
                            << "portable/SuDoku.game";
  QTest::newRow("working folder") << "SuDoku.ini"
                                  << "SuDoku.game";
  // Only the folder comes from the settings path; the file name is fixed. "other.ini" therefore
  // gives "SuDoku.game", not "other.game".
  QTest::newRow("another name") << "/opt/x/other.ini"
                                << "/opt/x/SuDoku.game";
}

void TestKeptGameFile::path() {
  QFETCH(QString, ini);
  QFETCH(QString, game);
  QCOMPARE(norvane::KeptGamePath(ini), game);
}

void TestKeptGameFile::saveThenLoad_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QByteArray>("oldBytes");  // empty: no old file
  QTest::newRow("new file") << kGame << QByteArray();
  QTest::newRow("replaces a longer file") << kGame << QByteArray(5000, 'o');
  // Saving no bytes must still replace "old" by a file of length zero, and loading that file must
  // give an optional that holds an empty array, not an empty optional.
  QTest::newRow("empty") << QByteArray() << QByteArray("old");
  // The 256 bytes include NUL, CR and LF, so a line-end conversion or a stop at the first NUL on
  // either side would show.
  QTest::newRow("every byte value") << [] {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    return all;
  }() << QByteArray();
}

void TestKeptGameFile::saveThenLoad() {
  QFETCH(QByteArray, bytes);
  QFETCH(QByteArray, oldBytes);
  // A new folder for each row, so that the listing at the end shows only what this one save left
  // behind.
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.game");
  if (!oldBytes.isEmpty()) QVERIFY(WriteAll(path, oldBytes));

  QString error;
  QVERIFY2(norvane::SaveKeptGameFile(path, bytes, &error), qPrintable(error));
  // The bytes on disk are checked without the loader first, so that matching mistakes in saving
  // and loading cannot cancel out.
  QCOMPARE(ReadAll(path), bytes);
  const std::optional<QByteArray> loaded = norvane::LoadKeptGameFile(path, &error);
  QVERIFY2(loaded.has_value(), qPrintable(error));
  QCOMPARE(*loaded, bytes);
  // Hidden entries are listed too, as a leftover temporary file may have a name that starts with a
  // dot.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SuDoku.game"});
}

void TestKeptGameFile::failedSaveKeepsOldFile() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.game");
  const QByteArray old = "NorvaneGame 1\nthe old game\n";
  QVERIFY(WriteAll(path, old));

  bool saved = true;
  QString error;
  {
    // The limit object lives for this one save only; the checks below come after its scope has
    // ended.
    const FileSizeLimit limit(10);  // the new file breaks off after 10 bytes
    saved = norvane::SaveKeptGameFile(path, kGame, &error);
  }
  QVERIFY(!saved);
  QVERIFY(!error.isEmpty());
  QCOMPARE(ReadAll(path), old);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SuDoku.game"});
}

void TestKeptGameFile::saveRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("folder missing") << "missing/SuDoku.game";
  QTest::newRow("path is a folder") << "folder.game";
}

void TestKeptGameFile::saveRefused() {
  QFETCH(QString, name);
  QString error;
  QVERIFY(!norvane::SaveKeptGameFile(PathOf(name), kGame, &error));
  QVERIFY(!error.isEmpty());
  // A save into a missing folder must fail without creating that folder.
  QVERIFY(!QFileInfo(PathOf("missing")).exists());
  QVERIFY(QFileInfo(PathOf("folder.game/inside")).isDir());
}

void TestKeptGameFile::loadRefused_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reason");  // empty: any
  QTest::newRow("folder") << PathOf("folder.game") << "it is a folder, not a file";
  QTest::newRow("FIFO") << PathOf("pipe.game") << "it is not a regular file";  // open() blocks
  QTest::newRow("link to a FIFO") << PathOf("link-to-pipe.game") << "it is not a regular file";
  // The device reports no useful size and never reaches an end, so neither a size check nor
  // reading to the end would stop the load; the file type has to.
  QTest::newRow("device") << "/dev/zero"
                          << "it is not a regular file";
  QTest::newRow("one byte too large") << PathOf("large.game") << "it is larger than 65536 bytes";
  QTest::newRow("huge") << PathOf("huge.game") << "it is larger than 65536 bytes";
  // The expected text is taken from QFile itself, so the row does not depend on the system's
  // wording for a missing file.
  QFile missing(PathOf("nothing-here.game"));
  QVERIFY(!missing.open(QIODevice::ReadOnly));
  QTest::newRow("missing file, QFile's reason") << missing.fileName() << missing.errorString();
}

void TestKeptGameFile::loadRefused() {
  QFETCH(QString, path);
  QFETCH(QString, reason);
  QString error;
  QVERIFY(!norvane::LoadKeptGameFile(path, &error).has_value());
  QCOMPARE(error, reason);
}

void TestKeptGameFile::largestFileLoads() {
  const QString path = PathOf("largest.game");
  const QByteArray bytes(norvane::kKeptGameFileLimit, 'y');
  QVERIFY(WriteAll(path, bytes));
  QString error;
  const std::optional<QByteArray> loaded = norvane::LoadKeptGameFile(path, &error);
  QVERIFY2(loaded.has_value(), qPrintable(error));
  QCOMPARE(*loaded, bytes);
}

// A null error pointer is allowed. The calls take both refusals and a success through it, since a
// reason written without a null check would crash here.
void TestKeptGameFile::noErrorWanted() {
  QVERIFY(!norvane::LoadKeptGameFile(PathOf("folder.game"), nullptr).has_value());
  QVERIFY(!norvane::LoadKeptGameFile(PathOf("nothing-here.game"), nullptr).has_value());
  QVERIFY(!norvane::SaveKeptGameFile(PathOf("folder.game"), kGame, nullptr));
  QVERIFY(norvane::SaveKeptGameFile(PathOf("fine.game"), kGame, nullptr));
  QCOMPARE(ReadAll(PathOf("fine.game")), kGame);
}

QTEST_GUILESS_MAIN(TestKeptGameFile)
#include "tst_kept_game_file.moc"
