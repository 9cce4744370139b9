// The grid search: which frames are taken for a 9 x 9 grid, whatever the angle they are seen at,
// and which are refused.

#include <QtTest>

#include "vision/grid_drawing.h"
#include "vision/grid_finder.h"

#include <opencv2/core.hpp>

using namespace norvane::vision;
using namespace norvane::vision::testing;

// Lets the enum travel as a QVariant through the "result" data column and QFETCH. The macro
// specialises a template of Qt's, so it has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(GridSearch::Result)

namespace {

// One character per cell, row by row, with 0 for an empty cell: 81 characters here, and 36 and 16
// for the two smaller grids below.
const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string kSixBySix = "120000003400000560000100000020340000";
const std::string kFourByFour = "1000020000300004";

cv::Mat Gray(const QImage& image) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  cv::Mat mat(gray.height(), gray.width(), CV_8U);
  // Rows are copied one at a time because QImage pads each scan line to a multiple of 4 bytes
  // while this matrix has no padding. A picture 450 pixels wide has lines of 452 bytes, so copying
  // it as one block would slant the grid.
  for (int y = 0; y < gray.height(); ++y) {
    std::copy_n(gray.constScanLine(y), gray.width(), mat.ptr<uchar>(y));
  }
  return mat;
}

QImage TextPage() {
  QImage page(900, 1200, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(18);
  painter.setFont(font);
  // Baselines run from 60 to 60 + 44 * 24 = 1116, so all 45 lines fit on the page. Their even
  // spacing makes them a fair trap for a search that looks for regular lines.
  for (int line = 0; line < 45; ++line) {
    painter.drawText(
        60, 60 + line * 24,
        QStringLiteral("Line %1 of a page of text that holds no grid at all, 1 2 3 4").arg(line));
  }
  return page;
}

// A page with the 9 x 9 grid and, larger beside it, a 6 x 6 one.
QImage TwoGrids() {
  QImage page(1500, 900, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.drawImage(20, 150, DrawGrid(kPuzzle, {9, 500}));
  // The 6 x 6 grid is the larger one on purpose: a search that settled for the biggest square
  // would answer NotNineByNine here.
  painter.drawImage(650, 20, DrawGrid(kSixBySix, {6, 700}));
  return page;
}

}  // namespace

// QtTest pairs the slots by name: finds() runs once for each row that finds_data() adds.
// cornersOfAFlatGrid() has no data slot and runs once.
class GridFinderTest : public QObject {
  Q_OBJECT

 private slots:
  void finds_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<GridSearch::Result>("result");
    const QImage flat = DrawGrid(kPuzzle);
    const QSize page(900, 900);
    QTest::newRow("flat") << flat << GridSearch::Result::Found;
    QTest::newRow("small, 120 pixels") << DrawGrid(kPuzzle, {9, 120}) << GridSearch::Result::Found;
    QTest::newRow("large, 1400 pixels")
        << DrawGrid(kPuzzle, {9, 1400}) << GridSearch::Result::Found;
    for (double degrees : {-12.0, 5.0, 30.0, 45.0, 90.0, 180.0, 250.0}) {
      QTest::addRow("turned %g degrees", degrees)
          << OnPage(flat, page, TurnedOnPage(flat, page, degrees)) << GridSearch::Result::Found;
    }
    QPolygonF corners;
    // The corners go round clockwise from the top left one. No two sides are parallel, so turning
    // alone cannot straighten this grid.
    corners << QPointF(150, 80) << QPointF(780, 140) << QPointF(860, 820) << QPointF(60, 700);
    QTest::newRow("seen at an angle")
        << OnPage(flat, page, SeenAtAnAngle(flat, corners)) << GridSearch::Result::Found;
    GridStyle notes;
    notes.notes = true;
    QTest::newRow("with notes") << DrawGrid(kPuzzle, notes) << GridSearch::Result::Found;
    QTest::newRow("9 x 9 beside a larger 6 x 6") << TwoGrids() << GridSearch::Result::Found;
    // A grid of the wrong size must be told apart from no grid at all, which the blank and text
    // rows below expect.
    QTest::newRow("6 x 6") << DrawGrid(kSixBySix, {6, 450}) << GridSearch::Result::NotNineByNine;
    QTest::newRow("4 x 4") << DrawGrid(kFourByFour, {4, 450}) << GridSearch::Result::NotNineByNine;
    QImage blank(800, 600, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QTest::newRow("blank") << blank << GridSearch::Result::NoGrid;
    QTest::newRow("text only") << TextPage() << GridSearch::Result::NoGrid;
  }

  void finds() {
    QFETCH(QImage, picture);
    QFETCH(GridSearch::Result, result);
    const GridSearch search = FindGrid(Gray(picture));
    // QCOMPARE leaves the slot when it fails, so the straightened picture is looked at only after
    // the result is known to match.
    QCOMPARE(search.result, result);
    if (result == GridSearch::Result::Found) {
      QCOMPARE(search.straight.rows, kStraightSide);
      QCOMPARE(search.straight.cols, kStraightSide);
      // Nine cells in a row are bounded by ten lines, both outer edges included.
      QCOMPARE(EvenLinesAcross(search.straight), 10);
    }
  }

  // The corners found are those of the frame's outer edge, within a few pixels.
  void cornersOfAFlatGrid() {
    const QImage flat = DrawGrid(kPuzzle);  // the frame from 45 to 495, 3 pixels wide
    const GridSearch search = FindGrid(Gray(flat));
    QCOMPARE(search.result, GridSearch::Result::Found);
    // The frame's middle line runs from 45 to 495 and half its 3 pixel width lies outside: 45 -
    // 1.5 = 43.5 and 495 + 1.5 = 496.5. The order is checked too: top left, top right, bottom
    // right, bottom left.
    const cv::Point2f expected[4] = {{43.5, 43.5}, {496.5, 43.5}, {496.5, 496.5}, {43.5, 496.5}};
    for (int i = 0; i < 4; ++i) {
      QVERIFY2(std::abs(search.corners[i].x - expected[i].x) <= 3 &&
                   std::abs(search.corners[i].y - expected[i].y) <= 3,
               qPrintable(QStringLiteral("corner %1 at %2, %3")
                              .arg(i)
                              .arg(search.corners[i].x)
                              .arg(search.corners[i].y)));
    }
  }
};

QTEST_MAIN(GridFinderTest)
#include "tst_grid_finder.moc"
