// The copy-picture button of the real program on a real X server: another program (xclip)
// reads the clipboard while the program keeps serving it, and finds the grid box's picture,
// 435 x 435 pixels, as the screen shows it and without the focused cell's caret.
#include <QBuffer>
#include <QImageReader>
#include <QStandardPaths>
#include <QtTest>

#include "ui/x11_driver.h"

using namespace norvane::x11;

namespace {

constexpr int kCopyButton = 8;

// Runs xclip reading the clipboard as target and returns what it printed; the test waits with
// its own event loop running, as a program owning the clipboard would have to.
QByteArray ReadClipboard(const QString& target) {
  QProcess xclip;
  xclip.start(QStandardPaths::findExecutable("xclip"),
              {"-selection", "clipboard", "-t", target, "-o"});
  if (!QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
    xclip.kill();
    xclip.waitForFinished();
    return {};
  }
  return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

// Puts text on the clipboard; xclip stays in the background to serve it until another program
// takes the clipboard over.
bool PutTextOnClipboard(const QByteArray& text) {
  QProcess xclip;
  xclip.start(QStandardPaths::findExecutable("xclip"), {"-selection", "clipboard", "-i"});
  if (!xclip.waitForStarted()) return false;
  xclip.write(text);
  xclip.closeWriteChannel();
  return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

QImage ClipboardPicture() {
  QBuffer png;
  png.setData(ReadClipboard("image/png"));
  return QImageReader(&png, "png").read();
}

// Pixels that differ between the two images of the same size.
int Differences(const QImage& a, const QImage& b) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) ++different;
  return different;
}

}  // namespace

class tst_x11_clipboard : public QObject {
  Q_OBJECT

 private slots:
  void copyButtonPutsTheGridPictureOnTheClipboard();
};

void tst_x11_clipboard::copyButtonPutsTheGridPictureOnTheClipboard() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty() || QStandardPaths::findExecutable("xclip").isEmpty())
    QSKIP("xdotool and xclip are needed");
  RunningProgram program;
  QString why;
  QVERIFY2(program.Start(why), qPrintable(why));
  const QPoint box = program.Box();

  // The first cell takes the focus and shows its caret on the screen.
  Click(CellRect(box, 1).center());
  QVERIFY(PutTextOnClipboard("former contents"));
  QVERIFY(ReadClipboard("UTF8_STRING") == "former contents");

  Click(ToolButtonCentre(program.Client(), kCopyButton));
  QImage picture;
  QVERIFY2(QTest::qWaitFor([&picture] { return !(picture = ClipboardPicture()).isNull(); }, 10000),
           "no picture on the clipboard after the copy button");
  if (const QString shots = qEnvironmentVariable("NORVANE_SHOT_DIR"); !shots.isEmpty())
    picture.save(QDir(shots).filePath(QStringLiteral("x11-clipboard.png")));

  QCOMPARE(picture.size(), QSize(435, 435));
  for (const int along : {5, 32, 250, 430}) {  // the white gaps between the blocks
    QVERIFY(Is(picture, 147, along, kBoxColour));
    QVERIFY(Is(picture, along, 289, kBoxColour));
  }
  for (int k = 1; k <= 81; ++k) {
    const QRect cell = CellRect({0, 0}, k);
    QVERIFY2(Is(picture, cell.x() + 3, cell.y() + 3, kCellColour), qPrintable(QString::number(k)));
    QVERIFY2(Is(picture, cell.center().x(), cell.center().y(), kCellColour),
             qPrintable(QString::number(k)));
  }
  // No caret: the first cell, which had the focus, is empty in the picture.
  QCOMPARE(DarkPixels(picture, CellRect({0, 0}, 1).adjusted(3, 3, -3, -3)), 0);
  // The picture is the grid box as the screen shows it now (the focus has left the cell).
  const QImage screen = Screen().copy(QRect(box, QSize(435, 435)));
  QVERIFY2(Differences(picture, screen) < 435 * 435 / 100, "the picture differs from the screen");

  // The copy replaced the text: other programs are offered the picture only.
  const QByteArray targets = ReadClipboard("TARGETS");
  QVERIFY2(targets.contains("image/png"), targets.constData());
  QVERIFY2(!targets.contains("UTF8_STRING"), targets.constData());
}

NORVANE_X11_TEST_MAIN(tst_x11_clipboard)
#include "tst_x11_clipboard.moc"
