// Typing into the cells, the entry check's messages, the focus moves and the right-click
// pop-up, all through the real widgets.
#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "ui/main/cell_edit.h"
#include "ui/main/frmsolver.h"
#include "ui/modal_helpers.h"
#include "ui/program_parts.h"
#include "ui/windows_left.h"

using norvane::CellEdit;
using norvane::Engine;
using norvane::frmSOLVER;
using norvane::Settings;
using norvane::test::BoxRecord;
using norvane::test::MessageBoxCloser;

namespace {

using Placements = QList<QPair<int, QString>>;

// Both texts are compared whole with what the box shows, so the \r\n, the missing space in
// "row,column" and the missing final full stop all count. arg() puts the refused symbol in place
// of %1.
const QString kConflict = QStringLiteral(
    "the number %1 is not possible here.\r\nIt must already have been used in this row,column or "
    "3x3 block");
const QString kNoneLeft =
    QStringLiteral("You must have made an error.\r\nThere are no possible numbers here.");
constexpr std::uint32_t kFontCol = 0x00AA22;  // a SudFontCol that no cell has by chance

}  // namespace

// QtTest finds the private slots by name: init() and cleanup() run around each test and each data
// row, and a slot ending in _data fills the rows for the test it is named after. Cells are
// numbered 1 to 81 along the rows, nine to a row, so cell k lies in row (k - 1) / 9 + 1 and column
// (k - 1) % 9 + 1, rounded down: cell 21 is row 3, column 3, in the first block.
class TestCellEntry : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase();
  void init();
  void cleanup();

  void typing_data();
  void typing();
  void commandWritesAreSilent_data();
  void commandWritesAreSilent();
  void deletingMovesFocus();
  void pasteKeepsOneCharacter();
  void possibleNumbersIgnoresOwnSymbol();

  void popupListsPossibleSymbols();
  void popupChoosingCheckedItemEmptiesCell();
  void popupDismissedChangesNothing();
  void popupWithNothingPossible();

 private:
  CellEdit* Cell(int k) const { return window_->txtCELL(k); }
  void Place(const Placements& cells);
  QMenu* RightClick(int k, const std::function<void(QMenu*)>& answer, bool* opened = nullptr);

  std::unique_ptr<norvane::test::ProgramParts> parts_;
  std::unique_ptr<frmSOLVER> window_;
};

