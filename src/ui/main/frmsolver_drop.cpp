// Files and pictures dropped on the window: a dropped file opens as Open opens it (a picture is
// read and reviewed, a puzzle file loaded); image data dropped from another program is read
// and reviewed. The work starts once the drop is over, so that the program the drag came from
// is not kept waiting while the review dialog is open.
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/main/picture_offer.h"

namespace norvane {

bool frmSOLVER::TakesDrop(const QMimeData* mime) const {
  if (mime == nullptr || game_.Busy()) return false;
  return !FirstLocalFile(*mime).isEmpty() || mime->hasImage();
}

void frmSOLVER::dragEnterEvent(QDragEnterEvent* e) {
  if (TakesDrop(e->mimeData())) e->acceptProposedAction();
}

void frmSOLVER::dragMoveEvent(QDragMoveEvent* e) {
  if (TakesDrop(e->mimeData())) e->acceptProposedAction();
}

void frmSOLVER::dropEvent(QDropEvent* e) {
  const QMimeData* mime = e->mimeData();
  if (!TakesDrop(mime)) return;
  e->acceptProposedAction();
  const QString path = FirstLocalFile(*mime);
  const QImage image = path.isEmpty() ? qvariant_cast<QImage>(mime->imageData()) : QImage();
  QTimer::singleShot(0, this, [this, path, image] {
    if (game_.Busy()) return;
    if (path.isEmpty()) {
      commands_->LoadPicture(image, QStringLiteral("the dropped picture"), QStringLiteral("Open"));
    } else {
      commands_->LoadPuzzleFile(path);
    }
    AfterCommand();
  });
}

}  // namespace norvane
