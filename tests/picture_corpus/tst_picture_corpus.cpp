// The picture reader on the corpus the project makes itself (tools/picture_corpus): a fixed set
// of each kind of picture, each read to its exact puzzle; and pictures without a 9 x 9 grid (a
// page of text, 4 x 4 and 6 x 6 grids) refused; and the corpus itself makes the same picture
// from the same seed. A picture read wrong is saved under
// /tmp/norvane-picture-failures for a look. The sanitizer build reads a sample.
#include <QDir>
#include <QtTest>

#include "corpus.h"
#include "solver/sample.h"
#include "vision/picture_reader.h"

using namespace norvane::corpus;
using norvane::vision::ReadOutcome;

Q_DECLARE_METATYPE(norvane::corpus::Kind)
Q_DECLARE_METATYPE(norvane::corpus::Refused)

namespace {

// How many pictures of each kind the test reads, seeds 0 on.
struct KindCount {
  Kind kind;
  int count;
};
constexpr KindCount kFixedSet[] = {{Kind::Own, 8},
                                   {Kind::Screenshot, 16},
                                   {Kind::Scan, 6},
                                   {Kind::Photo, 8},
                                   {Kind::Photo12mp, 1}};

const QString kFailureFolder = QStringLiteral("/tmp/norvane-picture-failures");

// Reads the picture as a program opening its file would: JPEG from its bytes.
ReadOutcome Read(const CorpusPicture& picture) {
  return picture.jpeg.isEmpty() ? norvane::vision::ReadPicture(picture.image)
                                : norvane::vision::ReadPictureBytes(picture.jpeg);
}

QString Saved(const CorpusPicture& picture) {
  QDir().mkpath(kFailureFolder);
  return SavePicture(picture, kFailureFolder);
}

// The cells where read differs from expected, as "r3c7 5->6".
QString Differences(const std::string& expected, const std::string& read) {
  QStringList cells;
  for (std::size_t k = 0; k < expected.size() && k < read.size(); ++k)
    if (expected[k] != read[k])
      cells << QStringLiteral("r%1c%2 %3->%4")
                   .arg(k / 9 + 1)
                   .arg(k % 9 + 1)
                   .arg(QChar(expected[k]))
                   .arg(QChar(read[k]));
  return cells.join(QStringLiteral(", "));
}

// What the reader says of a page of text without a grid.
const QString& NoGridError() {
  static const QString error = Read(MakeRefusedPicture(Refused::TextPage, 0)).error;
  return error;
}

}  // namespace

class tst_picture_corpus : public QObject {
  Q_OBJECT

 private slots:
  void readsTheExactPuzzle_data();
  void readsTheExactPuzzle();
  void refusesPicturesWithoutANineByNineGrid_data();
  void refusesPicturesWithoutANineByNineGrid();
  void aSeedMakesTheSamePicture_data();
  void aSeedMakesTheSamePicture();
};

void tst_picture_corpus::readsTheExactPuzzle_data() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("seed");
  for (const KindCount& set : kFixedSet)
    for (int seed = 0; seed < set.count; ++seed)
      if (seed % static_cast<int>(norvane::testing::kSampleStride) == 0)
        QTest::addRow("%s-%d", qPrintable(KindName(set.kind)), seed) << set.kind << seed;
}

void tst_picture_corpus::readsTheExactPuzzle() {
  QFETCH(Kind, kind);
  QFETCH(int, seed);
  const CorpusPicture picture = MakePicture(kind, seed);
  QVERIFY2(!picture.image.isNull(), "the corpus could not make the picture");
  QCOMPARE(picture.puzzle.size(), std::size_t{81});
  const ReadOutcome outcome = Read(picture);
  if (!outcome.ok)
    QFAIL(qPrintable(QStringLiteral("not read (%1): %2 [%3]")
                         .arg(outcome.error, Saved(picture), picture.description)));
  const std::string read = outcome.reading.Puzzle();
  if (read != picture.puzzle)
    QFAIL(qPrintable(
        QStringLiteral("read wrong: %1\n  %2 [%3]")
            .arg(Differences(picture.puzzle, read), Saved(picture), picture.description)));
}

void tst_picture_corpus::refusesPicturesWithoutANineByNineGrid_data() {
  QTest::addColumn<Refused>("what");
  QTest::addColumn<int>("seed");
  for (int seed = 0; seed < 2; ++seed) {
    QTest::addRow("text page %d", seed) << Refused::TextPage << seed;
    QTest::addRow("4x4 grid %d", seed) << Refused::FourByFour << seed;
    QTest::addRow("6x6 grid %d", seed) << Refused::SixBySix << seed;
  }
}

// A page without a grid is refused; a grid of another size is refused too, and not for want of
// a grid: the reader says something else than for the page of text.
void tst_picture_corpus::refusesPicturesWithoutANineByNineGrid() {
  QFETCH(Refused, what);
  QFETCH(int, seed);
  const CorpusPicture picture = MakeRefusedPicture(what, seed);
  const ReadOutcome outcome = Read(picture);
  if (outcome.ok)
    QFAIL(qPrintable(QStringLiteral("read as %1: %2 [%3]")
                         .arg(QString::fromStdString(outcome.reading.Puzzle()), Saved(picture),
                              picture.description)));
  QVERIFY(!outcome.error.isEmpty());
  if (what == Refused::TextPage) return;
  if (outcome.error == NoGridError())
    QFAIL(qPrintable(QStringLiteral("the same words as for no grid: %1 (%2)")
                         .arg(outcome.error, Saved(picture))));
}

void tst_picture_corpus::aSeedMakesTheSamePicture_data() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("seed");
  // The own pictures: the grid box copied, and a PDF page rendered.
  QTest::newRow("own clipboard") << Kind::Own << 4;
  QTest::newRow("own page") << Kind::Own << 5;
  QTest::newRow("screenshot") << Kind::Screenshot << 3;
  QTest::newRow("photo") << Kind::Photo << 1;
}

// A failure seen once can be seen again: the same seed gives the same pixels and puzzle, and
// another seed something else.
void tst_picture_corpus::aSeedMakesTheSamePicture() {
  QFETCH(Kind, kind);
  QFETCH(int, seed);
  const CorpusPicture first = MakePicture(kind, seed);
  const CorpusPicture again = MakePicture(kind, seed);
  const CorpusPicture next = MakePicture(kind, seed + 4);
  QVERIFY(!first.image.isNull());
  QCOMPARE(again.puzzle, first.puzzle);
  QCOMPARE(again.description, first.description);
  QVERIFY(again.image == first.image);
  QCOMPARE(again.jpeg, first.jpeg);
  QVERIFY(next.puzzle != first.puzzle);
}

QTEST_MAIN(tst_picture_corpus)
#include "tst_picture_corpus.moc"
