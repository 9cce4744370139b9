// The paper commands of the real program on a real X server, driven through its menus with
// xdotool: the solved puzzle exported as a PDF file, a new puzzle exported with its level, the
// print preview, and a booklet of new puzzles made through the booklet dialog. The files are read
// back with the poppler tools.
//
// Set NORVANE_SHOT_DIR to a folder to keep the rendered pages (the puzzle's page, a booklet page,
// the solution page) and photographs of the booklet dialog and the print preview.
#include <QtTest>

#include "common/pdf_reading.h"
#include "ui/x11_driver.h"

using namespace norvane::x11;
using norvane::test::DigitsOf;
using norvane::test::PdfImages;
using norvane::test::PdfLayoutText;
using norvane::test::PdfPageCount;
using norvane::test::PdfPageImage;

namespace {

const QString kPdfDialog = QStringLiteral("Enter the name of the PDF file:");
constexpr int kSolve = 4;

// The items of the SuDoku menu, counted with Down from the top (separators are skipped).
enum MenuItem { kCreateNew = 3, kPrint = 4, kExportPdf = 5, kPrintBooklet = 6 };

}  // namespace

class tst_x11_paper : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void solvedPuzzleExportedAsPdfThroughTheMenu();
  void newPuzzleExportedWithItsLevel();
  void printPreviewOpensFromTheMenu();
  void bookletMadeThroughTheMenuAndItsDialog();

 private:
  // Opens the SuDoku menu with a click on its title in the menu bar (above the toolbar strip)
  // and chooses item with the keys; then, in a submenu, the keys of then.
  void Choose(MenuItem item, QStringList then = {QStringLiteral("Return")}) {
    Click(program_.Client() + QPoint(25, -24));
    QTest::qWait(300);
    QStringList keys;
    for (int i = 0; i < item; ++i) keys << QStringLiteral("Down");
    PressKeys(keys + then);
  }
  bool WaitForFile(const QString& path) {
    return WaitFor([&] { return QFileInfo(path).size() > 0; }, path, error_);
  }

  RunningProgram program_;
  QString error_;
};

void tst_x11_paper::initTestCase() {
  if (!DisplayPresent()) QSKIP("No X display: run under xvfb-run (scripts/test.sh does).");
  if (XdotoolPath().isEmpty()) QSKIP("xdotool is missing (scripts/install-deps.sh installs it).");
  QVERIFY2(program_.Start(error_), qPrintable(error_));
}

void tst_x11_paper::cleanupTestCase() {
  if (QTest::currentTestFailed()) KeepShot(Screen(), QStringLiteral("paper-failed.png"));
  program_.Stop();
}

void tst_x11_paper::solvedPuzzleExportedAsPdfThroughTheMenu() {
  QVERIFY2(program_.TypeGrid(kPuzzle, error_), qPrintable(error_));
  program_.ClickButton(kSolve);
  QVERIFY2(WaitForSolved(program_.Box(), error_), qPrintable(error_));
  Choose(kExportPdf);
  const QString path = program_.FilePath(QStringLiteral("solved"));
  QVERIFY2(AcceptFileDialog(kPdfDialog, path, error_), qPrintable(error_));
  QVERIFY2(WaitForFile(path + ".pdf"), qPrintable(error_));
  QCOMPARE(PdfPageCount(path + ".pdf"), 1);
  QCOMPARE(PdfImages(path + ".pdf"), QStringList());
  const QString text = PdfLayoutText(path + ".pdf");
  QCOMPARE(text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("SuDoku"));
  QCOMPARE(DigitsOf(text), kSolution);
  KeepShot(PdfPageImage(path + ".pdf", 1, 100), QStringLiteral("paper-puzzle-page.png"));
}

// Create New > Level > 4, then Export as PDF: the level label is printed under the title.
void tst_x11_paper::newPuzzleExportedWithItsLevel() {
  Choose(kCreateNew, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
  QVERIFY2(WaitFor([this] { return FilledCells(Screen(), program_.Box()) < 81; },
                   QStringLiteral("the new puzzle"), error_),
           qPrintable(error_));
  Choose(kExportPdf);
  const QString path = program_.FilePath(QStringLiteral("level.pdf"));
  QVERIFY2(AcceptFileDialog(kPdfDialog, path, error_), qPrintable(error_));
  QVERIFY2(WaitForFile(path), qPrintable(error_));
  const QStringList lines = PdfLayoutText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QVERIFY(lines.size() > 2);
  QCOMPARE(lines[0].trimmed(), QStringLiteral("SuDoku"));
  QCOMPARE(lines[1].trimmed(), QStringLiteral("Level : 4"));
  KeepShot(PdfPageImage(path, 1, 100), QStringLiteral("paper-level-page.png"));
}

void tst_x11_paper::printPreviewOpensFromTheMenu() {
  Choose(kPrint);
  QVERIFY2(WaitFor([] { return !VisibleWindowsNamed(QStringLiteral("Print Preview")).isEmpty(); },
                   QStringLiteral("the print preview"), error_),
           qPrintable(error_));
  QTest::qWait(500);
  KeepShot(Screen(), QStringLiteral("paper-print-preview.png"));
  PressKeys({QStringLiteral("Escape")});
  QVERIFY2(WaitFor([] { return VisibleWindowsNamed(QStringLiteral("Print Preview")).isEmpty(); },
                   QStringLiteral("the print preview to close"), error_),
           qPrintable(error_));
}

// Level 3 (two down from level 1), 12 puzzles, 4 a page (as offered), solutions (as offered),
// saved as a PDF file.
void tst_x11_paper::bookletMadeThroughTheMenuAndItsDialog() {
  Choose(kPrintBooklet);
  QVERIFY2(WaitFor([] { return !VisibleWindowsNamed(QStringLiteral("^Print puzzles$")).isEmpty(); },
                   QStringLiteral("the booklet dialog"), error_),
           qPrintable(error_));
  QTest::qWait(300);
  PressKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Tab")});
  TypeText(QStringLiteral("12"));
  QTest::qWait(300);
  KeepShot(Screen(), QStringLiteral("paper-booklet-dialog.png"));
  PressKeys({QStringLiteral("alt+d")});
  const QString path = program_.FilePath(QStringLiteral("booklet.pdf"));
  QVERIFY2(AcceptFileDialog(kPdfDialog, path, error_), qPrintable(error_));
  QVERIFY2(WaitForFile(path), qPrintable(error_));
  QCOMPARE(PdfPageCount(path), 4);
  const QString text = PdfLayoutText(path);
  QVERIFY(text.contains(QStringLiteral("Puzzle 12 - Level 3")));
  QVERIFY(text.contains(QStringLiteral("Solution 12")));
  KeepShot(PdfPageImage(path, 1, 100), QStringLiteral("paper-booklet-page.png"));
  KeepShot(PdfPageImage(path, 4, 100), QStringLiteral("paper-solution-page.png"));
}

NORVANE_X11_TEST_MAIN(tst_x11_paper)
#include "tst_x11_paper.moc"
