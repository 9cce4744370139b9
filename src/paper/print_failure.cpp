/*
 * Turns a failed print job into a sentence for the user. PrintFailure decides whether there was a
 * failure and passes it on by output format, to the file checks or the printer checks. Both test
 * possible causes in order and return the first that applies, ending in a general message when
 * none does.
 */
#include "paper/print_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace norvane {
namespace {

QString FileFailure(const QString& path) {
  if (path.isEmpty())
    return QCoreApplication::translate("PrintFailure",
                                       "No printer is set up, and no file was named to print to.");
  // A bare name such as "out.pdf" is resolved against the current directory, so the folder tested
  // below is a full path.
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
  if (!folder.isDir()) {
    return QCoreApplication::translate("PrintFailure", "The folder %1 does not exist.")
        .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
  }
  if (file.isDir())
    return QCoreApplication::translate("PrintFailure", "%1 is a folder, not a file.").arg(shown);
  // A file already there is judged by its own permission, a new one by that of the folder it would
  // be created in.
  if (file.exists() ? !file.isWritable() : !folder.isWritable())
    return QCoreApplication::translate("PrintFailure", "There is no permission to write %1.")
        .arg(shown);
  return QCoreApplication::translate("PrintFailure", "The file %1 could not be written.")
      .arg(shown);
}

QString PrinterFailure(const QPrinter& printer) {
  const QString name = printer.printerName();
  if (name.isEmpty()) return QCoreApplication::translate("PrintFailure", "No printer is set up.");
  if (!printer.isValid())
    return QCoreApplication::translate("PrintFailure", "The printer \"%1\" cannot be reached.")
        .arg(name);
  return QCoreApplication::translate("PrintFailure", "The printer \"%1\" did not take the pages.")
      .arg(name);
}

}  // namespace

std::optional<QString> PrintFailure(const QPrinter& printer, bool painted) {
  if (painted && printer.printerState() != QPrinter::Error) return std::nullopt;
  if (printer.outputFormat() == QPrinter::PdfFormat) return FileFailure(printer.outputFileName());
  return PrinterFailure(printer);
}

}  // namespace norvane
