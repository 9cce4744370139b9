// The colour picker: its drop-down of standard and system colours, driven by mouse and keys,
// and the colour dialog behind "Custom...".
#include <QColorDialog>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "graphics/colours.h"
#include "ui/controls/colour_palette.h"
#include "ui/controls/colour_picker.h"
#include "ui/modal_helpers.h"

using norvane::ColourPalette;
using norvane::ColourPicker;
using norvane::RGB;

// Each test starts with a small host window holding one picker set to RGB(10, 20, 30). It opens
// the drop-down by click or key, acts on an item, and then compares the picker's colour, in
// several tests also the number of ColorChanged signals and the pixel painted in the swatch. Item
// positions come from the drop-down itself through ItemRect() and FindItem(), so the tests hold no
// pixel layout of it.
class TestColourPicker : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void standardColourByClick_data();
  void standardColourByClick();
  void keyboard_data();
  void keyboard();
  void outsideClickAndSecondPress();
  void systemColoursFollowTheDesktop();
  void customColour_data();
  void customColour();
  void dropDownStaysOnScreen_data();
  void dropDownStaysOnScreen();

 private:
  void OpenByClick();
  // A key goes where Qt sends it: to the open drop-down, otherwise to the picker.
  void Press(int key, Qt::KeyboardModifiers modifiers = {});
  QColor SwatchPixel() const;

  // Owns the picker as its Qt child, so picker_ and Palette() may be used only between init() and
  // the reset in cleanup().
  std::unique_ptr<QWidget> host_;
  QPalette desktop_;  // the application palette before the test, put back after it
  ColourPicker* picker_ = nullptr;
  ColourPalette* Palette() const { return picker_->Palette(); }
};

void TestColourPicker::init() {
  // Saved before a test can change it, since keyboard() and systemColoursFollowTheDesktop()
  // replace the palette of the whole application.
  desktop_ = QApplication::palette();
  host_ = std::make_unique<QWidget>();
  host_->resize(200, 120);
  picker_ = new ColourPicker(host_.get());
  picker_->move(20, 20);
  picker_->SetColor(RGB(10, 20, 30));
  host_->show();
  QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
  picker_->setFocus();
}

void TestColourPicker::cleanup() {
  // The host goes first so that its window is not counted below, and the palette is put back
  // before the checks, because a failing QVERIFY2 leaves the function at once.
  host_.reset();
  QApplication::setPalette(desktop_);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
  }
}

void TestColourPicker::OpenByClick() {
  QTest::mouseClick(picker_, Qt::LeftButton);
  // Polls until the drop-down is visible, so callers can ask for item rectangles straight away.
  QTRY_VERIFY(Palette()->isVisible());
}

void TestColourPicker::Press(int key, Qt::KeyboardModifiers modifiers) {
  // The target is chosen anew for each key, as the first key of a sequence usually opens the
  // drop-down and the later ones belong to it. The cast gives both branches one type; the two
  // class pointers have none in common by themselves.
  QWidget* target = Palette()->isVisible() ? static_cast<QWidget*>(Palette()) : picker_;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

QColor TestColourPicker::SwatchPixel() const {
  // Renders the picker into an image, so the check sees what is painted and not just the stored
  // colour, and needs no access to the screen.
  return picker_->grab().toImage().pixelColor(picker_->SwatchRect().center());
}

void TestColourPicker::standardColourByClick_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<uint>("colour");
  QTest::newRow("first swatch, pastel red") << 0 << uint(RGB(255, 192, 192));
  // Colours are packed with red in the lowest byte: 12648447 is 192 * 65536 + 255 * 256 + 255, so
  // red 255, green 255, blue 192. In the same way 255 alone is full red.
  QTest::newRow("pale yellow, the squares' default") << 2 << 12648447u;
  QTest::newRow("full red") << 12 << 255u;
  QTest::newRow("last swatch, black") << 47 << 0u;
}

void TestColourPicker::standardColourByClick() {
  QFETCH(int, item);
  QFETCH(uint, colour);
  QSignalSpy changed(picker_, &ColourPicker::ColorChanged);
  OpenByClick();
  QCOMPARE(Palette()->ItemKind(item), ColourPalette::Kind::Standard);
  // Moving the mouse over an item must already make it the current one, before a button is
  // pressed.
  QTest::mouseMove(Palette(), Palette()->ItemRect(item).center());
  QCOMPARE(Palette()->CurrentItem(), item);
  QTest::mouseClick(Palette(), Qt::LeftButton, {}, Palette()->ItemRect(item).center());
  QVERIFY(!Palette()->isVisible());
  QCOMPARE(picker_->Color(), colour);
  // One choice gives one signal, and its argument carries the new colour.
  QCOMPARE(changed.size(), 1);
  QCOMPARE(changed[0][0].value<std::uint32_t>(), colour);
  QCOMPARE(SwatchPixel(), norvane::ToQColor(colour));
}

