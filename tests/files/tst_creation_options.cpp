// Where new puzzles come from, and graded hints, kept in the settings file: each in a section
// of its own, read back as written, and the display settings' section left byte for byte.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/creation_options.h"
#include "files/play_options.h"

using norvane::CreationOptions;
using norvane::PuzzleSource;

namespace {

// A settings file as the program writes it, with the Play section after the display settings.
const QByteArray kWritten =
    "[Setting]\r\nSudBackCol=16777215\r\nSudFontCol=255\r\nSudSqrCol=12648447\r\n"
    "NoAlphaBlending=0\r\n[Play]\r\nHighlightSameSymbol=1\r\nHighlightUnits=0\r\n"
    "ShowTime=1\r\nProtectGivens=0\r\n";

// WriteOnly empties a file that is already there, and f closes at the end of the function, so the
// text is on disk before the options code reads it. A failed QVERIFY leaves this helper only; the
// calling test is marked failed but runs on.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of section, its header included, up to the next section.
QByteArray Section(const QByteArray& text, const QByteArray& section) {
  // The name is matched in its exact case. In "[A]\n[B]\n" section A starts at 0 and "\n[" is
  // found at 3, so mid takes 4 characters, "[A]\n": the line end belongs to the section. The last
  // section has no "\n[" after it, and length -1 takes the rest.
  const qsizetype start = text.indexOf("[" + section + "]");
  if (start < 0) return {};
  const qsizetype next = text.indexOf("\n[", start);
  return text.mid(start, next < 0 ? -1 : next + 1 - start);
}

}  // namespace

class TestCreationOptions : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so Path() names a file that does not exist
  // until the test writes it.
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { dir_.reset(); }

  void sourceIsReadAsWritten_data();
  void sourceIsReadAsWritten();
  void choosingTheSourceLeavesTheOtherSectionsAlone();
  void aMissingFileGivesTheCollectionAndIsCreatedOnWrite();
  void gradedHintsAreKeptAmongThePlayOptions();

 private:
  QString Path() const { return dir_->filePath(QStringLiteral("SuDoku.ini")); }
  std::unique_ptr<QTemporaryDir> dir_;
};

// Only the whole word fresh, in either case and with blanks around it, chooses fresh puzzles; an
// empty value, a flag or a longer word falls back to the collection.
void TestCreationOptions::sourceIsReadAsWritten_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("fresh");
  QTest::newRow("fresh") << QByteArray("fresh") << true;
  QTest::newRow("collection") << QByteArray("collection") << false;
  QTest::newRow("capitals") << QByteArray("Fresh") << true;
  QTest::newRow("spaces") << QByteArray("  fresh ") << true;
  QTest::newRow("empty") << QByteArray("") << false;
  QTest::newRow("a flag") << QByteArray("1") << false;
  QTest::newRow("longer word") << QByteArray("freshly") << false;
}

void TestCreationOptions::sourceIsReadAsWritten() {
  QFETCH(QByteArray, value);
  QFETCH(bool, fresh);
  // The value goes in raw, so the row "spaces" puts "Source=  fresh " in the file and the reader
  // has to trim it.
  WriteAll(Path(), kWritten + "[Create]\r\nSource=" + value + "\r\n");
  const PuzzleSource expected = fresh ? PuzzleSource::kFresh : PuzzleSource::kCollection;
  QVERIFY(norvane::ReadCreationOptions(Path()).Source == expected);
}

void TestCreationOptions::choosingTheSourceLeavesTheOtherSectionsAlone() {
  WriteAll(Path(), kWritten);
  // Each round changes the stored value, so the second and third writes must replace an existing
  // line. The last round leaves fresh, which the section check below expects.
  for (const PuzzleSource source :
       {PuzzleSource::kFresh, PuzzleSource::kCollection, PuzzleSource::kFresh}) {
    // A successful write gives a result that tests as false, hence the negation here and in the
    // tests below.
    QVERIFY(!norvane::WriteCreationOptions(CreationOptions{source}, Path()));
    QVERIFY(norvane::ReadCreationOptions(Path()).Source == source);
  }
  const QByteArray text = ReadAll(Path());
  QCOMPARE(Section(text, "Setting"), Section(kWritten, "Setting"));
  QCOMPARE(Section(text, "Play"), Section(kWritten, "Play"));
  QCOMPARE(Section(text, "Create"), QByteArray("[Create]\r\nSource=fresh\r\n"));
  // Three writes must leave one line; kWritten has no "Source=" of its own that could add to the
  // count.
  QCOMPARE(text.count("Source="), 1);
}

void TestCreationOptions::aMissingFileGivesTheCollectionAndIsCreatedOnWrite() {
  QVERIFY(norvane::ReadCreationOptions(Path()).Source == PuzzleSource::kCollection);
  QVERIFY(!norvane::WriteCreationOptions(CreationOptions{PuzzleSource::kFresh}, Path()));
  const QByteArray text = ReadAll(Path());
  // A missing [Create] gives index -1 and fails the second comparison, so this checks that both
  // sections are there as well as their order.
  QVERIFY2(text.indexOf("[Setting]") >= 0 && text.indexOf("[Setting]") < text.indexOf("[Create]"),
           text.constData());
  QVERIFY(norvane::ReadCreationOptions(Path()).Source == PuzzleSource::kFresh);
}

void TestCreationOptions::gradedHintsAreKeptAmongThePlayOptions() {
  WriteAll(Path(), kWritten);
  QVERIFY(!norvane::ReadPlayOptions(Path()).GradedHints);  // off unless chosen
  // Starting from the options just read keeps the other flags as the file has them, so the write
  // changes GradedHints alone.
  norvane::PlayOptions options = norvane::ReadPlayOptions(Path());
  options.GradedHints = true;
  QVERIFY(!norvane::WritePlayOptions(options, Path()));
  const norvane::PlayOptions back = norvane::ReadPlayOptions(Path());
  QVERIFY(back.GradedHints);
  // kWritten holds 1, 0, 1, 0 for these flags; with mixed values, neither all-off nor all-on flags
  // could pass.
  QVERIFY(back.HighlightSameSymbol && !back.HighlightUnits && back.ShowTime && !back.ProtectGivens);
  const QByteArray text = ReadAll(Path());
  QCOMPARE(Section(text, "Setting"), Section(kWritten, "Setting"));
  QVERIFY(Section(text, "Play").contains("GradedHints=1\r\n"));
}

QTEST_MAIN(TestCreationOptions)
#include "tst_creation_options.moc"
