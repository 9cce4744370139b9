#include "files/open_save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace norvane {
namespace {

FileDialogResponder& Responder() {
  static FileDialogResponder responder;
  return responder;
}

// Qt's own dialog, never the desktop's native one (DontUseNativeDialog): the native dialogs
// differ between desktops in what they check and add (suffixes, overwrite questions) and cannot
// be driven by tests, so this way every platform behaves the same.
class PuzzleFileDialog : public QFileDialog {
 public:
  PuzzleFileDialog(std::uint32_t flags, QWidget* owner, const QString& initialFolder,
                   const QString& title, const QString& filter, bool save)
      : QFileDialog(owner, title, initialFolder, filter), flags_(flags) {
    setModal(true);
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode((flags & kOfnFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !(flags & kOfnOverwritePrompt));
    setDefaultSuffix(QString());
  }

 protected:
  // Qt's dialog takes a typed name in a folder that does not exist; with kOfnPathMustExist
  // it says so and stays open instead.
  void accept() override {
    const QStringList chosen = selectedFiles();
    if ((flags_ & kOfnPathMustExist) && !chosen.isEmpty()) {
      const QFileInfo file(chosen.first());
      if (!file.isDir() && !file.dir().exists()) {
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate("OpenSaveDialog",
                                                         "%1\nFolder not found.\nPlease verify the "
                                                         "correct folder name was given.")
                                 .arg(QDir::toNativeSeparators(file.path())));
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  std::uint32_t flags_;
};

// A chosen path; nothing for an empty one.
std::optional<QString> Choice(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace

std::optional<QString> OpenSaveDialog(std::uint32_t flags, QWidget* owner,
                                      const QString& initialFolder, const QString& title,
                                      const QString& filter, bool save) {
  if (Responder()) return Choice(Responder()(save, title));

  // Held by a guard: the owner may be destroyed while exec() runs, taking the dialog along.
  QPointer<QFileDialog> dialog =
      new PuzzleFileDialog(flags, owner, initialFolder, title, filter, save);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  delete dialog;
  if (!accepted || chosen.isEmpty()) return std::nullopt;
  return Choice(chosen.first());
}

void SetFileDialogResponder(FileDialogResponder responder) {
  Responder() = std::move(responder);
}

}  // namespace norvane
