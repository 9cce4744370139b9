// The settings dialog: the three grid colours, the switch for the message boxes' blended
// shadow, and the program's language. It shows the values of the settings file when it is created,
// writes them back on Apply or OK and hands them to its caller; Cancel and the close box write
// nothing.
//
// Made for one opening: create it, exec() it, drop it.
#pragma once

#include <QDialog>
#include <functional>

#include "files/settings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTabWidget;

namespace norvane {

class ColourPicker;

class SettingFrm : public QDialog {
  Q_OBJECT

 public:
  // iniPath: the settings file; its values are read into the controls at once. apply is called
  // by every Apply_Settings with the values just written; it may be empty.
  SettingFrm(const QString& iniPath, std::function<void(const Settings&)> apply,
             QWidget* parent = nullptr);

  // Reads the four settings from the file (defaults for missing ones) into the controls; the
  // check box is ticked only for NoAlphaBlending 1.
  void acquire_settings();
  // Writes SudBackCol, SudFontCol, SudSqrCol and NoAlphaBlending, in that order, into the
  // file's "Setting" section as decimal text (one write of the file), then calls apply with the
  // same values. When the file could not be written, a message names it and the reason.
  void Apply_Settings();

  ColourPicker* cp1(int i) const { return cp1_[i]; }  // 0 font, 1 background, 2 squares
  QCheckBox* Check1() const { return check1_; }
  QPushButton* Command1(int i) const { return command1_[i]; }  // 0 Apply, 1 OK, 2 Cancel
  QTabWidget* TabStrip() const { return tabs_; }
  // The program's language: first "the desktop's", then each offered language by its own name.
  QComboBox* LanguageBox() const { return language_; }

 protected:
  void showEvent(QShowEvent* e) override;  // centres the dialog on its screen

 private:
  QWidget* BuildGeneralPanel();
  void Command1_Click(int index);
  Settings ControlValues() const;
  void AddLanguageRow(QGridLayout* grid, int row);
  QString ChosenLanguage() const;  // "" for the desktop's
  void ApplyLanguage();

  QString iniPath_;
  std::function<void(const Settings&)> apply_;
  QTabWidget* tabs_ = nullptr;
  ColourPicker* cp1_[3] = {};
  QCheckBox* check1_ = nullptr;
  QComboBox* language_ = nullptr;
  QString kept_language_;  // the choice in the file when the dialog opened
  QPushButton* command1_[3] = {};
};

}  // namespace norvane
