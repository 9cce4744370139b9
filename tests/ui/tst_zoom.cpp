// The window's zoom through the real window: the View menu's steps and keys, Ctrl+wheel over the
// grid, clicks and the hint balloon's pointer landing in the right cell at every zoom, the grid
// shrunk into a window too small for it, the zoom kept in the settings file, and the picture on
// the clipboard at 100 % whatever the zoom. Registered twice: at device pixel ratio 1 and 2.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>

#include "engine/grid_string.h"
#include "export/docx_document.h"
#include "export/grid_picture.h"
#include "files/view_options.h"
#include "game/hint_grades.h"
#include "ui/commands_fixture.h"
#include "ui/main/window_host.h"

using norvane::test::kPuzzle;

namespace {

// The first pixel of each cell along a row (or a column) at 100 %, and the cells' side.
const int kStarts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};
constexpr int kCell = 45;
constexpr int kBox = 440;
// The client area less the grid box at 100 %.
const QSize kMargins(622 - kBox, 559 - kBox);

QPoint Scaled(QPointF p, double scale) {
  return QPoint(static_cast<int>(std::floor(p.x() * scale)),
                static_cast<int>(std::floor(p.y() * scale)));
}

// Where the centre of cell k lies in the grid box at scale, from the 100 % layout.
QPoint CellCentre(int k, double scale) {
  const int row = (k - 1) / 9;
  const int column = (k - 1) % 9;
  return Scaled(QPointF(kStarts[column] + kCell / 2.0, kStarts[row] + kCell / 2.0), scale);
}

norvane::HintClue ClueOn(const QString& grid) {
  norvane::Engine engine;
  norvane::LoadGridString(engine, grid.toStdString());
  engine.FindHint();
  return engine.HintClueFound();
}

}  // namespace

class TestZoom : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    Open();
    Window().SetIniPath(IniPath());
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void viewMenuHoldsTheThreeCommands();
  void stepsStopAtTheEnds_data();
  void stepsStopAtTheEnds();
  void keysZoom_data();
  void keysZoom();
  void ctrlWheelOverTheGridZooms();
  void cellsFollowTheScale_data();
  void cellsFollowTheScale();
  void aClickLandsInItsCell_data();
  void aClickLandsInItsCell();
  void theHintPointsIntoItsCell_data();
  void theHintPointsIntoItsCell();
  void aSmallWindowShrinksTheGridSquareAndCentred();
  void actualSizeGivesTheWindowBackItsSize();
  void theZoomIsKeptAndReadBack();
  void theClipboardPictureIsAt100Percent();
  void theDocumentPictureHoldsTwiceThePixels();
  void theBalloonIsDrawnAtDeviceResolution();

 private:
  QString IniPath() const { return ini_dir_->filePath(QStringLiteral("SuDoku.ini")); }
  QAction* Item(const char* name) const {
    return Window().findChild<QAction*>(QString::fromLatin1(name));
  }
  // The zoom set, and the window made large enough for the grid to be drawn at it whatever the
  // screen's size.
  void ZoomTo(int percent) {
    Window().SetZoom(percent);
    const int side = static_cast<int>(std::lround(kBox * percent / 100.0));
    Window().resize(QSize(side, side) + kMargins + QSize(0, Window().menuBar()->height()));
    QTRY_COMPARE(Window().GridScale(), percent / 100.0);
  }
  QRect CellInBox(int k) const { return Cell(k)->geometry(); }

  std::unique_ptr<QTemporaryDir> ini_dir_;
};

