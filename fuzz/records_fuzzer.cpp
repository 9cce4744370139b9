// The record of games' reader on arbitrary bytes: an accepted text is exactly the writer's text
// of the record read, and that record read again is the same record.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "game/record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = norvane::ReadRecords(text);
  if (!read) return 0;
  const QByteArray written = norvane::WriteRecords(*read);
  FUZZ_CHECK(written == text);
  const auto again = norvane::ReadRecords(written);
  FUZZ_CHECK(again && *again == *read);
  return 0;
}
