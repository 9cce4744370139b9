// The puzzle on screen on paper: one portrait page on white paper with the centred, underlined
// title "SuDoku" at the top, the puzzle's level under it when one is known, and the grid as wide
// as the page between its margins:
//
//   +-- margin ----------------------------+
//   |               SuDoku                 |  kPuzzleHeaderPoints: the title, the level line
//   |            Level : 4                 |  and the space under them
//   |  +--------------------------------+  |
//   |  |                                |  |  the grid: square, the area's width (or less
//   |  |              grid              |  |  where the paper is too short for it)
//   |  +--------------------------------+  |
//
// The page is drawn with QPainter on any paged device: a printer, its preview or a PDF writer.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <optional>

#include "paper/paper_grid.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace norvane {

// The pages' title, the game's name in every language.
inline constexpr char kPaperTitle[] = "SuDoku";    // untranslated
inline constexpr double kPageMarginPoints = 36;    // half an inch all round
inline constexpr double kPuzzleHeaderPoints = 60;  // above the puzzle's grid
inline constexpr double kLevelPoints = 14;         // the type of the level line

// The paper the locale's people use: Letter where US customary measures are used, A4 elsewhere.
QPageSize PaperFor(const QLocale& locale);

// device gets a portrait page of the locale's paper with kPageMarginPoints margins.
void SetUpPage(QPagedPaintDevice& device, const QLocale& locale = QLocale::system());

// The device's units per point: its resolution / 72.
double DeviceUnitsPerPoint(const QPagedPaintDevice& device);

// Draws title centred across the top of area (device units) in 20-point bold underlined type;
// returns the height it took.
double DrawPageTitle(QPainter& painter, const QRectF& area, const QString& title,
                     double unitsPerPoint);

// The square of the puzzle's grid on a page whose printable area is area (device units at
// unitsPerPoint units per point): under the header, centred across, as wide as area allows.
QRectF PuzzleGridBox(const QRectF& area, double unitsPerPoint);

// Paints the puzzle's page on device (one page); level, unless empty, is printed under the
// title (e.g. "Level : 4"). False when painting could not begin.
bool PaintPuzzlePage(QPagedPaintDevice& device, const PaperGrid& grid, const QString& level = {});

// Writes the puzzle's page as a PDF file at path, through a temporary file that replaces path
// only when complete: a failure leaves no file (and an older file as it was). Returns the reason
// in words when the file was not written.
std::optional<QString> WritePuzzlePdf(const QString& path, const PaperGrid& grid,
                                      const QString& level = {});

}  // namespace norvane