// The settings get their font colour before MakeWindow() takes them, so the tests can look for
// kFontCol in a cell. The wait is for activation and not only for showing, because the tests
// depend on keyboard focus.
void TestCellEntry::init() {
  Settings settings;
  settings.SudFontCol = kFontCol;
  parts_ = std::make_unique<norvane::test::ProgramParts>();
  window_ = parts_->MakeWindow(settings);
  window_->show();
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestCellEntry::cleanup() {
  // The window was made through parts_, so it goes first. Both must be gone before NoWindowLeft()
  // looks, or the test's own window would count as left over.
  window_.reset();
  parts_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

// Fills cells with the Write() that commandWritesAreSilent() tests, so a symbol that clashes with
// one placed earlier would leave its cell empty without a message. A list must therefore be free
// of conflicts.
void TestCellEntry::Place(const Placements& cells) {
  for (const auto& [k, text] : cells) window_->Puzzle().Write(k, text);
}

// The colour column tells two kinds of refusal apart: a conflicting symbol empties the cell with
// colour 0, while zero, a letter or punctuation empties it with kFontCol and no message. In each
// row the focus moves on, refused or not: 1 to 2, 40 to 41, 81 to 1.
void TestCellEntry::typing_data() {
  QTest::addColumn<Placements>("placed");
  QTest::addColumn<int>("cell");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("message");
  QTest::addColumn<uint>("colour");
  QTest::addColumn<int>("focus");

  const Placements none;
  QTest::newRow("free symbol stays") << none << 1 << "5"
                                     << "5"
                                     << "" << 0u << 2;
  // The three conflict rows each share a single unit with cell 1: cell 5 only the row, cell 73
  // only the column, cell 21 only the block. A check that skips one unit fails exactly one of
  // them.
  QTest::newRow("row conflict") << Placements{{5, "5"}} << 1 << "5"
                                << "" << kConflict.arg("5") << 0u << 2;
  QTest::newRow("column conflict") << Placements{{73, "7"}} << 1 << "7"
                                   << "" << kConflict.arg("7") << 0u << 2;
  QTest::newRow("block conflict") << Placements{{21, "3"}} << 1 << "3"
                                  << "" << kConflict.arg("3") << 0u << 2;
  // Cell 81 is row 9, column 9 and cell 14 is row 2, column 5, so neither shares a row, column or
  // block with cell 1.
  QTest::newRow("same symbol outside the units is accepted")
      << Placements{{81, "4"}, {14, "4"}} << 1 << "4"
      << "4"
      << "" << 0u << 2;
  QTest::newRow("zero") << none << 40 << "0"
                        << ""
                        << "" << uint(kFontCol) << 41;
  QTest::newRow("letter") << none << 40 << "a"
                          << ""
                          << "" << uint(kFontCol) << 41;
  QTest::newRow("letter beyond the alphabet") << none << 40 << "A"
                                              << ""
                                              << "" << uint(kFontCol) << 41;
  QTest::newRow("punctuation") << none << 40 << "."
                               << ""
                               << "" << uint(kFontCol) << 41;
  QTest::newRow("last cell wraps to the first") << none << 81 << "9"
                                                << "9"
                                                << "" << 0u << 1;
  QTest::newRow("conflict in the last cell wraps") << Placements{{72, "9"}} << 81 << "9"
                                                   << "" << kConflict.arg("9") << 0u << 1;
}

void TestCellEntry::typing() {
  // The alias is needed here: the comma in QPair<int, QString> would split the macro's arguments.
  QFETCH(Placements, placed);
  QFETCH(int, cell);
  QFETCH(QString, typed);
  QFETCH(QString, after);
  QFETCH(QString, message);
  QFETCH(uint, colour);
  QFETCH(int, focus);

  Place(placed);
  Cell(cell)->setFocus();
  // Must exist before the key is sent, since a modal box would hold up the call until something
  // closes it.
  MessageBoxCloser closer;
  QTest::keyClicks(Cell(cell), typed);

  QCOMPARE(Cell(cell)->text(), after);
  QCOMPARE(Cell(cell)->TextColour(), colour);
  // focusWidget() asks the window for its own focus child, which does not depend on the window
  // being active again after a message box.
  QCOMPARE(window_->focusWidget(), Cell(focus));
  if (message.isEmpty()) {
    QCOMPARE(closer.records.size(), 0);
  } else {
    QCOMPARE(closer.records.size(), 1);
    const BoxRecord& box = closer.records.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Norvane"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  }
  // Shows that the symbols really were placed and that the refused or accepted entry left them
  // alone.
  for (const auto& [k, text] : placed) QCOMPARE(Cell(k)->text(), text);
}

void TestCellEntry::commandWritesAreSilent_data() {
  QTest::addColumn<QString>("written");
  QTest::addColumn<QString>("after");
  QTest::addColumn<uint>("colour");
  QTest::newRow("conflicting symbol") << "6"
                                      << "" << 0u;
  QTest::newRow("zero for an empty cell") << "0"
                                          << "" << uint(kFontCol);
  QTest::newRow("free symbol") << "2"
                               << "2" << 0u;
}

void TestCellEntry::commandWritesAreSilent() {
  QFETCH(QString, written);
  QFETCH(QString, after);
  QFETCH(uint, colour);
  // Cell 11 is row 2, column 2 and cell 20 is row 3, column 2, so a 6 in cell 20 clashes in both
  // column and block. Text and colour come out as for typing; only the message is absent.
  Place({{11, "6"}});
  MessageBoxCloser closer;
  window_->Puzzle().Write(20, written);
  QCOMPARE(Cell(20)->text(), after);
  QCOMPARE(Cell(20)->TextColour(), colour);
  QCOMPARE(closer.records.size(), 0);
}

void TestCellEntry::deletingMovesFocus() {
  Place({{10, "4"}});
  Cell(10)->setFocus();
  // Puts the cursor behind the symbol without selecting it, so Backspace has a character to
  // remove.
  Cell(10)->end(false);
  QTest::keyClick(Cell(10), Qt::Key_Backspace);
  QCOMPARE(Cell(10)->text(), QString());
  // Deleting gives colour 0, unlike a typed zero, which also empties the cell but gives kFontCol.
  QCOMPARE(Cell(10)->TextColour(), 0u);
  QCOMPARE(window_->focusWidget(), Cell(11));
}

void TestCellEntry::pasteKeepsOneCharacter() {
  Cell(30)->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("78"));
  QTest::keyClick(Cell(30), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Cell(30)->text(), QStringLiteral("7"));
  QCOMPARE(window_->focusWidget(), Cell(31));

  // Only the first character counts: x is refused and the 9 behind it is not taken instead.
  QApplication::clipboard()->setText(QStringLiteral("x9"));
  Cell(32)->setFocus();
  QTest::keyClick(Cell(32), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Cell(32)->text(), QString());
  QCOMPARE(Cell(32)->TextColour(), kFontCol);
}

void TestCellEntry::possibleNumbersIgnoresOwnSymbol() {
  // Row 1 shows 1 and 2, column 1 shows 3 (cell 28), the block shows 4 (cell 20); cell 1 holds 5.
  Place({{1, "5"}, {2, "1"}, {9, "2"}, {28, "3"}, {20, "4"}, {81, "6"}});
  // The 5 stays possible because the cell's own symbol is left out of the search, and the 6
  // because cell 81 shares no unit with cell 1. Only 1 to 4 drop out.
  window_->Possible_Numbers(1);
  QCOMPARE(window_->PossibleSet, QStringLiteral("56789"));
}

// Right-clicks cell k and lets answer deal with the menu. Since shown is read straight after the
// click, the menu has to be answered while the click is still running. Callers only compare the
// result with nullptr.
QMenu* TestCellEntry::RightClick(int k, const std::function<void(QMenu*)>& answer, bool* opened) {
  QMenu* shown = nullptr;
  QTimer* timer = norvane::test::AnswerNextPopup([&](QMenu* menu) {
    shown = menu;
    if (opened != nullptr) *opened = true;
    answer(menu);
  });
  QTest::mouseClick(Cell(k), Qt::RightButton, {}, QPoint(20, 20));
  // No menu came, so the timer is still waiting. Its lambda refers to locals of this call and must
  // not run after the return.
  if (shown == nullptr) delete timer;
  return shown;
}

void TestCellEntry::popupListsPossibleSymbols() {
  Place({{2, "1"}, {9, "2"}, {28, "3"}, {20, "4"}, {81, "5"}});
  QStringList items;
  QMenu* menu = RightClick(1, [&](QMenu* m) {
    items = norvane::test::VisibleItems(m);
    for (QAction* a : m->actions()) QVERIFY(!a->isChecked());
    norvane::test::ClickMenuItem(m, QStringLiteral("7"));
  });
  QVERIFY(menu != nullptr);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments. The
  // 5 is offered although cell 81 shows one, as that cell lies outside cell 1's units.
  QCOMPARE(items, (QStringList{"5", "6", "7", "8", "9"}));
  QCOMPARE(window_->PopupCell, 1);
  QCOMPARE(Cell(1)->text(), QStringLiteral("7"));
  QCOMPARE(window_->focusWidget(), Cell(2));
}

// The cell's own symbol is the one checked item, and choosing it again works as a delete: the cell
// empties and the focus moves on to cell 42, whose symbol stays.
void TestCellEntry::popupChoosingCheckedItemEmptiesCell() {
  Place({{41, "8"}, {42, "1"}});
  QStringList checked;
  RightClick(41, [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->isVisible() && a->isChecked()) checked << a->text();
    }
    norvane::test::ClickMenuItem(m, QStringLiteral("8"));
  });
  QCOMPARE(checked, QStringList{QStringLiteral("8")});
  QCOMPARE(Cell(41)->text(), QString());
  QCOMPARE(window_->focusWidget(), Cell(42));
  QCOMPARE(Cell(42)->text(), QStringLiteral("1"));
}

