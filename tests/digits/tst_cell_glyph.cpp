// GlyphFromCell on cells drawn here one by one: what must be judged empty (paper, grid lines
// reaching into the cell, pencilled notes in the corners, noise) and what must give a glyph
// of the digit alone (with notes beside it, faint, under uneven light, touching a grid line),
// which the built-in classifier then reads.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include "vision/cell_glyph.h"
#include "vision/digit_classifier.h"

#include <opencv2/core.hpp>

#include <random>

using norvane::vision::kCellSide;

namespace {

// One cell as a test draws it: paper, grid lines, a digit, notes, light and noise.
struct CellPicture {
  int paper = 235;
  int ink = 20;
  int lineWidth = 2;       // grid lines on all four edges (0: none)
  int lineInside = 0;      // how far the lines' inner edges reach into the cell
  QChar digit{};           // none when null
  int digitHeight = 28;    // pixels
  QPoint digitShift{};     // from the middle
  QString notesTopLeft{};  // small digits in the top left corner
  QString notesBottomRight{};
  double lightSlope = 0;  // brightness gained from left to right, a share of the paper's
  double noise = 0;       // standard deviation of the added noise, in grey levels

  cv::Mat Draw() const;
};

void DrawText(QPainter& painter, const QString& text, int height, QPointF centre) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  QTransform transform;
  transform.translate(centre.x(), centre.y());
  transform.scale(height / box.height(), height / box.height());
  transform.translate(-box.center().x(), -box.center().y());
  painter.fillPath(transform.map(path), painter.pen().color());
}

cv::Mat CellPicture::Draw() const {
  QImage image(kCellSide, kCellSide, QImage::Format_Grayscale8);
  image.fill(QColor(paper, paper, paper));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(ink, ink, ink));
    const QPointF middle(kCellSide / 2.0, kCellSide / 2.0);
    if (!digit.isNull()) DrawText(painter, QString(digit), digitHeight, middle + digitShift);
    if (!notesTopLeft.isEmpty()) DrawText(painter, notesTopLeft, 7, QPointF(10, 7));
    if (!notesBottomRight.isEmpty()) DrawText(painter, notesBottomRight, 7, QPointF(39, 41));
    if (lineWidth > 0) {
      const int w = lineWidth + lineInside;
      for (const QRect& line : {QRect(0, 0, kCellSide, w), QRect(0, kCellSide - w, kCellSide, w),
                                QRect(0, 0, w, kCellSide), QRect(kCellSide - w, 0, w, kCellSide)})
        painter.fillRect(line, QColor(ink, ink, ink));
    }
  }
  cv::Mat cell(kCellSide, kCellSide, CV_8U);
  std::mt19937 random(7);
  std::normal_distribution<double> spread(0, 1);
  for (int y = 0; y < kCellSide; ++y) {
    for (int x = 0; x < kCellSide; ++x) {
      const double light = 1 + lightSlope * (x - kCellSide / 2.0) / kCellSide;
      const double value = image.constScanLine(y)[x] * light + noise * spread(random);
      cell.at<uchar>(y, x) = cv::saturate_cast<uchar>(value);
    }
  }
  return cell;
}

}  // namespace

Q_DECLARE_METATYPE(CellPicture)

class TestCellGlyph : public QObject {
  Q_OBJECT

 private slots:
  void judgedEmpty_data();
  void judgedEmpty();
  void digitRead_data();
  void digitRead();
};

void TestCellGlyph::judgedEmpty_data() {
  QTest::addColumn<CellPicture>("picture");
  QTest::newRow("paper and thin lines") << CellPicture{};
  QTest::newRow("paper, no lines") << CellPicture{.lineWidth = 0};
  QTest::newRow("thick lines reaching 3 px in") << CellPicture{.lineWidth = 3, .lineInside = 3};
  QTest::newRow("grey paper, dark lines 4 px in")
      << CellPicture{.paper = 150, .ink = 10, .lineWidth = 2, .lineInside = 4};
  QTest::newRow("notes in two corners")
      << CellPicture{.notesTopLeft = "123", .notesBottomRight = "89"};
  QTest::newRow("one note") << CellPicture{.notesTopLeft = "5"};
  QTest::newRow("noise") << CellPicture{.noise = 12};
  QTest::newRow("noise and uneven light") << CellPicture{.lightSlope = 0.3, .noise = 8};
  QTest::newRow("a digit too faint to tell from paper")
      << CellPicture{.paper = 200, .ink = 170, .digit = '4'};
}

void TestCellGlyph::judgedEmpty() {
  QFETCH(CellPicture, picture);
  const norvane::vision::CellGlyph glyph = norvane::vision::GlyphFromCell(picture.Draw());
  QVERIFY(glyph.empty);
  QVERIFY(glyph.glyph.empty());
  QVERIFY(glyph.emptiness > 0.5f);
}

void TestCellGlyph::digitRead_data() {
  QTest::addColumn<CellPicture>("picture");
  QTest::addColumn<int>("digit");
  QTest::newRow("plain") << CellPicture{.digit = '5'} << 5;
  QTest::newRow("no grid lines") << CellPicture{.lineWidth = 0, .digit = '3'} << 3;
  QTest::newRow("with notes in the corners")
      << CellPicture{.digit = '7', .digitHeight = 24, .notesTopLeft = "12", .notesBottomRight = "9"}
      << 7;
  QTest::newRow("faint") << CellPicture{.paper = 200, .ink = 130, .digit = '8'} << 8;
  QTest::newRow("uneven light")
      << CellPicture{.paper = 190, .ink = 60, .digit = '2', .lightSlope = 0.5} << 2;
  QTest::newRow("noisy") << CellPicture{.digit = '6', .noise = 10} << 6;
  QTest::newRow("small") << CellPicture{.digit = '1', .digitHeight = 18} << 1;
  QTest::newRow("large, off middle, lines reaching in") << CellPicture{.lineWidth = 3,
                                                                       .lineInside = 2,
                                                                       .digit = '9',
                                                                       .digitHeight = 36,
                                                                       .digitShift = QPoint(3, 2)}
                                                        << 9;
}

void TestCellGlyph::digitRead() {
  QFETCH(CellPicture, picture);
  QFETCH(int, digit);
  const norvane::vision::CellGlyph glyph = norvane::vision::GlyphFromCell(picture.Draw());
  QVERIFY(!glyph.empty);
  QCOMPARE(glyph.glyph.rows, norvane::vision::kGlyphSide);
  QCOMPARE(glyph.glyph.type(), CV_32F);
  // The glyph's box is the digit's: neither the notes nor the lines add to its height.
  const float height = static_cast<float>(picture.digitHeight) / kCellSide;
  QVERIFY2(std::abs(glyph.inkHeight - height) < 3.0f / kCellSide,
           qPrintable(QStringLiteral("ink height %1, digit %2").arg(glyph.inkHeight).arg(height)));
  const norvane::vision::DigitGuess guess = norvane::vision::ClassifyGlyph(glyph.glyph);
  QCOMPARE(guess.digit, digit);
  QVERIFY2(guess.confidence >= 0.9f, qPrintable(QString::number(guess.confidence)));
}

QTEST_MAIN(TestCellGlyph)
#include "tst_cell_glyph.moc"
