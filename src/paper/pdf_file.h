// PDF files written whole or not at all: the pages are drawn in memory, then go into a
// temporary file beside the target, which takes the target's name only when everything was
// written.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPdfWriter;

namespace norvane {

// Paints the pages with paint into a new PDF file at path. paint gets a writer with no painter
// yet and returns false when it could not paint. Returns the reason in words when the file was
// not written; nothing is left behind then.
std::optional<QString> WritePdfFile(const QString& path,
                                    const std::function<bool(QPdfWriter&)>& paint);

// path with ".pdf" added unless it ends in ".pdf" already (in any case).
QString WithPdfSuffix(const QString& path);

}  // namespace norvane
