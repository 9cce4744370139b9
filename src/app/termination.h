// A request to end the program from outside (SIGTERM, SIGHUP, SIGINT: a logout, `kill`, Ctrl+C in
// its terminal) closes the windows as the user's own close would, so that the game in progress is
// kept; without it the process would end at once and lose what was played since the last keep.
#pragma once

class QObject;

namespace norvane {

// From now on each of those signals runs QApplication::closeAllWindows on the event loop. Call
// once, after the QApplication exists. Returns false when the signals could not be routed (they
// then keep their default action).
bool CloseWindowsOnTermination(QObject* owner);

}  // namespace norvane
