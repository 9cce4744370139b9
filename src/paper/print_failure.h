// Telling the user why printing failed. QPrinter says only that it failed (its painter would not
// begin, or its state is QPrinter::Error); the reason is found from what it was asked to do.
#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace norvane {

// Nothing when painted is true and printer reports no error; otherwise the reason in words: for
// printing to a file, what is wrong with its name or folder (Qt prints to a PDF file with no name
// where no printer is set up); for a printer, that none is named, that it cannot be reached, or
// that it did not take the pages.
std::optional<QString> PrintFailure(const QPrinter& printer, bool painted);

}  // namespace norvane
