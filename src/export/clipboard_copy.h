// The system clipboard as the destination of a picture.
#pragma once

#include <QImage>

namespace norvane {

// Replaces whatever the clipboard held by image, offered to other programs in every image
// format Qt can write (image/png among them). On X11 the program owns the clipboard from now
// on and hands the picture out while its event loop runs.
void CopyImageToClipboard(const QImage& image);

}  // namespace norvane
