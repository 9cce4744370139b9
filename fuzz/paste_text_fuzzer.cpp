// The paste parser on arbitrary text, checked against the properties it keeps for every text
// (tests/common/paste_properties.h), not only for crashes.
//
// The first byte seeds the places where blanks and frame characters are put in; the others are
// the clipboard's text in UTF-8.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "../tests/common/paste_properties.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QString broken = norvane::test::BrokenPasteProperty(text, data[0]);
  if (!broken.isEmpty()) std::fprintf(stderr, "%s\n", qUtf8Printable(broken));
  FUZZ_CHECK(broken.isEmpty());
  return 0;
}
