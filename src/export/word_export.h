// The export of the grid picture into a new word-processor document: a .docx file written by
// the program, saved under a new name in a folder (the temporary folder by default) and opened
// with the desktop's default application. The program keeps no link to the file or to the
// application afterwards.
#pragma once

#include <QImage>
#include <QString>

#include "export/temporary_folder.h"

namespace norvane {

// What the export needs of the window.
class ExportHost {
 public:
  virtual ~ExportHost() = default;
  // The status strip's busy display (label, bar 0..100, busy pointer); lets window events run.
  virtual void ShowProgress(const QString& message, bool show, int value) = 0;
  // A note left in the status strip.
  virtual void ShowStatus(const QString& text) = 0;
  // Whether the desktop has an application for documents of kDocxMimeType. The default asks
  // HasDefaultApplication.
  virtual bool HasDocumentApplication();
  // Hands the file to the desktop's default application; false when there is none or it
  // could not be started. The default is OpenWithDefaultApplication.
  virtual bool OpenDocument(const QString& path);
  // A clear message about a failure (the platform's message box).
  virtual void ShowError(const QString& text) = 0;
  // The export was cancelled before it wrote anything: message under title, with the
  // exclamation icon, for seconds, while the window goes on (the timed balloon).
  virtual void ShowCancelled(const QString& message, const QString& title, int seconds) = 0;
};

// The busy display's text, shown through translation.
inline constexpr char kExportBusyText[] =
    QT_TRANSLATE_NOOP("WordExport", "Creating Word Document - Please Wait");
inline constexpr char kDocxMimeType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";  // untranslated

// Writes a one-page document holding the centred title "SuDoku" and picture (see DocxDocument)
// on the paper the system's locale prefers, as "SuDoku-XXXXXX.docx" (a name that did not exist)
// in folder (an empty folder means TemporaryFolder()), and opens it through host. Progress
// shows 5, 10, 15, 20, 25, 35, 45, 55, 65, 75, 85, 95 and 100 with kExportBusyText and is
// hidden at the end, whatever happens.
// Returns true when the document was written and handed to the desktop. Otherwise:
//  - the desktop has no application for documents (asked right after step 5): ShowCancelled
//    with "MS Word does not appear to be installed on this system.", titled "Document creation
//    cancelled", for 8 seconds; nothing is written;
//  - the document could not be written (no such folder, disk full, a null picture): host's
//    ShowError says so with the path or folder and the reason; no file is left behind;
//  - the application could not be started: ShowError and the status strip tell where the
//    document was kept (the file stays).
bool ExportToWord(const QImage& picture, ExportHost& host,
                  const QString& folder = TemporaryFolder());

}  // namespace norvane
