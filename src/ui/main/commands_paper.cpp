// The puzzle on paper (printed, or as a PDF file) and booklets of new puzzles.
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "creation/creator.h"
#include "engine/engine.h"
#include "files/open_save_dialog.h"
#include "game/game.h"
#include "graphics/colours.h"
#include "paper/booklet_pages.h"
#include "paper/pdf_file.h"
#include "paper/puzzle_page.h"
#include "ui/dialogs/booklet_dialog.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

constexpr char kBookletBusy[] = "Creating puzzles - Please Wait";
constexpr int kCreationShare = 80;  // of the booklet's progress; the pages take the rest

}  // namespace

PaperGrid Commands::GridOnPaper() const {
  const Settings& settings = view_.CurrentSettings();
  PaperGrid grid;
  grid.symbols = game_.Grid();
  grid.box = ToQColor(settings.SudBackCol);
  grid.cell = ToQColor(settings.SudSqrCol);
  for (int k = 1; k <= game_.CellCount(); ++k)
    grid.inks << (game_.InkOf(k) == Ink::Program ? ToQColor(settings.SudFontCol) : Qt::black);
  return grid;
}

// As Save does, the program asks itself before replacing a file: the dialog would not know the
// name with its suffix added.
std::optional<QString> Commands::AskPdfPath() {
  const std::optional<QString> fileName = OpenSaveDialog(
      kSaveDialogFlags, view_.DialogOwner(), app_folder_,
      QStringLiteral(" Enter the name of the PDF file:"), QStringLiteral("PDF file (*.pdf)"), true);
  if (!fileName) return std::nullopt;
  const QString path = WithPdfSuffix(*fileName);
  if (QFileInfo::exists(path)) {
    const int answer = ShowPlatformBox(
        view_.DialogOwner(),
        {QStringLiteral("File already exists\r\rDo you wish to overwrite this file."),
         QStringLiteral("File Exists"), BoxIcon::Stop, BoxButtons::YesNo});
    if (answer != kAnswerYes) return std::nullopt;
  }
  return path;
}

void Commands::ShowPdfError(const QString& path, const QString& reason) {
  ShowFileError(QStringLiteral("The PDF file could not be written:\n") + path +
                QStringLiteral("\n\n") + reason);
}

void Commands::Print() {
  if (busy_) return;
  BusyScope busy(busy_);
  const PaperGrid grid = GridOnPaper();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  QPrintPreviewDialog preview(&printer, view_.DialogOwner());
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&grid](QPrinter* target) { PaintPuzzlePage(*target, grid); });
  preview.exec();
}

void Commands::ExportPdf() {
  if (busy_) return;
  BusyScope busy(busy_);
  const std::optional<QString> path = AskPdfPath();
  if (!path) return;
  if (const auto error = WritePuzzlePdf(*path, GridOnPaper())) ShowPdfError(*path, *error);
}

void Commands::PrintBooklet() {
  if (busy_) return;
  BusyScope busy(busy_);
  BookletDialog dialog(view_.DialogOwner());
  if (dialog.exec() != QDialog::Accepted) return;
  const BookletOptions options = dialog.Options();
  if (dialog.Destination() == BookletDialog::Output::Pdf) {
    const std::optional<QString> path = AskPdfPath();
    if (!path) return;
    const std::vector<BookletPuzzle> puzzles = CreateBooklet(options);
    const auto error = WriteBookletPdf(*path, puzzles, options, PagesProgress());
    host_.ShowProgress({}, false, 0);
    if (error) ShowPdfError(*path, *error);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  QPrintDialog print(&printer, view_.DialogOwner());
  if (print.exec() != QDialog::Accepted) return;
  const std::vector<BookletPuzzle> puzzles = CreateBooklet(options);
  const bool printed = PaintBooklet(printer, puzzles, options, PagesProgress());
  host_.ShowProgress({}, false, 0);
  if (!printed) ShowFileError(QStringLiteral("The puzzles could not be printed."));
}

std::vector<BookletPuzzle> Commands::CreateBooklet(const BookletOptions& options) {
  host_.ShowProgress(kBookletBusy, true, 0);
  return CreateBookletPuzzles(creator_, engine_, options.level, options.count, [this](int done) {
    host_.ShowProgress(kBookletBusy, true, done * kCreationShare / 100);
  });
}

BookletProgress Commands::PagesProgress() {
  return [this](int done) {
    host_.ShowProgress(kBookletBusy, true, kCreationShare + done * (100 - kCreationShare) / 100);
  };
}

}  // namespace norvane
