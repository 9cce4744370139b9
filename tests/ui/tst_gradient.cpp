// The stepped gradient that paints the window and the dialog headers.
#include <QtTest>

#include "graphics/colours.h"
#include "graphics/gradient.h"

using norvane::GradientImage;
using norvane::RGB;

// Each _data slot fills the table for the test of the same name, which then runs once per row.
class TestGradient : public QObject {
  Q_OBJECT

 private slots:
  void emptyRectangles_data();
  void emptyRectangles();
  void pixels_data();
  void pixels();
};

void TestGradient::emptyRectangles_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::newRow("no width") << 0 << 10;
  QTest::newRow("no height") << 10 << 0;
  QTest::newRow("negative") << -3 << 5;
}

void TestGradient::emptyRectangles() {
  QFETCH(int, width);
  QFETCH(int, height);
  // A size of zero or less on either side must give a null image.
  QVERIFY(GradientImage(width, height, RGB(1, 2, 3), RGB(4, 5, 6), 1).isNull());
}

void TestGradient::pixels_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("colour1");
  QTest::addColumn<int>("colour2");
  QTest::addColumn<int>("direction");
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QColor>("expected");

  // Colours travel as signed int here, which also lets a row pass -1.
  const int a = static_cast<int>(RGB(81, 128, 208));
  const int b = static_cast<int>(RGB(197, 221, 250));
  // A single column has no distance to step over, so each colour is halved before adding: red 127
  // + 127 = 254, green 1 + 1 = 2, blue 0 + 0 = 0.
  QTest::newRow("one pixel wide: halves rounded down")
      << 1 << 4 << static_cast<int>(RGB(255, 3, 0)) << static_cast<int>(RGB(255, 3, 1)) << 0
      << QPoint(0, 2) << QColor(254, 2, 0);
  QTest::newRow("vertical top") << 5 << 101 << a << b << 1 << QPoint(3, 0) << QColor(81, 128, 208);
  QTest::newRow("vertical bottom")
      << 5 << 101 << a << b << 1 << QPoint(3, 100) << QColor(197, 221, 250);
  // 101 rows make 100 steps. Red gains 116 * 30 / 100 = 34 and becomes 115; the fraction is
  // dropped.
  QTest::newRow("vertical row 30 truncates")
      << 5 << 101 << a << b << 1 << QPoint(0, 30)
      << QColor(81 + 116 * 30 / 100, 128 + 93 * 30 / 100, 208 + 42 * 30 / 100);
  // Three steps across four pixels: -10 / 3 truncates to -3 and leaves 7, where rounding down
  // would leave 6.
  QTest::newRow("falling channel truncates toward zero")
      << 4 << 1 << static_cast<int>(RGB(10, 0, 0)) << 0 << 0 << QPoint(1, 0) << QColor(7, 0, 0);
  QTest::newRow("horizontal ignores rows") << 3 << 7 << 0 << static_cast<int>(RGB(200, 100, 50))
                                           << 0 << QPoint(1, 6) << QColor(100, 50, 25);
  // The distance is column plus row out of 2 + 2 = 4, so 2 + 1 gives 40 * 3 / 4 = 30.
  QTest::newRow("diagonal down: u + v")
      << 3 << 3 << 0 << static_cast<int>(RGB(40, 0, 0)) << 2 << QPoint(2, 1) << QColor(30, 0, 0);
  // For direction 3 the rows count from the bottom, so column 0 of the last row is distance 0.
  QTest::newRow("diagonal up: bottom left is the start")
      << 3 << 3 << 0 << static_cast<int>(RGB(40, 0, 0)) << 3 << QPoint(0, 2) << QColor(0, 0, 0);
  QTest::newRow("diagonal up: top right is the end")
      << 3 << 3 << 0 << static_cast<int>(RGB(40, 0, 0)) << 3 << QPoint(2, 0) << QColor(40, 0, 0);
  // All bits of -1 are set, so each colour byte reads as 255.
  QTest::newRow("minus one reads as white")
      << 2 << 1 << -1 << -1 << 0 << QPoint(1, 0) << QColor(255, 255, 255);
}

void TestGradient::pixels() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, colour1);
  QFETCH(int, colour2);
  QFETCH(int, direction);
  QFETCH(QPoint, pixel);
  QFETCH(QColor, expected);
  const QImage image = GradientImage(width, height, colour1, colour2, direction);
  // Checked first, so that the pixel read next lies inside the image.
  QCOMPARE(image.size(), QSize(width, height));
  QCOMPARE(image.pixelColor(pixel), expected);
}

QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"
