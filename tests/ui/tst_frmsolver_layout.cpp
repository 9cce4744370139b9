// The main window's layout in pixels, its colours as painted, and Reset_Colors.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "graphics/colours.h"
#include "graphics/gradient.h"
#include "ui/controls/toolbar.h"
#include "ui/main/cell_edit.h"
#include "ui/main/frmsolver.h"
#include "ui/program_parts.h"
#include "ui/windows_left.h"

using norvane::CellEdit;
using norvane::Engine;
using norvane::frmSOLVER;
using norvane::RGB;
using norvane::Settings;

namespace {

// Left edges of the columns and, the grid being square, top edges of the rows. Cells are 45 wide
// but start 44 apart, so neighbours share one border pixel: the first covers 10 to 54 and the
// second starts at 54. Between blocks the step is 54, which leaves pixels 143 to 151 free after
// the third cell.
const int kColumnStarts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};

}  // namespace

class TestLayout : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase();
  void init();
  void cleanup();

  void startState();
  void cellPositions();
  void stripsAndGridBox_data();
  void stripsAndGridBox();
  void minimumSize();
  void paintedColours();
  void gridBoxColourFromSettings();
  void resetColors_data();
  void resetColors();

 private:
  // Not a slot, so Qt Test does not run it as a test. The wait inside it can only leave Show
  // itself: a failure there is recorded, but the calling test goes on.
  void Show(const Settings& settings = {});
  // Declared before window_, so that members destroyed in reverse order take the window down
  // first.
  std::unique_ptr<norvane::test::ProgramParts> parts_;
  std::unique_ptr<frmSOLVER> window_;
};

// Runs before each test function and each data row, so no row sees colours or symbols left by
// another.
void TestLayout::init() {
  parts_ = std::make_unique<norvane::test::ProgramParts>();
}

void TestLayout::cleanup() {
  // The window is made from the parts and has to go before them.
  window_.reset();
  parts_.reset();
}

