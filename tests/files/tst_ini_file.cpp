// The settings file format: reading one value, writing one value in place, and the file test.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/ini_access.h"
#include "files/ini_file.h"

using norvane::IniFile;
using norvane::ReadIniValue;
using norvane::WriteIniValue;

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison that
// fails shows which of the two it met.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The file is closed on return, so its text is complete on disk before the code under test opens
// it by path.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

// Each test keeps its file in a QTemporaryDir of its own, removed when the function returns, so no
// row sees what another row wrote.
class TestIniFile : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void readLengthCutsValue_data();
  void readLengthCutsValue();
  void write_data();
  void write();
  void writeCreatesFile();
  void fileExist();
  void hugeFileIsNotRead();
  void binaryFile();
};

// A row that expects DEF is one where the lookup must fail: DEF stands in none of the texts, so it
// can only come from the default passed by read().
void TestIniFile::read_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("expected");

  QTest::newRow("plain") << QByteArray("[Setting]\nSudBackCol=0\n") << "Setting"
                         << "SudBackCol"
                         << "0";
  QTest::newRow("keys in another case") << QByteArray("[SETTING]\nsudbackcol=123\n") << "Setting"
                                        << "SudBackCol"
                                        << "123";
  // Blanks are dropped in three places: inside the brackets, around the key and around the value.
  QTest::newRow("blanks around names and value")
      << QByteArray("  [ Setting ]  \r\n  SudBackCol  =  42  \r\n") << "Setting"
      << "SudBackCol"
      << "42";
  QTest::newRow("quoted value") << QByteArray("[Setting]\nk=\"a b\"\n") << "Setting"
                                << "k"
                                << "a b";
  // A key that is present with nothing after the equals sign gives the empty string and not the
  // default.
  QTest::newRow("empty value") << QByteArray("[Setting]\nk=\n") << "Setting"
                               << "k"
                               << "";
  QTest::newRow("missing key gives default") << QByteArray("[Setting]\nother=1\n") << "Setting"
                                             << "k"
                                             << "DEF";
  QTest::newRow("key of another section is not taken")
      << QByteArray("[Other]\nk=1\n[Setting]\nj=2\n") << "Setting"
      << "k"
      << "DEF";
  // A key above the first section header belongs to no section, so asking for it under Setting
  // gives the default.
  QTest::newRow("missing section gives default") << QByteArray("k=1\n") << "Setting"
                                                 << "k"
                                                 << "DEF";
  QTest::newRow("first of two keys counts") << QByteArray("[Setting]\nk=1\nK=2\n") << "Setting"
                                            << "k"
                                            << "1";
  // The search ends with the first section of that name: k stands only in the second one and is
  // not found.
  QTest::newRow("first of two sections counts")
      << QByteArray("[Setting]\na=1\n[Setting]\nk=2\n") << "Setting"
      << "k"
      << "DEF";
  // The line is split at its first equals sign; later ones are part of the value.
  QTest::newRow("value holding an equals sign") << QByteArray("[Setting]\nk=a=b\n") << "Setting"
                                                << "k"
                                                << "a=b";
  QTest::newRow("last line without end") << QByteArray("[Setting]\nk=7") << "Setting"
                                         << "k"
                                         << "7";
  QTest::newRow("empty file") << QByteArray() << "Setting"
                              << "k"
                              << "DEF";
}

void TestIniFile::read() {
  QFETCH(QByteArray, text);
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, expected);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  WriteAll(path, text);
  // A size of 255 is far above the length of any value in the rows, so cutting plays no part here.
  QCOMPARE(ReadIniValue(section, key, QStringLiteral("DEF"), 255, path), expected);
}

