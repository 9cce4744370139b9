// How large the window draws the grid, kept from one run to the next in a section of its own of
// the settings file, after the section of the display settings and never among its keys:
//
//   [Setting]
//   SudBackCol=16777215 ...
//   [View]
//   Zoom=150
#pragma once

#include <QString>
#include <optional>

namespace norvane {

inline constexpr char kViewSection[] = "View";  // untranslated
inline constexpr int kZoomActualSize = 100;     // percent
inline constexpr int kZoomLeast = 50;
inline constexpr int kZoomMost = 300;

// The zoom in percent from the settings file: a missing file, section or key, or a value that is
// not a whole number from kZoomLeast to kZoomMost, gives kZoomActualSize.
int ReadZoom(const QString& iniPath);

// Writes Zoom=percent into the section "View" (adding an empty section "Setting" first when the
// file has none, so that "View" follows it). Returns the reason in words when the file was not
// written; nothing when it was.
std::optional<QString> WriteZoom(int percent, const QString& iniPath);

}  // namespace norvane