void TestLayout::Show(const Settings& settings) {
  window_ = parts_->MakeWindow(settings);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestLayout::startState() {
  Show();
  QCOMPARE(window_->windowTitle(), QStringLiteral("Norvane"));
  QCOMPARE(window_->LevLabel()->text(), QStringLiteral("Level : "));
  // Cell 0 exists but stays hidden; the grid uses indexes 1 to 81.
  QVERIFY(!window_->txtCELL(0)->isVisible());
  for (int k = 1; k <= 81; ++k) {
    QVERIFY(window_->txtCELL(k)->isVisible());
    QVERIFY(window_->txtCELL(k)->text().isEmpty());
    QCOMPARE(window_->txtCELL(k)->maxLength(), 1);
  }
  QVERIFY(!window_->Prog1()->isVisible());
  QVERIFY(!window_->lbprog()->isVisible());
  QCOMPARE(window_->Prog1()->geometry(), QRect(5, 3, 126, 16));
  QCOMPARE(window_->lbprog()->pos(), QPoint(139, 5));
  // Five pixels square at -100, the box lies wholly outside the visible area without being hidden.
  QCOMPARE(window_->Text1()->geometry(), QRect(-100, -100, 5, 5));
  QCOMPARE(window_->Client()->width(), frmSOLVER::kClientWidth);
  QVERIFY(window_->Client()->height() >= frmSOLVER::kClientHeight);
  QVERIFY(parts_->engine.GuessingAllowed());
}

void TestLayout::cellPositions() {
  Show();
  for (int k = 1; k <= 81; ++k) {
    const CellEdit* cell = window_->txtCELL(k);
    QCOMPARE(cell->parentWidget(), window_->P1());
    // The remainder picks the column and the quotient the row. For k = 40, 39 % 9 = 3 gives x =
    // 152 and 39 / 9 = 4 gives y = 196.
    const QRect expected(kColumnStarts[(k - 1) % 9], kColumnStarts[(k - 1) / 9], 45, 45);
    QCOMPARE(cell->geometry(), expected);
  }
  // QFontInfo reports the font really used after matching, not the one asked for, hence the two
  // accepted families.
  const QFontInfo font(window_->txtCELL(40)->font());
  QVERIFY2(font.family() == QStringLiteral("Arial") ||
               font.family() == QStringLiteral("Liberation Sans"),
           qPrintable(font.family()));
  QCOMPARE(font.pixelSize(), 35);
  QVERIFY(!font.bold());
  QCOMPARE(window_->txtCELL(40)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

void TestLayout::stripsAndGridBox_data() {
  QTest::addColumn<QSize>("size");
  // A default QSize is invalid, which tells the test to leave the window at its starting size.
  QTest::newRow("as started") << QSize();
  QTest::newRow("larger") << QSize(1000, 900);
  QTest::newRow("odd sizes") << QSize(777, 655);
}

void TestLayout::stripsAndGridBox() {
  QFETCH(QSize, size);
  Show();
  if (size.isValid()) {
    window_->resize(size);
    // The window system may apply a resize later, so the size is polled before anything is
    // measured.
    QTRY_COMPARE(window_->size(), size);
  }
  const QWidget* client = window_->Client();
  const int w = client->width();
  const int h = client->height();
  QCOMPARE(window_->Pg1()->geometry(), QRect(0, 0, w, 53));
  QCOMPARE(window_->Pg2()->geometry(), QRect(0, h - 23, w, 23));
  QCOMPARE(window_->P1()->size(), QSize(440, 440));
  // The box is centred in what the 53 pixel top strip and the 23 pixel bottom strip leave, with
  // halves rounded down. A client of 777 by 655 gives x = 337 / 2 = 168 and y = 139 / 2 + 53 =
  // 122.
  QCOMPARE(window_->P1()->pos(), QPoint((w - 440) / 2, (h - 53 - 23 - 440) / 2 + 53));
  QCOMPARE(window_->LevLabel()->geometry(), QRect(w - 97 - 4, 5, 97, 13));
  QCOMPARE(window_->LevLabel()->alignment() & Qt::AlignRight, Qt::AlignRight);
  QCOMPARE(window_->TB1()->pos(), QPoint(10, (53 - window_->TB1()->height()) / 2));
}

void TestLayout::minimumSize() {
  Show();
  // Asks for less than the minimum on both sides; the outer frame, decorations included, must stop
  // exactly at the limits.
  window_->resize(300, 200);
  QTRY_VERIFY(window_->frameGeometry().width() >= frmSOLVER::kMinOuterWidth);
  QVERIFY(window_->frameGeometry().height() >= frmSOLVER::kMinOuterHeight);
  QCOMPARE(window_->frameGeometry().width(), frmSOLVER::kMinOuterWidth);
  QCOMPARE(window_->frameGeometry().height(), frmSOLVER::kMinOuterHeight);
}

void TestLayout::paintedColours() {
  Show();
  const QImage shot = window_->Client()->grab().toImage();
  const int h = window_->Client()->height();
  // Direction 1 varies by row only, so a ramp one pixel wide is enough to compare any column of
  // the window with.
  const QImage ramp = norvane::GradientImage(1, h, RGB(81, 128, 208), RGB(197, 221, 250), 1);
  const QPoint p1 = window_->P1()->pos();
  // The window gradient beside the grid box, at two heights.
  for (const int y : {60, h - 30}) QCOMPARE(shot.pixelColor(3, y), ramp.pixelColor(0, y));
  // The white grid box shows between blocks and around the cells.
  QCOMPARE(shot.pixelColor(p1 + QPoint(147, 200)), QColor(Qt::white));
  // The first cell starts at 10, so 5, 5 is in the margin of the box.
  QCOMPARE(shot.pixelColor(p1 + QPoint(5, 5)), QColor(Qt::white));
  // The inside of a cell is pale yellow, its border dark.
  QCOMPARE(shot.pixelColor(p1 + QPoint(12, 30)), QColor(255, 255, 192));
  // Column 10 is the first cell's leftmost pixel, its border; column 12 above is already past it.
  QCOMPARE(shot.pixelColor(p1 + QPoint(10, 30)), QColor(Qt::black));
  // The toolbar strip runs from light blue at the top toward white at the bottom.
  const QColor top = shot.pixelColor(window_->Client()->width() - 5, 0);
  // Sampled near the right end of the strip's first row, with a tolerance of 2 on red and blue.
  QVERIFY2(qAbs(top.red() - 129) <= 2 && qAbs(top.blue() - 227) <= 2, qPrintable(top.name()));
  // Row 52 is the last of the strip's 53 rows.
  const QColor bottom = shot.pixelColor(window_->Client()->width() - 5, 52);
  QVERIFY2(bottom.red() > 220 && bottom.blue() == 255, qPrintable(bottom.name()));
}

void TestLayout::gridBoxColourFromSettings() {
  Settings settings;
  settings.SudBackCol = 0;
  settings.SudSqrCol = RGB(10, 20, 30);
  Show(settings);
  const QImage shot = window_->P1()->grab().toImage();
  // The first point lies in a gap between blocks and shows SudBackCol; the second lies inside cell
  // 1 and shows SudSqrCol.
  QCOMPARE(shot.pixelColor(147, 200), QColor(Qt::black));
  QCOMPARE(shot.pixelColor(30, 30), QColor(10, 20, 30));
}

void TestLayout::resetColors_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("program");  // the symbol, or the symbol to come, in the program's ink
  QTest::addColumn<uint>("after");
  QTest::newRow("empty black cell stays black") << "" << false << 0u;
  // A symbol typed there later shows in the colour of the settings in force.
  QTest::newRow("empty cell of the program's takes the new colour") << "" << true << 0x00FF00u;
  QTest::newRow("black symbol stays black") << "5" << false << 0u;
  QTest::newRow("program-placed symbol takes the new colour") << "5" << true << 0x00FF00u;
}

void TestLayout::resetColors() {
  QFETCH(QString, text);
  QFETCH(bool, program);
  QFETCH(uint, after);
  Show();
  CellEdit* cell = window_->txtCELL(33);
  window_->Puzzle().Write(33, text);
  // The ink is set apart from the text, so an empty cell can carry the program's ink as well.
  window_->Puzzle().SetInk(33, program ? norvane::Ink::Program : norvane::Ink::Black);
  // Makes sure the symbol reached the widget before its colour is judged.
  QCOMPARE(cell->text(), text);

  Settings changed;
  changed.SudBackCol = RGB(1, 2, 3);
  changed.SudFontCol = 0x00FF00u;
  changed.SudSqrCol = RGB(200, 210, 220);
  window_->SetSettings(changed);
  // Takes no colours of its own, so the new settings have to be in the window before the call.
  window_->Reset_Colors();

  // Black ink stays 0 although SudFontCol changed; only the program's ink follows the setting.
  QCOMPARE(cell->TextColour(), after);
  QCOMPARE(cell->BackColour(), RGB(200, 210, 220));
  // The hidden cell 0 is recoloured along with the others.
  QCOMPARE(window_->txtCELL(0)->BackColour(), RGB(200, 210, 220));
  QCOMPARE(window_->P1()->palette().color(QPalette::Window), QColor(1, 2, 3));
}

void TestLayout::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestLayout)
#include "tst_frmsolver_layout.moc"
