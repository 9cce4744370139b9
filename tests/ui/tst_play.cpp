// Notes and highlights through the real window: Ctrl+digit notes, the Play menu's candidates and
// clean-up, the notes a placed symbol takes away, the focused cell's highlights, and the two
// highlight options kept in the settings file after the display settings.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "files/play_options.h"
#include "graphics/contrast.h"
#include "ui/commands_fixture.h"
#include "ui/controls/colour_palette.h"

using norvane::CellEdit;
using norvane::test::kPuzzle;

namespace {

std::uint16_t Bits(std::initializer_list<int> digits) {
  std::uint16_t bits = 0;
  for (const int d : digits) bits |= static_cast<std::uint16_t>(1u << (d - 1));
  return bits;
}

}  // namespace

class TestPlay : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() {
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void ctrlDigitTogglesANoteInAnEmptyCell();
  void placedSymbolTakesItsNoteFromItsUnits();
  void playMenuFillsAndClearsCandidates();
  void focusedCellIsHighlighted();
  void notesShowInTheirPlaces();
  void notesReadOnEveryStandardColour();
  void highlightOptionsAreKeptAfterTheSettings();

 private:
  QAction* Item(const char* name) const { return Window().findChild<QAction*>(name); }
};

void TestPlay::ctrlDigitTogglesANoteInAnEmptyCell() {
  Enter(kPuzzle);  // cell 3 is empty, cell 1 holds 5
  Cell(3)->setFocus();
  Press(Qt::Key_4, Qt::ControlModifier);
  Press(Qt::Key_2, Qt::ControlModifier);
  QCOMPARE(Cell(3)->Notes(), Bits({2, 4}));
  QCOMPARE(Cell(3)->text(), QString());
  QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("Undo Note in A3"));
  Press(Qt::Key_4, Qt::ControlModifier);
  QCOMPARE(Cell(3)->Notes(), Bits({2}));
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Cell(3)->Notes(), Bits({2, 4}));
  Cell(1)->setFocus();
  Press(Qt::Key_4, Qt::ControlModifier);
  QCOMPARE(Cell(1)->Notes(), 0);
  QCOMPARE(Cell(1)->text(), QStringLiteral("5"));
}

// A3's row holds A7, its column I3, its block B2; I7 shares none of them.
void TestPlay::placedSymbolTakesItsNoteFromItsUnits() {
  Enter(kPuzzle);
  for (const int k : {7, 11, 75, 79}) {
    Cell(k)->setFocus();
    Press(Qt::Key_4, Qt::ControlModifier);
  }
  Cell(3)->setFocus();
  Type(QStringLiteral("4"));
  QCOMPARE(Cell(3)->text(), QStringLiteral("4"));
  for (const int k : {7, 11, 75}) QCOMPARE(Cell(k)->Notes(), 0);
  QCOMPARE(Cell(79)->Notes(), Bits({4}));
  Press(Qt::Key_Z, Qt::ControlModifier);  // the entry and its clean-up are one step
  QCOMPARE(Cell(3)->text(), QString());
  for (const int k : {7, 11, 75, 79}) QCOMPARE(Cell(k)->Notes(), Bits({4}));
}

void TestPlay::playMenuFillsAndClearsCandidates() {
  Enter(kPuzzle);
  Item("mnuFillCandidates")->trigger();
  for (int k = 1; k <= 81; ++k) {
    Window().Possible_Numbers(k);
    std::uint16_t expected = 0;
    if (Cell(k)->text().isEmpty()) {
      for (const QChar c : Window().PossibleSet) expected |= Bits({c.digitValue()});
    }
    QCOMPARE(Cell(k)->Notes(), expected);
  }
  QCOMPARE(Cell(3)->Notes(), Bits({1, 2, 4}));
  Item("mnuClearNotes")->trigger();
  for (int k = 1; k <= 81; ++k) QCOMPARE(Cell(k)->Notes(), 0);
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Cell(3)->Notes(), Bits({1, 2, 4}));
}

void TestPlay::focusedCellIsHighlighted() {
  Enter(kPuzzle);  // 5 stands at A1, B6 and H9
  Cell(1)->setFocus();
  QVERIFY(Cell(1)->Framed());
  QCOMPARE(Cell(15)->Highlighted(), CellEdit::Highlight::SameSymbol);  // B6
  QCOMPARE(Cell(72)->Highlighted(), CellEdit::Highlight::SameSymbol);  // H9
  QCOMPARE(Cell(9)->Highlighted(), CellEdit::Highlight::Unit);         // A9, the row
  QCOMPARE(Cell(20)->Highlighted(), CellEdit::Highlight::Unit);        // C2, the block
  QCOMPARE(Cell(41)->Highlighted(), CellEdit::Highlight::None);        // E5
  Item("mnuHighlightSame")->setChecked(false);
  QCOMPARE(Cell(15)->Highlighted(), CellEdit::Highlight::None);
  Item("mnuHighlightUnits")->setChecked(false);
  QCOMPARE(Cell(9)->Highlighted(), CellEdit::Highlight::None);
  QVERIFY(Cell(1)->Framed());
  // A picture of the grid shows no highlight: the focus leaves the cells first.
  Click(norvane::ToolButton::CopyPicture);
  QVERIFY(!Cell(1)->Framed());
}

