// The picture reader for the window: ReadPicture, ReadPictureBytes and ReadPictureFile of
// picture_reader.h, defined here to call the reader module, which is loaded the first time one
// of them runs. A program links either this library or the reader itself, never both.
//
// The module is looked for by absolute path only: beside the program, then in the installed
// library folder (lib/norvane/, found from the program's folder); never in the working folder.
#pragma once

#include "vision/picture_reader.h"

namespace norvane::vision {

inline constexpr char kReaderModuleName[] = "libnorvane-vision.so";  // untranslated

// Tests that do not run beside the module name it here, before the first reading.
void SetReaderModulePath(const QString& path);

}  // namespace norvane::vision
