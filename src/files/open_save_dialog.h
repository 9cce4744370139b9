// The open and save dialogs for puzzle files.
//
// Tests and automation may install a responder: while one is set, OpenSaveDialog asks it
// instead of showing a window.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace norvane {

// Open-file-name flags, with the values of the platform's record.
inline constexpr std::uint32_t kOfnOverwritePrompt = 0x0002;  // ask before replacing a file
inline constexpr std::uint32_t kOfnHideReadOnly = 0x0004;     // no read-only check box
inline constexpr std::uint32_t kOfnPathMustExist = 0x0800;    // the folder must exist
inline constexpr std::uint32_t kOfnFileMustExist = 0x1000;    // the file must exist

inline constexpr std::uint32_t kOpenDialogFlags = 6148;  // file and folder must exist, no check box
inline constexpr std::uint32_t kSaveDialogFlags = 2052;  // folder must exist, no check box

// Shows the open dialog (save false) or the save dialog (save true), modal and owned by owner
// (may be null), starting in initialFolder, with title as window title and filter (in the form
// "SuDoku file (*.sud)") as its one name filter. Of flags: kOfnFileMustExist accepts existing
// files only; kOfnPathMustExist refuses a typed name in a folder that does not exist;
// kOfnOverwritePrompt makes the save dialog ask before an existing file is chosen (the program
// leaves it out and asks itself). The dialog never has a read-only check box, as if
// kOfnHideReadOnly were always set. No suffix is added to a typed name.
// Returns the full path of the file the user chose, or nothing when the dialog was cancelled.
std::optional<QString> OpenSaveDialog(std::uint32_t flags, QWidget* owner,
                                      const QString& initialFolder, const QString& title,
                                      const QString& filter, bool save);

// Answers a dialog in place of the user: the chosen path, or an empty text for "cancelled".
using FileDialogResponder = std::function<QString(bool save, const QString& title)>;
// Replaces the dialog by responder; an empty function brings the dialog back.
void SetFileDialogResponder(FileDialogResponder responder);

}  // namespace norvane
