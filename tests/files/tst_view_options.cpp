// The zoom kept in the settings file: read back as written within its bounds, 100 for anything
// else, in a section of its own that leaves the others byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "files/view_options.h"

namespace {

// It has no [View] section and ends with a line break, so a section put after it starts on a line
// of its own.
const QByteArray kWritten =
    "[Setting]\r\nSudBackCol=16777215\r\nSudFontCol=255\r\nSudSqrCol=12648447\r\n"
    "NoAlphaBlending=0\r\n[Play]\r\nHighlightSameSymbol=1\r\nHighlightUnits=0\r\n"
    "ShowTime=1\r\nProtectGivens=0\r\n";

// A failed QVERIFY leaves only this helper, not the test that called it. The file is closed on
// return, before anything reads it.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// A file that can't be opened gives an empty array, which fails the comparisons below because they
// expect text.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestViewOptions : public QObject {
  Q_OBJECT

 private slots:
  // A new folder for each row: no settings file is left from the row before, which the test of a
  // missing file depends on.
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { dir_.reset(); }

  void zoomIsReadFromTheViewSection_data();
  void zoomIsReadFromTheViewSection();
  void aMissingFileGives100();
  void writtenZoomReadsBackAndLeavesTheOtherSections_data();
  void writtenZoomReadsBackAndLeavesTheOtherSections();
  void aFileWithoutSectionsGetsSettingBeforeView();
  void aFailedWriteGivesTheReason();

 private:
  QString Path() const { return dir_->filePath(QStringLiteral("SuDoku.ini")); }
  std::unique_ptr<QTemporaryDir> dir_;
};

void TestViewOptions::zoomIsReadFromTheViewSection_data() {
  QTest::addColumn<QByteArray>("view");
  QTest::addColumn<int>("zoom");
  QTest::newRow("kept 150") << QByteArray("[View]\r\nZoom=150\r\n") << 150;
  QTest::newRow("least") << QByteArray("[View]\r\nZoom=50\r\n") << 50;
  QTest::newRow("most") << QByteArray("[View]\r\nZoom=300\r\n") << 300;
  // Only the bounds count, so a value that a zoom step might not reach is kept as it is.
  QTest::newRow("between the steps") << QByteArray("[View]\r\nZoom=120\r\n") << 120;
  QTest::newRow("blanks around") << QByteArray("[View]\r\nZoom= 175 \r\n") << 175;
  // A value out of bounds becomes 100 and isn't moved to the nearest bound: 49 doesn't give 50,
  // nor does 301 give 300.
  QTest::newRow("below the least") << QByteArray("[View]\r\nZoom=49\r\n") << 100;
  QTest::newRow("above the most") << QByteArray("[View]\r\nZoom=301\r\n") << 100;
  QTest::newRow("negative") << QByteArray("[View]\r\nZoom=-150\r\n") << 100;
  QTest::newRow("not a number") << QByteArray("[View]\r\nZoom=big\r\n") << 100;
  // The whole value has to be an integer. The 150 at the front of "150.5" or "150%" isn't taken.
  QTest::newRow("a fraction") << QByteArray("[View]\r\nZoom=150.5\r\n") << 100;
  QTest::newRow("a percent sign") << QByteArray("[View]\r\nZoom=150%\r\n") << 100;
  QTest::newRow("empty") << QByteArray("[View]\r\nZoom=\r\n") << 100;
  QTest::newRow("no key") << QByteArray("[View]\r\n") << 100;
  QTest::newRow("in another section") << QByteArray("[Play]\r\nZoom=150\r\n") << 100;
}

void TestViewOptions::zoomIsReadFromTheViewSection() {
  QFETCH(QByteArray, view);
  QFETCH(int, zoom);
  WriteAll(Path(), kWritten + view);
  QCOMPARE(norvane::ReadZoom(Path()), zoom);
}

void TestViewOptions::aMissingFileGives100() {
  QCOMPARE(norvane::ReadZoom(Path()), 100);
}

void TestViewOptions::writtenZoomReadsBackAndLeavesTheOtherSections_data() {
  QTest::addColumn<int>("zoom");
  // Both bounds, the default and two values between them. The number is also the row's name.
  for (const int zoom : {50, 67, 100, 175, 300}) QTest::addRow("%d", zoom) << zoom;
}

void TestViewOptions::writtenZoomReadsBackAndLeavesTheOtherSections() {
  QFETCH(int, zoom);
  WriteAll(Path(), kWritten);
  // WriteZoom returns the reason for a failure, so an empty result means success.
  QVERIFY(!norvane::WriteZoom(zoom, Path()));
  QCOMPARE(norvane::ReadZoom(Path()), zoom);
  QCOMPARE(ReadAll(Path()), kWritten + "[View]\r\nZoom=" + QByteArray::number(zoom) + "\r\n");
  // A second write changes the value in place.
  QVERIFY(!norvane::WriteZoom(200, Path()));
  QCOMPARE(ReadAll(Path()), kWritten + "[View]\r\nZoom=200\r\n");
}

void TestViewOptions::aFileWithoutSectionsGetsSettingBeforeView() {
  // The folder is still empty here, so the write also has to create the file.
  QVERIFY(!norvane::WriteZoom(150, Path()));
  const QByteArray text = ReadAll(Path());
  const qsizetype setting = text.indexOf("[Setting]");
  // With [Setting] missing, indexOf gives -1, and the next check would pass for a [View] found
  // anywhere.
  QVERIFY(setting >= 0);
  QVERIFY2(text.indexOf("[View]") > setting, text.constData());
  QCOMPARE(norvane::ReadZoom(Path()), 150);
}

void TestViewOptions::aFailedWriteGivesTheReason() {
  // A folder can't be opened as a file for writing, so the write fails without any change of
  // permissions.
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("SuDoku.ini")));  // a folder at the path
  const std::optional<QString> error = norvane::WriteZoom(150, Path());
  QVERIFY(error.has_value());
  QVERIFY(!error->isEmpty());
  // Reading from the same path falls back to 100 as well.
  QCOMPARE(norvane::ReadZoom(Path()), 100);
}

QTEST_MAIN(TestViewOptions)
#include "tst_view_options.moc"
