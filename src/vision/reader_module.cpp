// The loadable module's one exported function.

#include "vision/picture_reader.h"
#include "vision/reader_entry.h"

// Fills one static table with the reader's functions, version and outcome size; the pointer stays
// the module's, so callers must not free it.
extern "C" __attribute__((visibility("default"))) const norvane::vision::ReaderEntry*
norvane_vision_reader_entry() {
  using namespace norvane::vision;
  static const ReaderEntry entry{kReaderEntryVersion, sizeof(ReadOutcome), &ReadPicture,
                                 &ReadPictureBytes, &ReadPictureFile};
  return &entry;
}
