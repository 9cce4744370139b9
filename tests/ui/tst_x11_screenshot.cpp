// The real program on a real X server: started in a folder that already has its settings file,
// its window is photographed from the screen and the grid is measured on the photograph.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/x11_driver.h"

namespace {

const QRgb kCell = qRgb(255, 255, 192);  // the default cell colour
const QRgb kBox = qRgb(255, 255, 255);   // the default grid box colour
const QRgb kRoot = qRgb(0, 0, 0);        // Xvfb's bare root window
const int kStarts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};

bool Is(const QImage& image, int x, int y, QRgb colour) {
  return image.valid(x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
}

// The first pixel of the given colour, row by row from the top left; (-1, -1) when none.
QPoint FirstPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Is(image, x, y, colour)) return {x, y};
  return {-1, -1};
}

QImage Screen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

}  // namespace

class tst_x11_screenshot : public QObject {
  Q_OBJECT

 private slots:
  void gridMatchesTheLayout();
};

void tst_x11_screenshot::gridMatchesTheLayout() {
  if (!norvane::x11::DisplayPresent())
    QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString program = folder.filePath("norvane");
  QVERIFY(QFile::copy(NORVANE_APP_PATH, program));
  QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
  QFile settings(folder.filePath("SuDoku.ini"));
  QVERIFY(settings.open(QIODevice::WriteOnly));
  settings.close();

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder.path());
  process.start(program, {});
  QVERIFY(process.waitForStarted());

  QImage shot;
  QPoint yellow(-1, -1);
  for (int tries = 0; tries < 100 && yellow.x() < 0; ++tries) {
    QTest::qWait(100);
    shot = Screen();
    yellow = FirstPixel(shot, kCell);
  }
  process.kill();
  process.waitForFinished();
  QVERIFY2(yellow.x() >= 0, "no cell showed on the screen");

  // From the first cell's inside walk left and up to the grid box, then across it.
  int left = yellow.x();
  while (left > 0 && !Is(shot, left, yellow.y(), kBox)) --left;
  while (left > 0 && Is(shot, left - 1, yellow.y(), kBox)) --left;
  int top = yellow.y();
  while (top > 0 && !Is(shot, yellow.x(), top, kBox)) --top;
  while (top > 0 && Is(shot, yellow.x(), top - 1, kBox)) --top;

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
      QVERIFY2(Is(shot, x + 3, y + 3, kCell), qPrintable(where));
      QVERIFY2(Is(shot, x + 41, y + 41, kCell), qPrintable(where));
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
