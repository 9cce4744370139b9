// The one question asked before a file the user named is replaced: Save and the PDF commands
// ask it themselves, because their dialogs do not know the name with its suffix added.
#pragma once

class QString;
class QWidget;

namespace norvane {

// True when nothing is at path yet, or when the user answers Yes to "File already exists" (the
// platform's box "File Exists", owned by owner). False when the user answers No.
bool MayReplaceFile(QWidget* owner, const QString& path);

}  // namespace norvane