void TestCellEntry::popupDismissedChangesNothing() {
  Place({{50, "3"}});
  QMenu* menu = RightClick(50, [](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
  QVERIFY(menu != nullptr);
  QCOMPARE(Cell(50)->text(), QStringLiteral("3"));
  // The test sets no focus itself, so the right-click must leave it on cell 50, and Escape must
  // not move it on as a choice does.
  QCOMPARE(window_->focusWidget(), Cell(50));
}

void TestCellEntry::popupWithNothingPossible() {
  // Cell 1's row shows 1..6, its column 7 and 8, its block 9.
  Place({{2, "1"},
         {3, "2"},
         {4, "3"},
         {5, "4"},
         {6, "5"},
         {7, "6"},
         {37, "7"},
         {73, "8"},
         {21, "9"}});
  MessageBoxCloser closer;
  bool opened = false;
  // The answer merely closes the menu, so one that opens by mistake shows up in opened and does
  // not hold up the click.
  RightClick(
      1, [](QMenu* m) { m->close(); }, &opened);
  QVERIFY(!opened);
  QCOMPARE(closer.records.size(), 1);
  QCOMPARE(closer.records.first().text, kNoneLeft);
  QCOMPARE(closer.records.first().title, QStringLiteral("Norvane"));
  QCOMPARE(closer.records.first().icon, QMessageBox::NoIcon);
  QCOMPARE(window_->PossibleSet, QString());
}

void TestCellEntry::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestCellEntry)
#include "tst_cell_entry.moc"
