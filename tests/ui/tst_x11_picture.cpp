// A picture put on the real clipboard by another program (xclip), pasted into the real program
// on a real X server: the review dialog opens with the grid as read, Enter loads it, and the
// grid shows the puzzle, which Copy puzzle then gives back.
#include <QTemporaryDir>
#include <QtTest>

#include "ui/x11_driver.h"
#include "vision/grid_drawing.h"

using namespace norvane::x11;

namespace {

// Puts the PNG file on the clipboard; xclip stays in the background to serve it.
bool PutPictureOnClipboard(const QString& path) {
  QProcess xclip;
  xclip.start(QStandardPaths::findExecutable("xclip"),
              {"-selection", "clipboard", "-t", "image/png", "-i", path});
  return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

}  // namespace

class tst_x11_picture : public QObject {
  Q_OBJECT

 private slots:
  void pastedPictureLoadsThroughTheReview();
};

void tst_x11_picture::pastedPictureLoadsThroughTheReview() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty() || QStandardPaths::findExecutable("xclip").isEmpty())
    QSKIP("xdotool and xclip are needed");
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString picture = folder.filePath(QStringLiteral("grid.png"));
  QVERIFY(norvane::vision::testing::DrawGrid(kPuzzle.toStdString()).save(picture));

  RunningProgram program;
  QString why;
  QVERIFY2(program.Start(why), qPrintable(why));
  const QPoint box = program.Box();
  Click(CellRect(box, 1).center());
  QVERIFY(PutPictureOnClipboard(picture));
  PressKeys({"ctrl+shift+v"});
  const QString review = QStringLiteral("Puzzle read from");
  QVERIFY2(WaitFor([&] { return !VisibleWindowsNamed(review).isEmpty(); },
                   QStringLiteral("the review dialog"), why),
           qPrintable(why));
  KeepShot(Screen(), QStringLiteral("x11-picture-review.png"));

  PressKeys({"Return"});
  QVERIFY2(WaitFor([&] { return VisibleWindowsNamed(review).isEmpty(); },
                   QStringLiteral("the review dialog to close"), why),
           qPrintable(why));
  QVERIFY2(WaitForFilled(box, 30, why), qPrintable(why));
  QString copied;
  QVERIFY2(CopiedGrid(copied, why), qPrintable(why));
  QCOMPARE(copied, kPuzzle);
}

NORVANE_X11_TEST_MAIN(tst_x11_picture)
#include "tst_x11_picture.moc"