// The size counts one place for an end mark, as a C buffer does, so at most size - 1 characters
// come back: size 3 turns "100" into "10". Size 1 leaves no room for text, and size 0 must give an
// empty string too.
void TestIniFile::readLengthCutsValue_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("expected");
  QTest::newRow("1 in 3") << "1" << 3 << "1";
  QTest::newRow("10 in 3") << "10" << 3 << "10";
  QTest::newRow("100 in 3 is 10") << "100" << 3 << "10";
  QTest::newRow("size 1 is empty") << "100" << 1 << "";
  QTest::newRow("size 0 is empty") << "100" << 0 << "";
}

void TestIniFile::readLengthCutsValue() {
  QFETCH(QString, value);
  QFETCH(int, size);
  QFETCH(QString, expected);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  WriteAll(path, "[Setting]\nNoAlphaBlending=" + value.toLatin1() + "\n");
  QCOMPARE(ReadIniValue(QStringLiteral("Setting"), QStringLiteral("NoAlphaBlending"),
                        QStringLiteral("0"), size, path),
           expected);
  // The default is cut the same way.
  QCOMPARE(ReadIniValue(QStringLiteral("Setting"), QStringLiteral("None"), value, size, path),
           expected);
}

// Each row writes the value 99 under [Setting] and compares the whole file, so a byte changed
// elsewhere fails the row.
void TestIniFile::write_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QByteArray>("after");

  QTest::newRow("empty file gets section and key")
      << QByteArray() << "SudBackCol" << QByteArray("[Setting]\nSudBackCol=99\n");
  // Section and key are matched without regard to case. What stands up to and including the equals
  // sign is kept, and the rest of the line's text is replaced, so the blank before 5 goes too: "=
  // 5" becomes "=99".
  QTest::newRow("value replaced in place, key keeps its case, rest untouched")
      << QByteArray("; mine\r\n[setting]\r\nSUDBACKCOL = 5\r\nSudFontCol=255\r\n") << "SudBackCol"
      << QByteArray("; mine\r\n[setting]\r\nSUDBACKCOL =99\r\nSudFontCol=255\r\n");
  // The new line goes straight after a=1, before the blank line that separates the sections, and
  // so stays with its own section.
  QTest::newRow("new key after the section's last entry")
      << QByteArray("[Setting]\na=1\n\n[Other]\nb=2\n") << "SudSqrCol"
      << QByteArray("[Setting]\na=1\nSudSqrCol=99\n\n[Other]\nb=2\n");
  // The line end missing after b=2 has to be added first; without it the new header would run on
  // in the same line and become part of b's value.
  QTest::newRow("new section appended after a last line without end")
      << QByteArray("[Other]\nb=2") << "k" << QByteArray("[Other]\nb=2\n[Setting]\nk=99\n");
  // The added line takes the line ending the file already uses; the empty file of the first row
  // gets a plain "\n".
  QTest::newRow("CRLF file stays CRLF")
      << QByteArray("[Setting]\r\na=1\r\n") << "b" << QByteArray("[Setting]\r\na=1\r\nb=99\r\n");
}

void TestIniFile::write() {
  QFETCH(QByteArray, before);
  QFETCH(QString, key);
  QFETCH(QByteArray, after);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  WriteAll(path, before);
  // The writer reports with a string: "1" when the value was stored, "0" when it was not.
  QCOMPARE(WriteIniValue(QStringLiteral("Setting"), key, QStringLiteral("99"), path),
           QStringLiteral("1"));
  QCOMPARE(ReadAll(path), after);
  QCOMPARE(ReadIniValue(QStringLiteral("Setting"), key, QStringLiteral("DEF"), 255, path),
           QStringLiteral("99"));
}

