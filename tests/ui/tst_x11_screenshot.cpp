// The real program on a real X server: started in a folder that already has its settings file,
// its window is photographed from the screen and the grid is measured on the photograph.
#include <QImage>
#include <QtTest>

#include "ui/x11_driver.h"

using norvane::x11::Is;

namespace {

const QRgb kCell = norvane::x11::kCellColour;
const QRgb kBox = norvane::x11::kBoxColour;
const QRgb kRoot = qRgb(0, 0, 0);  // Xvfb's bare root window
const int* const kStarts = norvane::x11::kCellStarts;

}  // namespace

class tst_x11_screenshot : public QObject {
  Q_OBJECT

 private slots:
  void gridMatchesTheLayout();
};

void tst_x11_screenshot::gridMatchesTheLayout() {
  if (!norvane::x11::DisplayPresent())
    QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  norvane::x11::RunningProgram program;
  // The highlights off: only the focused cell's frame is drawn over the cells.
  program.SetSettingsText("[Play]\nHighlightSameSymbol=0\nHighlightUnits=0\n");
  QString why;
  QVERIFY2(program.Start(why), qPrintable(why));
  const QImage shot = norvane::x11::Screen();
  program.Stop();
  const QPoint box = norvane::x11::FindGridBox(shot);
  QVERIFY2(box.x() >= 0, "no cell showed on the screen");
  const int left = box.x();
  const int top = box.y();

  // The grid box: 440 x 440, white at its edges and in the gaps between the blocks.
  QVERIFY(Is(shot, left + 439, top + 2, kBox));
  QVERIFY(!Is(shot, left + 440, top + 2, kBox));
  QVERIFY(Is(shot, left + 2, top + 439, kBox));
  QVERIFY(!Is(shot, left + 2, top + 440, kBox));
  for (const int gap : {147, 289})
    for (const int along : {32, 250, 420}) {
      QVERIFY2(Is(shot, left + gap, top + along, kBox), qPrintable(QString::number(gap)));
      QVERIFY2(Is(shot, left + along, top + gap, kBox), qPrintable(QString::number(gap)));
    }

  // 81 cells of 45 x 45 at the specified starts.
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 9; ++column) {
      const int x = left + kStarts[column];
      const int y = top + kStarts[row];
      const QString where = QString("cell %1").arg(row * 9 + column + 1);
      QVERIFY2(Is(shot, x + 22, y + 22, kCell), qPrintable(where));
      // Inside the focus frame of cell 1 (3 pixels wide, inside the border).
      QVERIFY2(Is(shot, x + 5, y + 5, kCell), qPrintable(where));
      QVERIFY2(Is(shot, x + 39, y + 39, kCell), qPrintable(where));
    }

  // Each block's first cell starts right after a white gap; the last cell ends at 427.
  for (const int start : {10, 152, 294}) {
    QVERIFY(Is(shot, left + start - 1, top + 32, kBox));
    QVERIFY(!Is(shot, left + start, top + 32, kBox));
    QVERIFY(Is(shot, left + 32, top + start - 1, kBox));
    QVERIFY(!Is(shot, left + 32, top + start, kBox));
  }
  QVERIFY(!Is(shot, left + 426, top + 32, kBox));
  QVERIFY(Is(shot, left + 427, top + 32, kBox));
  QVERIFY(!Is(shot, left + 32, top + 426, kBox));
  QVERIFY(Is(shot, left + 32, top + 427, kBox));

  // The grid box stands in the middle of a window 622 pixels wide: 91 pixels of window on
  // either side, then the screen's bare root.
  const int middle = top + 220;
  QVERIFY(!Is(shot, left - 91, middle, kRoot));
  QVERIFY(Is(shot, left - 92, middle, kRoot));
  QVERIFY(!Is(shot, left + 440 + 90, middle, kRoot));
  QVERIFY(Is(shot, left + 440 + 91, middle, kRoot));
}

NORVANE_X11_TEST_MAIN(tst_x11_screenshot)
#include "tst_x11_screenshot.moc"