// Each row lists a starting colour, the keys and the colour expected at the end. The swatches
// stand twelve to a row: full red is item 12 and Up from it reaches item 0, RGB(255, 192, 192).
// Left from red therefore has nowhere to go.
void TestColourPicker::keyboard_data() {
  QTest::addColumn<uint>("start");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<uint>("expected");
  const uint red = 255;
  QTest::newRow("Return opens at the current swatch, Right moves on")
      << red << QList<int>{Qt::Key_Return, Qt::Key_Right, Qt::Key_Return} << uint(RGB(255, 128, 0));
  QTest::newRow("Space opens, Down goes one row down")
      << red << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Space} << uint(RGB(192, 0, 0));
  QTest::newRow("F4 opens, Up and Enter")
      << red << QList<int>{Qt::Key_F4, Qt::Key_Up, Qt::Key_Enter} << uint(RGB(255, 192, 192));
  QTest::newRow("Left stops at the row's first swatch")
      << red << QList<int>{Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return} << red;
  QTest::newRow("Right stops at the row's last swatch")
      << uint(RGB(192, 192, 192)) << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Return}
      << uint(RGB(192, 192, 192));
  // RGB(128, 0, 0) starts its row, and Down from there lands on the system item that shows the
  // Window colour, which keyboard() sets to 11, 22, 33.
  QTest::newRow("Down from the last swatch row reaches the system colours")
      << uint(RGB(128, 0, 0)) << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}
      << uint(RGB(11, 22, 33));
  QTest::newRow("Escape closes without a change")
      << red << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape} << red;
  // With no matching swatch the start is item 0, so Right leads to item 1, RGB(255, 224, 192).
  QTest::newRow("a colour not in the palette starts at the first swatch")
      << uint(RGB(1, 2, 3)) << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Return}
      << uint(RGB(255, 224, 192));
}

void TestColourPicker::keyboard() {
  QFETCH(uint, start);
  QFETCH(QList<int>, keys);
  QFETCH(uint, expected);
  QPalette desktop = QApplication::palette();
  // A fixed Window colour makes the system colour row independent of the machine's own desktop.
  // cleanup() restores the palette.
  desktop.setColor(QPalette::Window, QColor(11, 22, 33));
  QApplication::setPalette(desktop);
  picker_->SetColor(start);
  // Created after SetColor(), so it counts only what the keys cause.
  QSignalSpy changed(picker_, &ColourPicker::ColorChanged);
  for (int key : keys) Press(key);
  QVERIFY(!Palette()->isVisible());
  QCOMPARE(picker_->Color(), expected);
  // Choosing the colour the picker already has must not signal. That covers the rows where Left or
  // Right stops at the edge, as well as Escape.
  QCOMPARE(changed.size(), expected == start ? 0 : 1);
  QCOMPARE(SwatchPixel(), norvane::ToQColor(expected));
}

void TestColourPicker::outsideClickAndSecondPress() {
  QSignalSpy changed(picker_, &ColourPicker::ColorChanged);
  OpenByClick();
  // Through the window, as the platform delivers it: the open drop-down sees the press first.
  QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 100));
  QVERIFY(!Palette()->isVisible());

  OpenByClick();
  // A second press on the picker closes the drop-down and does not open it again. (On the
  // offscreen platform, and on an X server without a window manager, Qt replays no such press
  // at all; there this only shows that the press closes the drop-down.)
  QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, {}, picker_->geometry().center());
  QCoreApplication::processEvents();  // a replayed press would arrive through the event queue
  QVERIFY(!Palette()->isVisible());
  // Covers both closings: neither the outside click nor the second press may signal or change the
  // colour.
  QCOMPARE(changed.size(), 0);
  QCOMPARE(picker_->Color(), RGB(10, 20, 30));
}

void TestColourPicker::systemColoursFollowTheDesktop() {
  QPalette desktop = QApplication::palette();
  // Highlight and Button get different colours, so an item tied to the wrong palette role would
  // show up. They are set before the drop-down opens.
  desktop.setColor(QPalette::Highlight, QColor(77, 88, 99));
  desktop.setColor(QPalette::Button, QColor(1, 2, 3));
  QApplication::setPalette(desktop);
  OpenByClick();
  for (const char* name : {"Window", "Window text", "Button face", "Highlight", "Text box"}) {
    // FindItem() results of 0 and up count as found; the name is passed on as the failure text.
    QVERIFY2(Palette()->FindItem(QString::fromLatin1(name)) >= 0, name);
  }
  QCOMPARE(Palette()->ItemColour(Palette()->FindItem(QStringLiteral("Button face"))), RGB(1, 2, 3));
  const int highlight = Palette()->FindItem(QStringLiteral("Highlight"));
  QCOMPARE(Palette()->ItemKind(highlight), ColourPalette::Kind::System);
  QTest::mouseClick(Palette(), Qt::LeftButton, {}, Palette()->ItemRect(highlight).center());
  QCOMPARE(picker_->Color(), RGB(77, 88, 99));
}

