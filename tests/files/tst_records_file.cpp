// The record of games' file: its place beside the settings file; damaged and unreadable files
// renamed aside and told, never overwritten; writes that fail (a read-only folder, a full disk)
// told with the file's name and the reason, the old file kept.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "../common/file_size_limit.h"
#include "files/records_file.h"
#include "game/record_text.h"
#include "record_permissions.h"

using norvane::test::FileSizeLimit;
using norvane::test::ObeyPermissions;

namespace {

// Opening for writing cuts off any old content. The result is false on a failed open and also on a
// short write, and the QFile closes on return, so the bytes are flushed before the caller loads or
// saves the same path.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A failed open gives a marker instead of an empty array, so a missing file cannot pass for the
// "empty file" row, whose expected content is empty.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Each call must give the same bytes, because the tests compare files with a fresh call. The
// damage rows also rely on its text holding "NorvaneRecords 1" and "level-2 1 1", the latter from
// the first two figures here.
QByteArray SomeRecord() {
  norvane::RecordsData data;
  data.Of(norvane::RecordCategory::kLevel2) = {1, 1, 0, 0, 3, 95000, {}};
  return norvane::WriteRecords(data);
}

// Handed to LoadRecordsFile as its check of the content: the loader takes the caller's verdict on
// whether bytes are a record.
bool IsRecord(const QByteArray& bytes) {
  return norvane::ReadRecords(bytes).has_value();
}

// The names in folder other than the record's own.
QStringList AsideNames(const QString& folder) {
  // QDir::System is needed for FIFOs and links to nothing, which QDir leaves out otherwise;
  // without it those two rows would count no file set aside.
  return QDir(folder).entryList(QStringList{"SuDoku.records.damaged-*"},
                                QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
}

}  // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test that touches the disk makes its own temporary folder, so the tests do
// not depend on their order.
class TestRecordsFile : public QObject {
  Q_OBJECT

 private slots:
  void path_data();
  void path();
  void missingFileIsAnEmptyRecord();
  void recordIsRead();
  void damagedFileIsSetAside_data();
  void damagedFileIsSetAside();
  void unreadableFileIsSetAside();
  void damagedFileThatCannotMoveIsKept();
  void asideNamesNeverCollide();
  void saveReplacesTheFileWhole();
  void saveIntoReadOnlyFolderTellsWhy();
  void saveOnFullDiskKeepsTheOldFile();
};

void TestRecordsFile::path_data() {
  QTest::addColumn<QString>("ini");
  QTest::addColumn<QString>("records");
  QTest::newRow("configuration folder") << "/home/u/.config/norvane/SuDoku.ini"
                                        << "/home/u/.config/norvane/SuDoku.records";
  // The folder part is kept exactly as given: a relative path stays relative, and a bare file name
  // gets no "./" in front.
  QTest::newRow("relative") << "portable/SuDoku.ini"
                            << "portable/SuDoku.records";
  QTest::newRow("working folder") << "SuDoku.ini"
                                  << "SuDoku.records";
}

void TestRecordsFile::path() {
  QFETCH(QString, ini);
  QFETCH(QString, records);
  QCOMPARE(norvane::RecordsPath(ini), records);
}

void TestRecordsFile::missingFileIsAnEmptyRecord() {
  QTemporaryDir folder;
  const norvane::RecordsFileLoad load =
      norvane::LoadRecordsFile(folder.filePath("SuDoku.records"), IsRecord);
  // No bytes together with an empty message and mayWrite set is how a first start differs from a
  // damaged file, which also gives no bytes but does give a message.
  QVERIFY(!load.bytes.has_value());
  QVERIFY(load.message.isEmpty());
  QVERIFY(load.mayWrite);
  QVERIFY(QDir(folder.path()).isEmpty());
}

void TestRecordsFile::recordIsRead() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, SomeRecord()));
  const norvane::RecordsFileLoad load = norvane::LoadRecordsFile(path, IsRecord);
  // Comparing optionals checks in one step that there are bytes and that they are unchanged.
  QCOMPARE(load.bytes, std::optional<QByteArray>(SomeRecord()));
  QVERIFY(load.message.isEmpty());
  QVERIFY(AsideNames(folder.path()).isEmpty());
}