void TestZoom::viewMenuHoldsTheThreeCommands() {
  auto* view = Window().findChild<QMenu*>(QStringLiteral("mnuView"));
  QVERIFY(view != nullptr);
  QStringList items;
  for (QAction* a : view->actions()) items << a->objectName();
  QCOMPARE(items, (QStringList{"mnuZoomIn", "mnuZoomOut", "mnuActualSize"}));
  QCOMPARE(Window().Zoom(), 100);
  // The second registration runs at device pixel ratio 2.
  QCOMPARE(Window().devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void TestZoom::stepsStopAtTheEnds_data() {
  QTest::addColumn<QByteArray>("command");
  QTest::addColumn<QList<int>>("zooms");
  QTest::newRow("in") << QByteArray("mnuZoomIn")
                      << QList<int>{110, 125, 150, 175, 200, 250, 300, 300};
  QTest::newRow("out") << QByteArray("mnuZoomOut") << QList<int>{90, 75, 67, 50, 50};
}

void TestZoom::stepsStopAtTheEnds() {
  QFETCH(QByteArray, command);
  QFETCH(QList<int>, zooms);
  QList<int> seen;
  for (int i = 0; i < zooms.size(); ++i) {
    Item(command.constData())->trigger();
    seen << Window().Zoom();
  }
  QCOMPARE(seen, zooms);
  Item("mnuActualSize")->trigger();
  QCOMPARE(Window().Zoom(), 100);
}

void TestZoom::keysZoom_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("zoom");
  QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << 110;
  QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << 110;
  QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << 90;
  QTest::newRow("Ctrl+0") << int(Qt::Key_0) << 100;
}

// The keys work with the focus in a cell, where they reach the window past the cell's text box.
void TestZoom::keysZoom() {
  QFETCH(int, key);
  QFETCH(int, zoom);
  if (key == Qt::Key_0) Window().SetZoom(150);
  Window().FocusCell(41);
  Press(Qt::Key(key), Qt::ControlModifier);
  QCOMPARE(Window().Zoom(), zoom);
  QVERIFY(Cell(41)->text().isEmpty());
  QCOMPARE(Window().Puzzle().Notes(41), std::uint16_t(0));
}

// Over a cell or over the box between the blocks; elsewhere in the window, or without Ctrl, the
// wheel does not zoom.
void TestZoom::ctrlWheelOverTheGridZooms() {
  auto turn = [](QWidget* over, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
  };
  QWidget* cell = Cell(41);
  const QPoint middle = cell->rect().center();
  QWidget* box = Window().P1();
  const QPoint gap(147, 200);
  QCOMPARE(box->childAt(gap), nullptr);
  turn(cell, middle, 120, Qt::ControlModifier);
  QCOMPARE(Window().Zoom(), 110);
  turn(box, Scaled(gap, 1.1), -240, Qt::ControlModifier);
  QCOMPARE(Window().Zoom(), 90);
  turn(cell, middle, 120, Qt::NoModifier);
  QCOMPARE(Window().Zoom(), 90);
  turn(Window().TB1(), QPoint(5, 5), 120, Qt::ControlModifier);
  QCOMPARE(Window().Zoom(), 90);
  turn(cell, middle, 60, Qt::ControlModifier);  // half a notch of a fine wheel: not yet a step
  QCOMPARE(Window().Zoom(), 90);
  turn(cell, middle, 60, Qt::ControlModifier);
  QCOMPARE(Window().Zoom(), 100);
}

void TestZoom::cellsFollowTheScale_data() {
  QTest::addColumn<int>("zoom");
  for (const int zoom : {50, 67, 90, 100, 110, 125, 150, 175, 200, 250, 300})
    QTest::addRow("%d%%", zoom) << zoom;
}

// Neighbours share their border line, the blocks keep their gap, the cells stay square within a
// pixel, and the symbols and the pop-up's items grow with the grid.
void TestZoom::cellsFollowTheScale() {
  QFETCH(int, zoom);
  ZoomTo(100);
  const QFont popup100 = Window().findChild<QMenu*>(QStringLiteral("mnuPopup"))->font();
  ZoomTo(zoom);
  const double scale = zoom / 100.0;
  const int line = std::max(1, static_cast<int>(std::lround(scale)));
  QCOMPARE(Window().P1()->size(), QSize(std::lround(kBox * scale), std::lround(kBox * scale)));
  for (int k = 1; k <= 81; ++k) {
    const QRect cell = CellInBox(k);
    QVERIFY2(std::abs(cell.width() - kCell * scale) <= 1.5, qPrintable(QString::number(k)));
    QVERIFY(std::abs(cell.width() - cell.height()) <= 1);  // edges rounded, not sizes
    if (k % 9 == 0) continue;
    const QRect next = CellInBox(k + 1);
    if (k % 3 != 0) {
      QCOMPARE(next.left(), cell.right() + 1 - line);  // the shared border line
    } else {
      QVERIFY(std::abs(next.left() - cell.right() - 1 - 9 * scale) <= 1.5);  // the block gap
    }
  }
  QCOMPARE(Cell(1)->font().pixelSize(), static_cast<int>(std::lround(35 * scale)));
  const QFont popup = Window().findChild<QMenu*>(QStringLiteral("mnuPopup"))->font();
  QVERIFY(std::abs(popup.pointSizeF() - popup100.pointSizeF() * scale) < 0.01);
}

void TestZoom::aClickLandsInItsCell_data() {
  QTest::addColumn<int>("zoom");
  for (const int zoom : {50, 75, 100, 125, 150, 200, 300}) QTest::addRow("%d%%", zoom) << zoom;
}

// The click goes to whatever widget lies under the point, as a user's click does.
void TestZoom::aClickLandsInItsCell() {
  QFETCH(int, zoom);
  ZoomTo(zoom);
  for (int k = 1; k <= 81; ++k) {
    const QPoint inBox = CellCentre(k, zoom / 100.0);
    QWidget* under = Window().P1()->childAt(inBox);
    QVERIFY2(under != nullptr, qPrintable(QStringLiteral("nothing under cell %1").arg(k)));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(Window().P1(), inBox));
    QVERIFY2(Window().FocusedCell() == k,
             qPrintable(
                 QStringLiteral("cell %1 clicked, %2 focused").arg(k).arg(Window().FocusedCell())));
  }
}