void TestColourPicker::customColour_data() {
  QTest::addColumn<bool>("accept");
  QTest::addColumn<uint>("expected");
  QTest::newRow("accepted") << true << uint(RGB(12, 34, 56));
  QTest::newRow("cancelled") << false << uint(RGB(10, 20, 30));
}

void TestColourPicker::customColour() {
  QFETCH(bool, accept);
  QFETCH(uint, expected);
  QColor shownFirst;
  bool qtDialog = false;
  bool answered = false;
  // Armed before the click that leads to the dialog. The lambda writes to locals by reference, so
  // the test waits for answered before it reads them.
  norvane::test::AnswerNextDialog<QColorDialog>([&](QColorDialog* d) {
    shownFirst = d->currentColor();
    qtDialog = d->testOption(QColorDialog::DontUseNativeDialog);
    // Set in both rows, so the cancelled one proves that a colour picked in the dialog is dropped
    // on reject() and RGB(10, 20, 30) stays.
    d->setCurrentColor(QColor(12, 34, 56));
    if (accept) {
      d->accept();
    } else {
      d->reject();
    }
    answered = true;
  });
  OpenByClick();
  const int custom = Palette()->FindItem(QStringLiteral("Custom..."));
  QCOMPARE(custom, Palette()->ItemCount() - 1);
  QTest::mouseClick(Palette(), Qt::LeftButton, {}, Palette()->ItemRect(custom).center());
  QVERIFY(!Palette()->isVisible());
  QTRY_VERIFY(answered);
  // The answer is given while the dialog is still open, so the picker's colour is read only once
  // no modal window is left.
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  // The dialog must open on the picker's present colour, the one set in init().
  QCOMPARE(shownFirst, QColor(10, 20, 30));
  QVERIFY(qtDialog);
  QCOMPARE(picker_->Color(), expected);
  QCOMPARE(SwatchPixel(), norvane::ToQColor(expected));
}

void TestColourPicker::dropDownStaysOnScreen_data() {
  QTest::addColumn<QPoint>("corner");  // where the picker's window is put, from the screen's
  QTest::addColumn<bool>("below");     // bottom-right corner when negative
  QTest::newRow("top left: below the picker") << QPoint(0, 0) << true;
  QTest::newRow("bottom: above the picker") << QPoint(0, -1) << false;
  QTest::newRow("right edge: pulled to the left") << QPoint(-1, 0) << true;
}

void TestColourPicker::dropDownStaysOnScreen() {
  QFETCH(QPoint, corner);
  QFETCH(bool, below);
  const QRect avail = host_->screen()->availableGeometry();
  // QRect::right() is left + width - 1, hence the + 1. On an area 800 wide from 0, right() is 799
  // and a host 200 wide goes to x = 600, flush with the edge.
  const int x = corner.x() < 0 ? avail.right() + 1 - host_->width() : avail.left();
  const int y = corner.y() < 0 ? avail.bottom() + 1 - host_->height() : avail.top();
  host_->move(x, y);
  // A window manager may carry out the move later, so the position is polled before the drop-down
  // is placed by it.
  QTRY_COMPARE(host_->pos(), QPoint(x, y));
  OpenByClick();
  const QRect drop = Palette()->geometry();
  // The drop-down is a window of its own with a geometry in screen coordinates, so the picker's
  // rectangle is mapped to the same system.
  const QRect at(picker_->mapToGlobal(QPoint(0, 0)), picker_->size());
  // This is the check that matters for the right edge row: a drop-down not pulled to the left
  // would reach past the available area. The text gives its position and size on failure.
  QVERIFY2(avail.contains(drop), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                .arg(drop.x())
                                                .arg(drop.y())
                                                .arg(drop.width())
                                                .arg(drop.height())));
  if (below) {
    // bottom() is the last row of pixels inside the rectangle, so + 1 means the two touch with
    // neither gap nor overlap. The other branch checks the same above the picker.
    QCOMPARE(drop.top(), at.bottom() + 1);
  } else {
    QCOMPARE(drop.bottom() + 1, at.top());
  }
  // Nothing has been chosen, so the drop-down is still open and Press() sends Escape to it,
  // closing it before cleanup() removes the host.
  Press(Qt::Key_Escape);
}

QTEST_MAIN(TestColourPicker)
#include "tst_colour_picker.moc"
