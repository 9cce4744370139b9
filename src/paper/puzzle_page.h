// The puzzle on screen on paper: one portrait page with the centred, underlined title "SuDoku"
// at the top and the grid centred on the page, the size the document export gives it. The page
// is drawn with QPainter on any paged device: a printer, its preview or a PDF writer.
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

inline constexpr char kPaperTitle[] = "SuDoku";
inline constexpr double kPuzzleGridPoints = 435 * 72.0 / 96.0;  // the picture's 435 pixels
inline constexpr double kPageMarginPoints = 36;                 // half an inch all round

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

// Paints the puzzle's page on device (one page). False when painting could not begin.
bool PaintPuzzlePage(QPagedPaintDevice& device, const PaperGrid& grid);

// Writes the puzzle's page as a PDF file at path, through a temporary file that replaces path
// only when complete: a failure leaves no file (and an older file as it was). Returns the reason
// in words when the file was not written.
std::optional<QString> WritePuzzlePdf(const QString& path, const PaperGrid& grid);

}  // namespace norvane
