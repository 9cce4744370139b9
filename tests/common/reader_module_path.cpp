// Linked into every test of the window: the picture reader module is named before main runs,
// since the tests do not run beside the program, where the window looks for it.

#include "vision/loaded_reader.h"

namespace {

const bool kModuleNamed = [] {
  norvane::vision::SetReaderModulePath(QStringLiteral(NORVANE_READER_MODULE));
  return true;
}();

}  // namespace