void TestZoom::theHintPointsIntoItsCell_data() {
  QTest::addColumn<int>("zoom");
  for (const int zoom : {50, 100, 150, 200, 300}) QTest::addRow("%d%%", zoom) << zoom;
}

// The first of the graded hints names a cell; its balloon's pointer lies inside that cell's
// frame on screen.
void TestZoom::theHintPointsIntoItsCell() {
  QFETCH(int, zoom);
  Item("mnuGradedHints")->setChecked(true);
  PasteGrid(kPuzzle);
  ZoomTo(zoom);
  const int cell = norvane::HintClueCell(ClueOn(Shown()));
  QVERIFY(cell >= 1 && cell <= 81);
  Boxes().balloon_answers = {norvane::kBalloonNo};
  Item("actHint")->trigger();
  QCOMPARE(Boxes().balloons.size(), 1);
  const norvane::BalloonRequest hint = Boxes().balloons.last();
  QVERIFY(!hint.noPointer);
  const QRect frame(Cell(cell)->mapToGlobal(QPoint(0, 0)), Cell(cell)->size());
  const QPoint at(static_cast<int>(std::floor(hint.x)), static_cast<int>(std::floor(hint.y)));
  QVERIFY2(frame.adjusted(2, 2, -2, -2).contains(at),
           qPrintable(QStringLiteral("pointer at %1,%2; cell %3 at %4,%5 %6 x %7")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(cell)
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())));
}

void TestZoom::aSmallWindowShrinksTheGridSquareAndCentred() {
  ZoomTo(200);
  Window().resize(700, 500);
  QWidget* box = Window().P1();
  QTRY_VERIFY(Window().GridScale() < 2.0);
  const QWidget* client = Window().Client();
  const int band = client->height() - 53 - 23;
  QCOMPARE(box->width(), box->height());
  QVERIFY(box->height() <= band);
  QVERIFY(box->height() >= band - 1);  // the largest that fits
  QVERIFY(std::abs(box->x() - (client->width() - box->width()) / 2) <= 1);
  QVERIFY(std::abs(box->y() - 53 - (band - box->height()) / 2) <= 1);
  // Far larger than the zoom needs: never drawn larger than the zoom.
  Window().resize(2000, 2000);
  QTRY_COMPARE(Window().GridScale(), 2.0);
  QCOMPARE(box->width(), 880);
}

void TestZoom::actualSizeGivesTheWindowBackItsSize() {
  const QSize client = Window().Client()->size();  // 622 x 559, or taller for the least height
  QCOMPARE(client.width(), 622);
  Item("mnuZoomOut")->trigger();
  Item("mnuZoomIn")->trigger();
  Item("mnuZoomIn")->trigger();
  QTRY_VERIFY(Window().Client()->size() != client);
  Item("mnuActualSize")->trigger();
  QTRY_COMPARE(Window().Client()->size(), client);
  QCOMPARE(Window().GridScale(), 1.0);
  QCOMPARE(CellInBox(1), QRect(10, 10, 45, 45));
  QCOMPARE(CellInBox(81), QRect(382, 382, 45, 45));
}