// Digit 1 sits in the top-left third of the cell, digit 9 in the bottom-right one, in a grey
// that shows on a light and on a dark cell colour.
void TestPlay::notesShowInTheirPlaces() {
  for (const std::uint32_t back : {0xC0FFFFu, 0x202020u}) {
    norvane::Settings settings = DefaultSettings();
    settings.SudSqrCol = back;
    Window().ApplySettings(settings);
    Window().Puzzle().ClearCells();
    Window().Puzzle().ToggleNote(41, 1);
    Cell(1)->setFocus();
    const QImage shot = Cell(41)->grab().toImage();
    const QColor background = QColor::fromRgb(back & 0xFF, (back >> 8) & 0xFF, back >> 16);
    auto inked = [&](QRect part) {
      for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
          const QColor c = shot.pixelColor(x, y);
          if (qAbs(c.lightness() - background.lightness()) > 60) return true;
        }
      return false;
    };
    const int third = shot.width() / 3;
    QVERIFY(inked(QRect(4, 4, third - 4, third - 4)));
    QVERIFY(!inked(QRect(2 * third, 2 * third, third - 4, third - 4)));
  }
}

// Note 1 plain and note 5 emphasised (A1, in focus, holds 5; E5 shares no unit with it) on each
// standard colour of the settings' palette: the note's strongest pixel stands out from the cell
// colour by a contrast ratio of 3 at least. With NORVANE_SHOT_DIR set, the cells are kept side by
// side in notes-on-standard-colours.png, the palette's 12 x 4 arrangement.
void TestPlay::notesReadOnEveryStandardColour() {
  norvane::ColourPalette palette;
  Window().Puzzle().Write(1, QStringLiteral("5"));
  Window().Puzzle().ToggleNote(41, 1);
  Window().Puzzle().ToggleNote(41, 5);
  const QSize cell = Cell(41)->size();
  QImage sheet(cell.width() * norvane::ColourPalette::kStandardColumns,
               cell.height() * norvane::ColourPalette::kStandardRows, QImage::Format_RGB32);
  int swatch = 0;
  for (int i = 0; i < palette.ItemCount(); ++i) {
    if (palette.ItemKind(i) != norvane::ColourPalette::Kind::Standard) continue;
    norvane::Settings settings = DefaultSettings();
    settings.SudSqrCol = palette.ItemColour(i);
    Window().ApplySettings(settings);
    Cell(1)->setFocus();
    QCOMPARE(Cell(41)->Highlighted(), CellEdit::Highlight::None);
    const QImage shot = Cell(41)->grab().toImage();
    const QColor back = norvane::ToQColor(settings.SudSqrCol);
    auto best = [&](int digit) {
      const int w = shot.width() / 3;
      const int h = shot.height() / 3;
      double ratio = 1;
      for (int y = (digit - 1) / 3 * h; y < ((digit - 1) / 3 + 1) * h; ++y)
        for (int x = (digit - 1) % 3 * w; x < ((digit - 1) % 3 + 1) * w; ++x)
          ratio = std::max(ratio, norvane::ContrastRatio(shot.pixelColor(x, y), back));
      return ratio;
    };
    const QByteArray colour = palette.ItemName(i).toLatin1();
    QVERIFY2(best(1) >= 3.0, colour.constData());
    QVERIFY2(best(5) >= 3.0, colour.constData());
    QPainter(&sheet).drawImage(swatch % norvane::ColourPalette::kStandardColumns * cell.width(),
                               swatch / norvane::ColourPalette::kStandardColumns * cell.height(),
                               shot);
    ++swatch;
  }
  QCOMPARE(swatch,
           norvane::ColourPalette::kStandardColumns * norvane::ColourPalette::kStandardRows);
  if (const QString folder = qEnvironmentVariable("NORVANE_SHOT_DIR"); !folder.isEmpty())
    sheet.save(QDir(folder).filePath(QStringLiteral("notes-on-standard-colours.png")));
}

void TestPlay::highlightOptionsAreKeptAfterTheSettings() {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("SuDoku.ini"));
  QFile file(ini);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  Window().SetIniPath(ini);
  Item("mnuHighlightUnits")->setChecked(false);
  QFile written(ini);
  QVERIFY(written.open(QIODevice::ReadOnly));
  const QByteArray text = written.readAll();
  QVERIFY2(text.indexOf("[Setting]") >= 0 && text.indexOf("[Setting]") < text.indexOf("[Play]"),
           text.constData());
  QVERIFY(!text.contains("SudBackCol"));  // the four keys are not written by this
  const QByteArray play = text.mid(text.indexOf("[Play]"));
  QVERIFY2(play.contains("HighlightUnits=0\r\n") || play.contains("HighlightUnits=0\n"),
           text.constData());
  QVERIFY2(play.contains("HighlightSameSymbol=1"), text.constData());
  // The other way round too: the same-symbol highlight off, the units back on.
  Item("mnuHighlightSame")->setChecked(false);
  Item("mnuHighlightUnits")->setChecked(true);
  norvane::PlayOptions read = norvane::ReadPlayOptions(ini);
  QVERIFY(!read.HighlightSameSymbol);
  QVERIFY(read.HighlightUnits);
  Item("mnuHighlightSame")->setChecked(true);
  Item("mnuHighlightUnits")->setChecked(false);
  read = norvane::ReadPlayOptions(ini);
  QVERIFY(read.HighlightSameSymbol);
  QVERIFY(!read.HighlightUnits);
  // A new window takes them from the file.
  Close();
  Open();
  Window().SetIniPath(ini);
  QVERIFY(!Item("mnuHighlightUnits")->isChecked());
  QVERIFY(Item("mnuHighlightSame")->isChecked());
}

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
