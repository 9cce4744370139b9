// The picture reader as a module of its own: the window loads it (and OpenCV with it) the first
// time it reads a picture, so that starting the window costs nothing for it. The module exports
// one function that hands out the reader's functions.
#pragma once

#include "vision/picture_reading.h"

namespace norvane::vision {

// Changes whenever ReaderEntry or the types it passes change, so that a module of another
// build is refused rather than called.
inline constexpr int kReaderEntryVersion = 1;
inline constexpr char kReaderEntrySymbol[] = "norvane_vision_reader_entry";  // untranslated

struct ReaderEntry {
  int version = kReaderEntryVersion;
  int sizeOfOutcome = sizeof(ReadOutcome);
  ReadOutcome (*readPicture)(const QImage&) = nullptr;
  ReadOutcome (*readPictureBytes)(const QByteArray&) = nullptr;
  ReadOutcome (*readPictureFile)(const QString&) = nullptr;
};

}  // namespace norvane::vision