// What stands at the path: "file" with content, "folder", "fifo" or "dangling link".
void TestRecordsFile::damagedFileIsSetAside_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QByteArray>("content");
  // The middle part of the message, put between the file's name and the sentence about renaming.
  QTest::addColumn<QString>("what");
  const QString damaged = "is damaged: it holds no statistics this program can read";
  const QByteArray record = SomeRecord();
  QTest::newRow("empty file") << "file" << QByteArray() << damaged;
  QTest::newRow("written half") << "file" << record.left(record.size() / 2) << damaged;
  // replace() works in place, hence the copy of the const record. It changes nothing when the
  // pattern is absent; the row would then hold a good record and fail at the first check, so a
  // change of the text format must be followed here.
  QTest::newRow("another version")
      << "file" << QByteArray(record).replace("NorvaneRecords 1", "NorvaneRecords 9") << damaged;
  // Both figures still parse as numbers, but the second, 2, now exceeds the first, 1. The check
  // has to refuse a record for its meaning and not just for its form.
  QTest::newRow("figures that contradict")
      << "file" << QByteArray(record).replace("level-2 1 1", "level-2 1 2") << damaged;
  // The length 10 is given because the bytes include zeros, at which a plain C string would end
  // after 7. The literal is split because "E" is a hexadecimal digit and would otherwise be read
  // as part of the escape before it.
  QTest::newRow("binary junk") << "file"
                               << QByteArray(
                                      "\x7f"
                                      "ELF\x02\x01\x01\0\0\0",
                                      10)
                               << damaged;
  // One byte over the limit, 1048577 in all. The content is no record either, so the expected text
  // also shows that the size is judged before the content.
  QTest::newRow("larger than the limit")
      << "file" << QByteArray(norvane::kRecordsFileLimit + 1, 'x')
      << "could not be read: it is larger than 1048576 bytes";
  QTest::newRow("a folder") << "folder" << QByteArray()
                            << "could not be read: it is a folder, not a file";
  // Opening a FIFO for reading normally waits until someone writes to it, so the kind of file has
  // to be known before such an open, or the load would hang.
  QTest::newRow("a FIFO") << "fifo" << QByteArray()
                          << "could not be read: it is not a regular file";
  QTest::newRow("a link to nothing")
      << "dangling link" << QByteArray() << "could not be read: it is a link to nothing";
}

void TestRecordsFile::damagedFileIsSetAside() {
  QFETCH(QString, kind);
  QFETCH(QByteArray, content);
  QFETCH(QString, what);
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  if (kind == "file") QVERIFY(WriteAll(path, content));
  // The inner folder lets the test see later that the whole folder was moved with its content, not
  // replaced by a new one.
  if (kind == "folder") QVERIFY(QDir(folder.path()).mkpath("SuDoku.records/inside"));
  if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  // Nothing ever creates "gone", so the link stays without a target.
  if (kind == "dangling link") QVERIFY(QFile::link(folder.filePath("gone"), path));

  const norvane::RecordsFileLoad load = norvane::LoadRecordsFile(path, IsRecord);
  QVERIFY(!load.bytes.has_value());
  QVERIFY(load.mayWrite);
  const QStringList aside = AsideNames(folder.path());
  QCOMPARE(aside.size(), 1);
  const QString asidePath = folder.filePath(aside.first());
  // The arg() call with three strings fills all places in one pass, so a percent sign inside a
  // path is not taken for another place.
  QCOMPARE(load.message, QString("The statistics file \"%1\" %2. It was renamed to \"%3\" and the "
                                 "statistics start afresh.")
                             .arg(path, what, asidePath));
  // The pattern is anchored at both ends: the first file set aside in a fresh folder has no number
  // after the time.
  QVERIFY(QRegularExpression("^SuDoku\\.records\\.damaged-\\d{8}-\\d{6}$")
              .match(aside.first())
              .hasMatch());
  // exists() follows links and is false for a link to nothing even while the link is still there,
  // so the link itself is asked for separately.
  QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
  // Only regular files are read back; reading the FIFO would wait for a writer.
  if (kind == "file") QCOMPARE(ReadAll(asidePath), content);
  if (kind == "folder") QVERIFY(QFileInfo(asidePath + "/inside").isDir());

  // The next save makes a new file and leaves the one set aside alone.
  QCOMPARE(norvane::SaveRecordsFile(path, SomeRecord()), std::nullopt);
  QCOMPARE(ReadAll(path), SomeRecord());
  QCOMPARE(AsideNames(folder.path()), aside);
}

void TestRecordsFile::unreadableFileIsSetAside() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, SomeRecord()));
  // The owner may write but not read. Renaming depends on the folder's permissions, not the
  // file's, so the file can still be set aside.
  QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
  norvane::RecordsFileLoad load;
  {
    // The guard lives for the load alone, which is why the result is declared outside the block.
    const ObeyPermissions obey;
    load = norvane::LoadRecordsFile(path, IsRecord);
  }
  QVERIFY(!load.bytes.has_value());
  QVERIFY2(
      load.message.startsWith(QString("The statistics file \"%1\" could not be read: ").arg(path)),
      qPrintable(load.message));
  // The first letter is left out so that the system's text matches with a capital or a small one.
  QVERIFY2(load.message.contains("ermission denied"), qPrintable(load.message));
  QVERIFY(load.message.contains("It was renamed to"));
  QCOMPARE(AsideNames(folder.path()).size(), 1);
  QVERIFY(!QFileInfo::exists(path));
}