void TestIniFile::writeCreatesFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  const char* keys[] = {"SudBackCol", "SudFontCol", "SudSqrCol", "NoAlphaBlending"};
  const char* values[] = {"16777215", "255", "12648447", "1"};
  // The first call has to create both the file and its section; the other three add their keys at
  // the section's end, which gives the file the order of the array.
  for (int i = 0; i < 4; ++i) {
    WriteIniValue(QStringLiteral("Setting"), QString::fromLatin1(keys[i]),
                  QString::fromLatin1(values[i]), path);
  }
  QCOMPARE(ReadAll(path), QByteArray("[Setting]\nSudBackCol=16777215\nSudFontCol=255\n"
                                     "SudSqrCol=12648447\nNoAlphaBlending=1\n"));
  // Missing parent folders are not created: the write fails and says so with "0".
  QCOMPARE(WriteIniValue(QStringLiteral("Setting"), QStringLiteral("k"), QStringLiteral("1"),
                         dir.filePath(QStringLiteral("no/such/folder/x.ini"))),
           QStringLiteral("0"));
}

void TestIniFile::fileExist() {
  QTemporaryDir dir;
  QVERIFY(!norvane::GetFileExist(QString()));
  QVERIFY(!norvane::GetFileExist(dir.filePath(QStringLiteral("none.ini"))));
  QVERIFY(!norvane::GetFileExist(dir.filePath(QStringLiteral("no/such/folder/none.ini"))));
  QVERIFY(norvane::GetFileExist(dir.path()));  // something is there, though not a file
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  // An empty file counts as existing, since the test is for presence and not for content.
  WriteAll(path, QByteArray());
  QVERIFY(norvane::GetFileExist(path));
}

void TestIniFile::hugeFileIsNotRead() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Setting]\nSudBackCol=0\n");
    // The cast comes before the shift because 3 << 30 is 3221225472, more than a 32-bit int holds.
    // The surrounding block closes the file before it is read by path.
    QVERIFY(f.resize(qint64(3) << 30));  // 3 GiB, sparse
  }
  // The key sits in the first bytes of the file, so getting DEF shows that the file was turned
  // down as a whole and not searched.
  QCOMPARE(ReadIniValue(QStringLiteral("Setting"), QStringLiteral("SudBackCol"),
                        QStringLiteral("DEF"), 255, path),
           QStringLiteral("DEF"));
  QCOMPARE(WriteIniValue(QStringLiteral("Setting"), QStringLiteral("SudBackCol"),
                         QStringLiteral("1"), path),
           QStringLiteral("0"));
  // The refused write must also leave the file at its full length, neither cut nor rewritten.
  QCOMPARE(QFileInfo(path).size(), qint64(3) << 30);
}

void TestIniFile::binaryFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  QByteArray noise;
  // 7919 is odd, so every run of 256 bytes holds each byte value once, NULs and line ends
  // included. Neighbouring bytes differ by 239 modulo 256, which no two neighbours in "[Setting]"
  // do, so the noise cannot hold a header of its own. The largest product, 99999 * 7919, still
  // fits an int.
  for (int i = 0; i < 100000; ++i) noise += char((i * 7919) % 256);
  static const char kTail[] = "\n[Setting]\nSudFontCol=77\n\0\xff\xfe";
  // The length is given because a QByteArray made from the pointer alone would stop at the NUL
  // inside the tail; the 1 taken off is the terminator that sizeof counts.
  noise += QByteArray(kTail, sizeof kTail - 1);  // the NUL and the two bytes after it too
  WriteAll(path, noise);
  QCOMPARE(ReadIniValue(QStringLiteral("Setting"), QStringLiteral("SudFontCol"),
                        QStringLiteral("DEF"), 255, path),
           QStringLiteral("77"));
  // The new value is one character shorter than the old, so the bytes behind it must move up by
  // one without being altered.
  QCOMPARE(WriteIniValue(QStringLiteral("Setting"), QStringLiteral("SudFontCol"),
                         QStringLiteral("5"), path),
           QStringLiteral("1"));
  QByteArray expected = noise;
  // The pattern occurs only in the tail, so this changes one place. The comparison then covers the
  // noise too, and would fail if reading and writing back had passed these bytes through a text
  // conversion that changes invalid ones.
  expected.replace("SudFontCol=77", "SudFontCol=5");
  QCOMPARE(ReadAll(path), expected);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
