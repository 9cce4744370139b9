// What the window's commands need of the window beyond the puzzle model: the focus, where a cell
// is on screen, the settings, the busy display and an owner for dialogs. The main window
// implements it; tests may fake it. The cells themselves are drawn from the model (Game).
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "files/settings.h"

class QWidget;

namespace norvane {

class GridView {
 public:
  virtual ~GridView() = default;

  // Cells are numbered 1 .. CellCount row by row.
  virtual void FocusCell(int k) = 0;
  virtual int FocusedCell() const = 0;  // the cell with the keyboard focus; 0 for none
  // The screen position of cell k's top-left corner, in pixels.
  virtual QPointF CellScreenPosition(int k) const = 0;

  virtual const Settings& CurrentSettings() const = 0;
  // Takes new settings: the colours repaint the grid at once, NoAlphaBlending counts from the
  // next balloon box on.
  virtual void ApplySettings(const Settings& settings) = 0;
  virtual QString IniPath() const = 0;       // the settings file
  virtual QString ProgramTitle() const = 0;  // the caption of the platform's message boxes

  // The status strip's busy display: label and bar (0 .. 100) shown while show is true, with the
  // busy pointer. Redraws the strip at once; lets no events run.
  virtual void ShowBusy(const QString& message, bool show, int value) = 0;

  // The cells the check found wrong, marked until their symbol changes; the marks of earlier
  // checks go.
  virtual void MarkWrong(const std::vector<int>& cells) = 0;

  // A note left in the status strip until the next busy display.
  virtual void ShowStatusNote(const QString& text) = 0;

  virtual QWidget* DialogOwner() = 0;  // the window that owns the commands' dialogs
  virtual QWidget* GridBox() = 0;      // the box that holds the cells, as displayed
  virtual QWidget* FocusSink() = 0;    // takes the focus so that no cell shows a caret
};

}  // namespace norvane
