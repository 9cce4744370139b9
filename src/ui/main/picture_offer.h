// What the clipboard or a drop offers as a picture, and telling a picture file from a puzzle
// file by its first bytes rather than by its name.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

class QMimeData;

namespace norvane {

// The file name filter of the pictures the reader takes, for the open dialog.
// Shown in the Open dialog, translated in the context "Commands".
inline constexpr char kPictureFilter[] =
    QT_TRANSLATE_NOOP("Commands", "Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp)");

struct PictureOffer {
  QString path;  // a local file, or "" when the picture comes as image data
  QImage image;  // the image data when there is no file
};

// The first local file among data's URLs, "" when there is none.
QString FirstLocalFile(const QMimeData& data);
// A picture in data: its first local file when that looks like a picture, else image data
// (a screenshot tool's copy), else nothing.
PictureOffer OfferedPicture(const QMimeData& data);

// True when path is a regular file whose first bytes are those of a picture the reader takes.
// Nothing else is opened (a folder, a pipe), so the test never blocks.
bool IsPictureFile(const QString& path);
// True when path's name ends in one of the picture filter's suffixes, in any letter case.
bool HasPictureName(const QString& path);

}  // namespace norvane
