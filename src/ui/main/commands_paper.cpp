// The puzzle on paper (printed, or as a PDF file) and booklets of new puzzles.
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
#include "paper/print_failure.h"
#include "paper/puzzle_page.h"
#include "ui/dialogs/booklet_dialog.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/main/overwrite_prompt.h"

namespace norvane {
namespace {

// The busy display's text while a booklet is made and drawn.
QString BookletBusy() {
  return QCoreApplication::translate("Commands", "Creating puzzles - Please Wait");
}

constexpr int kCreationShare = 80;  // of the booklet's progress; the pages take the rest

// The level label ("Level : 4") as printed under the title; empty while no level is known (the
// label reads "Level : ").
QString LevelOnPaper(const QString& label) {
  return label.section(QLatin1Char(':'), 1).trimmed().isEmpty() ? QString() : label.trimmed();
}

}  // namespace

PaperGrid Commands::GridOnPaper() const {
  const Settings& settings = view_.CurrentSettings();
  PaperGrid grid;
  grid.symbols = game_.Grid();
  for (int k = 1; k <= game_.CellCount(); ++k)
    grid.inks << (game_.InkOf(k) == Ink::Program ? ToQColor(settings.SudFontCol) : Qt::black);
  return grid;
}

// As Save does, the program asks itself before replacing a file: the dialog would not know the
// name with its suffix added.
std::optional<QString> Commands::AskPdfPath() {
  const std::optional<QString> fileName =
      OpenSaveDialog(kSaveDialogFlags, view_.DialogOwner(), app_folder_,
                     QCoreApplication::translate("Commands", " Enter the name of the PDF file:"),
                     QCoreApplication::translate("Commands", "PDF file (*.pdf)"), true);
  if (!fileName) return std::nullopt;
  const QString path = WithPdfSuffix(*fileName);
  if (!MayReplaceFile(view_.DialogOwner(), path)) return std::nullopt;
  return path;
}

void Commands::ShowPdfError(const QString& path, const QString& reason) {
  //: %1 is the file, %2 why it could not be written
  ShowFileError(
      QCoreApplication::translate("Commands", "The PDF file could not be written:\n%1\n\n%2")
          .arg(path, reason));
}

void Commands::Print() {
  Game::Working busy(game_);
  const PaperGrid grid = GridOnPaper();
  const QString level = LevelOnPaper(game_.Level());
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  // The preview paints its pages, and the printer's once the print dialog was accepted.
  std::optional<QString> failure;
  QPrintPreviewDialog preview(&printer, view_.DialogOwner());
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
    if (auto reason = PrintFailure(*target, PaintPuzzlePage(*target, grid, level)))
      failure = reason;
  });
  preview.exec();
  //: %1 says why
  if (failure)
    ShowFileError(QCoreApplication::translate("Commands", "The puzzle could not be printed.\n\n%1")
                      .arg(*failure));
}

void Commands::ExportPdf() {
  Game::Working busy(game_);
  const std::optional<QString> path = AskPdfPath();
  if (!path) return;
  const QString level = LevelOnPaper(game_.Level());
  if (const auto error = WritePuzzlePdf(*path, GridOnPaper(), level)) ShowPdfError(*path, *error);
}

void Commands::PrintBooklet() {
  Game::Working busy(game_);
  stop_work_ = false;
  BookletDialog dialog(view_.DialogOwner());
  if (dialog.exec() != QDialog::Accepted) return;
  const BookletOptions options = dialog.Options();
  if (dialog.Destination() == BookletDialog::Output::Pdf) {
    const std::optional<QString> path = AskPdfPath();
    if (!path) return;
    const std::vector<BookletPuzzle> puzzles = CreateBooklet(options);
    if (puzzles.empty() && stop_work_) return;  // a close stopped the making: nothing to write
    const auto error = WriteBookletPdf(*path, puzzles, options, PagesProgress());
    host_.ShowBusy(QString(), false, 0);
    if (error) ShowPdfError(*path, *error);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  QPrintDialog print(&printer, view_.DialogOwner());
  if (print.exec() != QDialog::Accepted) return;
  const std::vector<BookletPuzzle> puzzles = CreateBooklet(options);
  if (puzzles.empty() && stop_work_) return;
  const bool painted = PaintBooklet(printer, puzzles, options, PagesProgress());
  host_.ShowBusy(QString(), false, 0);
  if (const auto failure = PrintFailure(printer, painted))
    //: %1 says why
    ShowFileError(QCoreApplication::translate("Commands", "The puzzles could not be printed.\n\n%1")
                      .arg(*failure));
}

// From the source Create New takes its puzzles from.
std::vector<BookletPuzzle> Commands::CreateBooklet(const BookletOptions& options) {
  if (source_ == PuzzleSource::kFresh) {
    return CreateFreshBooklet(options, BookletBusy(), kCreationShare);
  }
  host_.ShowBusy(BookletBusy(), true, 0);
  return CreateBookletPuzzles(creator_, engine_, options.level, options.count, [this](int done) {
    host_.ShowBusy(BookletBusy(), true, done * kCreationShare / 100);
  });
}

BookletProgress Commands::PagesProgress() {
  return [this](int done) {
    host_.ShowBusy(BookletBusy(), true, kCreationShare + done * (100 - kCreationShare) / 100);
  };
}

}  // namespace norvane