// A damaged file in a folder where nothing can be renamed stays, and the load says that
// nothing may be written over it.
void TestRecordsFile::damagedFileThatCannotMoveIsKept() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, "not a record\n"));
  // The folder can be listed and entered but not changed. The file stays readable, so the damage
  // is recognised and just the renaming fails.
  QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  norvane::RecordsFileLoad load;
  {
    const ObeyPermissions obey;
    load = norvane::LoadRecordsFile(path, IsRecord);
  }
  // Write permission comes back before the checks, since a failing check returns at once and the
  // temporary folder could then not be cleared.
  QVERIFY(QFile::setPermissions(
      folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QVERIFY(!load.bytes.has_value());
  QVERIFY(!load.mayWrite);
  QVERIFY2(load.message.startsWith(QString("The statistics file \"%1\" is damaged").arg(path)),
           qPrintable(load.message));
  QVERIFY2(load.message.contains("It could not be renamed (") &&
               load.message.contains("ermission denied") &&
               load.message.endsWith("the statistics of this session will not be saved."),
           qPrintable(load.message));
  QCOMPARE(ReadAll(path), QByteArray("not a record\n"));
  QVERIFY(AsideNames(folder.path()).isEmpty());
}

void TestRecordsFile::asideNamesNeverCollide() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QStringList asides;
  for (int i = 0; i < 3; ++i) {
    // Each file holds its own number, so after the loop a lost or swapped file shows: the second
    // name must still lead to "1".
    QVERIFY(WriteAll(path, QByteArray::number(i)));
    QString error;
    // On success the result is the full new path and the old path is free, so the next round can
    // write there again.
    const std::optional<QString> aside = norvane::SetRecordsFileAside(path, &error);
    QVERIFY2(aside.has_value(), qPrintable(error));
    asides << *aside;
  }
  // Within one second the later ones take "-2", "-3"; across a second boundary a new stem.
  QCOMPARE(AsideNames(folder.path()).size(), 3);
  for (int i = 0; i < 3; ++i) QCOMPARE(ReadAll(asides[i]), QByteArray::number(i));
}

void TestRecordsFile::saveReplacesTheFileWhole() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, QByteArray(5000, 'o')));
  QCOMPARE(norvane::SaveRecordsFile(path, SomeRecord()), std::nullopt);
  QCOMPARE(ReadAll(path), SomeRecord());
  // Hidden files are listed too, so a temporary file left under a dot name would be noticed.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"SuDoku.records"});
}

void TestRecordsFile::saveIntoReadOnlyFolderTellsWhy() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, SomeRecord()));
  QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  std::optional<QString> failure;
  {
    const ObeyPermissions obey;
    // The file itself is still writable and only the folder refuses. A save that wrote straight
    // into the file would succeed here, and the text differs from the old one so that this would
    // show.
    failure = norvane::SaveRecordsFile(path, "NorvaneRecords 1\n");
  }
  QVERIFY(QFile::setPermissions(
      folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  // A save reports success as an empty optional and failure as the message to show.
  QVERIFY(failure.has_value());
  QVERIFY2(failure->startsWith(QString("The statistics could not be saved to \"%1\": ").arg(path)),
           qPrintable(*failure));
  QVERIFY2(failure->contains("ermission denied"), qPrintable(*failure));
  QCOMPARE(ReadAll(path), SomeRecord());
}

void TestRecordsFile::saveOnFullDiskKeepsTheOldFile() {
  QTemporaryDir folder;
  const QString path = folder.filePath("SuDoku.records");
  QVERIFY(WriteAll(path, SomeRecord()));
  std::optional<QString> failure;
  {
    const FileSizeLimit limit(10);  // the new file breaks off after 10 bytes, as on a full disk
    // The doubled record is longer than 10 bytes, so the write must break off, and it differs from
    // the old content, so the last checks can tell whether the old file survived.
    failure = norvane::SaveRecordsFile(path, SomeRecord() + SomeRecord());
  }
  QVERIFY(failure.has_value());
  QVERIFY2(failure->startsWith(QString("The statistics could not be saved to \"%1\": ").arg(path)),
           qPrintable(*failure));
  QCOMPARE(ReadAll(path), SomeRecord());
  // The broken-off new file must be gone as well, under a hidden name too.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"SuDoku.records"});
}

QTEST_GUILESS_MAIN(TestRecordsFile)
#include "tst_records_file.moc"
