// Whole readings: the exact puzzle from drawn grids, whichever way up and at whatever angle the
// grid is seen, with notes in the empty cells left out.

#include <QtTest>

#include "vision/grid_drawing.h"
#include "vision/picture_reader.h"

using namespace norvane::vision;
using namespace norvane::vision::testing;

namespace {

const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// Every digit, 6 and 9 among them, in every row.
const std::string kAllDigits =
    "123000789000456000789000123230000891000567000891000234345000912000678000912000345";

// The picture with its white paper made transparent: black on nothing, as some screenshots are.
QImage Transparent(const QImage& picture) {
  // ARGB32 stores each pixel as one 32-bit QRgb, which the cast below relies on.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Darkness becomes opacity: white (255) gets alpha 0, black gets 255 and a grey of 200 gets
      // 55. Every pixel's colour is black, so a reader that ignored alpha would see a solid black
      // picture.
      line[x] = qRgba(0, 0, 0, 255 - qGray(line[x]));
    }
  }
  return image;
}

}  // namespace

// readsExactly() runs once for each row of readsExactly_data() and wants the whole puzzle right,
// not most of its cells.
class PictureReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsExactly_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("quarterTurns");
    const QSize page(900, 900);
    for (const std::string& puzzle : {kPuzzle, kAllDigits}) {
      const QImage flat = DrawGrid(puzzle);
      const QString expected = QString::fromStdString(puzzle);
      const char* name = puzzle == kPuzzle ? "puzzle" : "all digits";
      QTest::addRow("%s, flat", name) << flat << expected << 0;
      for (int turns : {1, 2, 3}) {
        QTest::addRow("%s, turned %d quarters", name, turns)
            << OnPage(flat, page, TurnedOnPage(flat, page, 90.0 * turns)) << expected
            << (4 - turns) % 4;
      }
      // These tilts all stay below 45 degrees, so the nearest upright position is the true one and
      // no quarter turn is expected.
      for (double degrees : {-40.0, -8.0, 3.0, 25.0}) {
        QTest::addRow("%s, tilted %g degrees", name, degrees)
            << OnPage(flat, page, TurnedOnPage(flat, page, degrees)) << expected << 0;
      }
      QPolygonF corners;
      corners << QPointF(150, 80) << QPointF(780, 140) << QPointF(860, 820) << QPointF(60, 700);
      QTest::addRow("%s, seen at an angle", name)
          << OnPage(flat, page, SeenAtAnAngle(flat, corners)) << expected << 0;
    }
    GridStyle notes;
    notes.notes = true;
    QTest::newRow("notes in the empty cells")
        << DrawGrid(kPuzzle, notes) << QString::fromStdString(kPuzzle) << 0;
    QTest::newRow("transparent paper") << Transparent(DrawGrid(kPuzzle))
                                       << QString::fromStdString(kPuzzle) << 0;
    // Qt substitutes another font when a family is not installed, so what these rows cover depends
    // on the machine's fonts.
    for (const char* family : {"Liberation Serif", "Nimbus Sans", "FreeMono", "TeX Gyre Bonum"}) {
      GridStyle style;
      style.family = QString::fromLatin1(family);
      QTest::addRow("%s", family) << DrawGrid(kAllDigits, style)
                                  << QString::fromStdString(kAllDigits) << 0;
    }
  }

  void readsExactly() {
    QFETCH(QImage, picture);
    QFETCH(QString, puzzle);
    QFETCH(int, quarterTurns);
    const ReadOutcome outcome = ReadPicture(picture);
    // Comes first so that a refused picture shows the reader's own message instead of a mismatch
    // in an empty puzzle.
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(QString::fromStdString(outcome.reading.Puzzle()), puzzle);
    QCOMPARE(outcome.reading.quarterTurns, quarterTurns);
    // The grid picture has one fixed size, 9 cells of 48 pixels, whatever the size or angle of the
    // source.
    QCOMPARE(outcome.reading.grid.size(), QSize(432, 432));
  }

  // A clean drawing leaves no cell in doubt; a cell made unreadable is the least certain.
  void certainty() {
    const ReadOutcome clean = ReadPicture(DrawGrid(kPuzzle));
    QVERIFY(clean.ok);
    QCOMPARE(clean.reading.UncertainCells(), std::vector<int>{});
    QImage smudged = DrawGrid(kPuzzle);
    {
      QPainter painter(&smudged);
      // Cells are 50 pixels wide and the frame starts at 45, so row 4, column 4 (from 0) starts at
      // 245. The grey block is centred in it: 12 + 26 + 12 = 50 across and 10 + 30 + 10 = 50 down.
      painter.fillRect(QRectF(45 + 4 * 50 + 12, 45 + 4 * 50 + 10, 26, 30), QColor(60, 60, 60));
    }
    const ReadOutcome reading = ReadPicture(smudged);
    QVERIFY2(reading.ok, qPrintable(reading.error));
    // Cells are numbered row by row from 0, so the smudged one is 4 * 9 + 4 = 40. It must head
    // both lists, the least certain cell coming first.
    QCOMPARE(reading.reading.CellsByCertainty().front(), 40);
    QCOMPARE(reading.reading.UncertainCells().front(), 40);
  }
};

QTEST_MAIN(PictureReaderTest)
#include "tst_picture_reader.moc"