void TestZoom::theZoomIsKeptAndReadBack() {
  Item("mnuZoomIn")->trigger();
  Item("mnuZoomIn")->trigger();
  QCOMPARE(norvane::ReadZoom(IniPath()), 125);
  Close();
  Open();
  QCOMPARE(Window().Zoom(), 100);
  Window().SetIniPath(IniPath());
  QCOMPARE(Window().Zoom(), 125);
  Item("mnuZoomOut")->trigger();
  QCOMPARE(norvane::ReadZoom(IniPath()), 110);
  QVERIFY(Boxes().platform.isEmpty());
}

// The picture is the one taken at 100 %, pixel for pixel; the grid is drawn at its zoom again
// after it.
void TestZoom::theClipboardPictureIsAt100Percent() {
  PasteGrid(kPuzzle);
  Item("actCopyPicture")->trigger();
  const QImage at100 = QGuiApplication::clipboard()->image();
  QCOMPARE(at100.size(), QSize(435, 435));
  ZoomTo(175);
  Item("actCopyPicture")->trigger();
  const QImage at175 = QGuiApplication::clipboard()->image();
  QCOMPARE(at175.size(), at100.size());
  QVERIFY(at175 == at100);
  QCOMPARE(Window().GridScale(), 1.75);
  QCOMPARE(Window().P1()->width(), 770);
  QCOMPARE(Cell(1)->font().pixelSize(), 61);
}

// Laid out at twice the scale for the picture, whatever the zoom: the same picture with each pixel
// of the 100 % one drawn as two by two, which the document shows at the 100 % size.
void TestZoom::theDocumentPictureHoldsTwiceThePixels() {
  PasteGrid(kPuzzle);
  const QImage at100 = norvane::GridPicture(Window().P1(), Window().FocusSink());
  ZoomTo(150);
  const QImage fine = norvane::GridPicture(Window().P1(), Window().FocusSink(), 2.0);
  QCOMPARE(fine.size(), QSize(870, 870));
  QCOMPARE(fine.devicePixelRatio(), 2.0);
  QCOMPARE(Window().GridScale(), 1.5);
  QCOMPARE(Window().P1()->width(), 660);
  // Near the top of the first row of cells, above the symbols: borders, cells and gaps.
  for (int x = 0; x < 435; ++x) {
    QVERIFY2(fine.pixel(2 * x, 24) == at100.pixel(x, 12), qPrintable(QString::number(x)));
    QVERIFY2(fine.pixel(2 * x + 1, 25) == at100.pixel(x, 12), qPrintable(QString::number(x)));
  }
  norvane::DocxDocument document;
  QVERIFY(document.AddPicture(fine));
  QCOMPARE(QImage::fromData(document.PicturePng()).size(), QSize(870, 870));
  const QByteArray extent = "cx=\"" + QByteArray::number(435 * norvane::DocxDocument::kEmuPerPixel);
  QVERIFY(document.DocumentXml().contains(extent));
}

// Above the body, where nothing but the tail is drawn: at a device pixel ratio of 2 the tail's
// slanted edges are smoothed at the screen's own pixels, so that some 2 x 2 blocks hold two
// shades; a picture drawn at 1 and enlarged holds nothing but blocks of one colour.
void TestZoom::theBalloonIsDrawnAtDeviceResolution() {
  const qreal ratio = Window().devicePixelRatioF();
  if (ratio < 2) QSKIP("at device pixel ratio 1 the balloon is drawn at the screen's pixels");
  norvane::BalloonRequest request =
      norvane::WindowBalloon(QStringLiteral("Row 5 column 5 can only be 5"),
                             QStringLiteral("Hints"), norvane::BalloonIcon::Information, {});
  request.noPointer = false;
  request.x = 300;  // in the screen's top left quarter: the tail comes down from the top left
  request.y = 300;
  norvane::msgFrm box(request);
  QCOMPARE(box.Tail(), norvane::TailCorner::TopLeft);
  const QImage face = box.grab().toImage();
  QCOMPARE(face.size(), box.size() * 2);
  int mixed = 0;
  for (int y = 0; y + 1 < 2 * norvane::kBodyTop; y += 2)
    for (int x = 0; x + 1 < face.width(); x += 2) {
      const QRgb p = face.pixel(x, y);
      if (face.pixel(x + 1, y) != p || face.pixel(x, y + 1) != p || face.pixel(x + 1, y + 1) != p)
        ++mixed;
    }
  QVERIFY2(mixed > 0, "the tail is a picture at half the screen's resolution");
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
