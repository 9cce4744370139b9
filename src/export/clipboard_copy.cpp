/*
 * Puts a picture on Qt's global clipboard, leaving the X11 mouse selection alone.
 */
#include "export/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>

namespace norvane {

void CopyImageToClipboard(const QImage& image) {
  QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

}  // namespace norvane
