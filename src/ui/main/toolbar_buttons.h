// The main window's toolbar buttons, numbered as the toolbar control counts them (from 1, left
// to right), and the texts that build the toolbar.
#pragma once

#include <QtGlobal>

namespace norvane {

enum class ToolButton : int {
  Open = 1,         // plain
  Save = 2,         // plain
  CreateNew = 3,    // check: pops up the level menu
  Solve = 4,        // check
  Hint = 5,         // check
  Reset = 6,        // plain
  Clear = 7,        // plain
  CopyPicture = 8,  // plain
  Export = 9,       // plain
  Settings = 10,    // check
};

inline constexpr char kToolbarFormatMask[] = "NNC|C|CNN|NN|C";  // untranslated
// Translated in the context "Toolbar"; the translation keeps the ten tips and their | marks.
inline constexpr char kToolbarToolTips[] = QT_TRANSLATE_NOOP(
    "Toolbar",
    "Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for "
    "solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|"
    "Settings");

}  // namespace norvane
