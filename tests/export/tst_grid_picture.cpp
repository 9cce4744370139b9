// The grid picture: a widget's rectangle rendered at its logical size, without the caret of a
// focused cell, and put on the clipboard. Also run with QT_SCALE_FACTOR=2 (a second ctest
// entry), where the window's device pixel ratio is 2 and the pictures must not change.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QStyleHints>
#include <QtTest>

#include "export/clipboard_copy.h"
#include "export/grid_picture.h"

using namespace norvane;

namespace {

const QColor kBox(200, 220, 255);    // the box's background
const QColor kBlock(255, 255, 192);  // a child painted in the cell colour
const QColor kOutside(Qt::white);    // what CaptureArea gives outside the widget

QWidget* ColouredChild(QWidget* parent, const QColor& colour, const QRect& geometry) {
  auto* child = new QWidget(parent);
  QPalette palette = child->palette();
  palette.setColor(QPalette::Window, colour);
  child->setPalette(palette);
  child->setAutoFillBackground(true);
  child->setGeometry(geometry);
  return child;
}

QLineEdit* PlainEdit(QWidget* parent, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  edit->setPalette(palette);
  edit->setGeometry(geometry);
  return edit;
}

int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

// A window holding a box (100 x 80) with a 20 x 20 block at (10, 10) and an empty one-line
// edit (a "cell") at (40, 10, 40 x 30); a second edit outside the box can take the focus.
struct Window {
  QWidget window;
  QWidget* box = ColouredChild(&window, kBox, {10, 10, 100, 80});
  QWidget* block = ColouredChild(box, kBlock, {10, 10, 20, 20});
  QLineEdit* cell = PlainEdit(box, {40, 10, 40, 30});
  QLineEdit* sink = PlainEdit(&window, {10, 100, 40, 20});

  Window() { window.resize(140, 140); }
  bool ShowActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
};

}  // namespace

class tst_grid_picture : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void captureAreaCopiesTheRectangleAtLogicalSize_data();
  void captureAreaCopiesTheRectangleAtLogicalSize();
  void captureAreaRefusesNothingToCapture();
  void gridPictureLeavesNoCaret();
  void copyReplacesTheClipboard();
};

void tst_grid_picture::initTestCase() {
  // A caret that does not blink: the one in a focused cell is always drawn.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
    Window probe;
    QVERIFY(probe.ShowActive());
    QCOMPARE(probe.window.devicePixelRatio(), 2.0);  // the high-density run is really one
  }
}

void tst_grid_picture::captureAreaCopiesTheRectangleAtLogicalSize_data() {
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QList<QPoint>>("blockAt");
  QTest::addColumn<QList<QPoint>>("boxAt");
  QTest::addColumn<QList<QPoint>>("outsideAt");
  QTest::newRow("whole box") << QRect(0, 0, 100, 80) << QList<QPoint>{{10, 10}, {29, 29}}
                             << QList<QPoint>{{0, 0}, {9, 9}, {30, 30}, {99, 79}}
                             << QList<QPoint>{};
  QTest::newRow("inner rectangle") << QRect(5, 5, 50, 40) << QList<QPoint>{{5, 5}, {24, 24}}
                                   << QList<QPoint>{{4, 4}, {25, 25}, {4, 39}} << QList<QPoint>{};
  QTest::newRow("past the box's corner")
      << QRect(90, 70, 20, 20) << QList<QPoint>{} << QList<QPoint>{{0, 0}, {9, 9}}
      << QList<QPoint>{{10, 10}, {19, 19}, {10, 0}};
  QTest::newRow("before the box's corner")
      << QRect(-5, -5, 20, 20) << QList<QPoint>{{15, 15}, {19, 19}}
      << QList<QPoint>{{5, 5}, {14, 14}, {5, 19}} << QList<QPoint>{{0, 0}, {4, 19}, {19, 4}};
}

void tst_grid_picture::captureAreaCopiesTheRectangleAtLogicalSize() {
  QFETCH(QRect, area);
  QFETCH(QList<QPoint>, blockAt);
  QFETCH(QList<QPoint>, boxAt);
  QFETCH(QList<QPoint>, outsideAt);
  Window w;
  QVERIFY(w.ShowActive());
  const QImage image = CaptureArea(w.box, area.x(), area.y(), area.width(), area.height());
  QCOMPARE(image.size(), area.size());
  QCOMPARE(image.devicePixelRatio(), 1.0);
  auto at = [&image](QPoint p) { return QColor(image.pixel(p)); };
  for (const QPoint& p : blockAt) QCOMPARE(at(p), kBlock);
  for (const QPoint& p : boxAt) QCOMPARE(at(p), kBox);
  for (const QPoint& p : outsideAt) QCOMPARE(at(p), kOutside);
}

void tst_grid_picture::captureAreaRefusesNothingToCapture() {
  Window w;
  QVERIFY(CaptureArea(nullptr, 0, 0, 10, 10).isNull());
  QVERIFY(CaptureArea(w.box, 0, 0, 0, 10).isNull());
  QVERIFY(CaptureArea(w.box, 0, 0, 10, -1).isNull());
}

void tst_grid_picture::gridPictureLeavesNoCaret() {
  Window w;
  QVERIFY(w.ShowActive());
  w.cell->setFocus();
  QVERIFY(w.cell->hasFocus());
  const QRect cellArea = w.cell->geometry();
  // The fixture shows the fault: a plain capture has the focused cell's caret in it.
  QVERIFY(DarkPixels(CaptureArea(w.box, 0, 0, 100, 80), cellArea) > 0);

  const QImage picture = GridPicture(w.box, w.sink);
  QCOMPARE(picture.size(), QSize(95, 75));  // the box less 5 pixels each way
  QCOMPARE(picture.devicePixelRatio(), 1.0);
  QVERIFY(w.sink->hasFocus());
  QCOMPARE(DarkPixels(picture, cellArea), 0);
  QCOMPARE(QColor(picture.pixel(cellArea.center())), QColor(Qt::white));
  QCOMPARE(QColor(picture.pixel(15, 15)), kBlock);
}

void tst_grid_picture::copyReplacesTheClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("former contents"));
  QImage first(435, 435, QImage::Format_RGB32);
  first.fill(kBlock);
  CopyImageToClipboard(first);
  QVERIFY(!clipboard->mimeData()->hasText());
  QVERIFY(clipboard->mimeData()->hasImage());
  QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), first);

  QImage second(20, 10, QImage::Format_RGB32);
  second.fill(kBox);
  CopyImageToClipboard(second);
  QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), second);
}

QTEST_MAIN(tst_grid_picture)
#include "tst_grid_picture.moc"
