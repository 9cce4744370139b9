// The real program on a real X server at a device pixel ratio above 1 and at a zoom: the grid's
// lines are drawn at the screen's own resolution, so that across every border line and block
// gap the photograph goes straight from the cell colour to the line colour, with at most one
// device pixel of a blended colour in between (a picture drawn small and scaled up shows wider
// blurred edges, and lines one device pixel wide).
#include <QImage>
#include <QtTest>

#include "ui/x11_driver.h"

using norvane::x11::Is;

namespace {

// The colours as Walk gives them, without the alpha channel.
const QRgb kCell = norvane::x11::kCellColour & 0xffffff;
const QRgb kBox = norvane::x11::kBoxColour & 0xffffff;
const QRgb kLine = qRgb(0, 0, 0) & 0xffffff;

// The pixels from `from`, step by step, n of them.
QList<QRgb> Walk(const QImage& shot, QPoint from, QPoint step, int n) {
  QList<QRgb> pixels;
  for (int i = 0; i < n; ++i) {
    const QPoint at = from + step * i;
    pixels << (shot.valid(at) ? shot.pixel(at) & 0xffffff : 0u);
  }
  return pixels;
}

// What a walk across the grid met: runs of each colour, in order.
struct Runs {
  int cells = 0;         // runs of the cell colour
  int gaps = 0;          // runs of the box colour
  int thinnestLine = 0;  // the narrowest run of the line colour
  int widestBlend = 0;   // the widest run of any other colour
};

Runs Measure(const QList<QRgb>& pixels) {
  Runs runs;
  runs.thinnestLine = INT_MAX;
  for (qsizetype i = 0; i < pixels.size();) {
    qsizetype j = i;
    while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
    const int length = static_cast<int>(j - i);
    if (pixels[i] == kCell) {
      ++runs.cells;
    } else if (pixels[i] == kBox) {
      ++runs.gaps;
    } else if (pixels[i] == kLine) {
      runs.thinnestLine = std::min(runs.thinnestLine, length);
    } else {
      // Blended pixels next to one another make one blur, whatever their shades.
      qsizetype k = i;
      while (k < pixels.size() && pixels[k] != kCell && pixels[k] != kBox && pixels[k] != kLine)
        ++k;
      runs.widestBlend = std::max(runs.widestBlend, static_cast<int>(k - i));
      j = k;
    }
    i = j;
  }
  return runs;
}

// The length of the run of the box colour starting at from, to the right.
int BoxSide(const QImage& shot, QPoint from) {
  int side = 0;
  while (Is(shot, from.x() + side, from.y(), kBox)) ++side;
  return side;
}

}  // namespace

class tst_x11_sharp_grid : public QObject {
  Q_OBJECT

 private slots:
  void linesAreSharp_data();
  void linesAreSharp();
};

void tst_x11_sharp_grid::linesAreSharp_data() {
  QTest::addColumn<QByteArray>("ratio");
  QTest::addColumn<int>("zoom");
  QTest::addColumn<int>("line");  // the thinnest line expected, in device pixels
  QTest::newRow("ratio 2") << QByteArray("2") << 100 << 2;
  QTest::newRow("ratio 2, 75 %") << QByteArray("2") << 75 << 2;
  QTest::newRow("ratio 3") << QByteArray("3") << 100 << 3;
  // Between whole ratios a line one logical pixel wide takes one or two device pixels, but no
  // blend.
  QTest::newRow("ratio 1.25") << QByteArray("1.25") << 100 << 1;
  QTest::newRow("ratio 1.5") << QByteArray("1.5") << 100 << 1;
  QTest::newRow("ratio 1, 200 %") << QByteArray("1") << 200 << 2;
}

void tst_x11_sharp_grid::linesAreSharp() {
  QFETCH(QByteArray, ratio);
  QFETCH(int, zoom);
  QFETCH(int, line);
  if (!norvane::x11::DisplayPresent())
    QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  norvane::x11::RunningProgram program;
  program.SetSettingsText("[Play]\nHighlightSameSymbol=0\nHighlightUnits=0\n[View]\nZoom=" +
                          QByteArray::number(zoom) + "\n");
  // The program takes the ratio from its environment; this test's own screen grabs stay in the
  // screen's pixels.
  qputenv("QT_SCALE_FACTOR", ratio);
  QString why;
  const bool started = program.Start(why);
  qunsetenv("QT_SCALE_FACTOR");
  QVERIFY2(started, qPrintable(why));
  QTest::qWait(300);  // the window's last resize drawn
  const QImage shot = norvane::x11::Screen();
  program.Stop();
  norvane::x11::KeepShot(
      shot, QStringLiteral("sharp-%1-%2.png").arg(QString::fromLatin1(ratio)).arg(zoom));
  const QPoint box = norvane::x11::FindGridBox(shot);
  QVERIFY2(box.x() >= 0, "no grid box on the screen");
  const int side = BoxSide(shot, box + QPoint(0, 4));  // inside the box's top margin
  QVERIFY2(side > 300, qPrintable(QString::number(side)));
  // Across the middle of the grid (row 5, column 5): nine cells, the two block gaps and the
  // box's edges, in both directions.
  const QList<QRgb> across = Walk(shot, box + QPoint(0, side / 2), QPoint(1, 0), side);
  const QList<QRgb> down = Walk(shot, box + QPoint(side / 2, 0), QPoint(0, 1), side);
  for (const QList<QRgb>& pixels : {across, down}) {
    const Runs runs = Measure(pixels);
    QCOMPARE(runs.cells, 9);
    QCOMPARE(runs.gaps, 4);
    QVERIFY2(runs.widestBlend <= 1,
             qPrintable(QStringLiteral("a blur %1 device pixels wide").arg(runs.widestBlend)));
    QVERIFY2(runs.thinnestLine >= line,
             qPrintable(QStringLiteral("a line %1 device pixels wide").arg(runs.thinnestLine)));
  }
}

NORVANE_X11_TEST_MAIN(tst_x11_sharp_grid)
#include "tst_x11_sharp_grid.moc"
