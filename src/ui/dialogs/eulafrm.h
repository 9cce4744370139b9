// The agreement shown on the very first run: the user accepts the licence or the program ends.
#pragma once

#include <QDialog>

class QAbstractButton;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace norvane {

class GradientPane;

class EULAfrm : public QDialog {
  Q_OBJECT

 public:
  explicit EULAfrm(QWidget* parent = nullptr);

  void Display_License();  // puts the licence text into Text1

  QPlainTextEdit* Text1() const { return text1_; }
  QRadioButton* Option1(int i) const { return option1_[i]; }  // 0 agree, 1 do not agree
  QPushButton* cmd1() const { return cmd1_; }
  QWidget* Header() const;

  // Closing without an answer is not offered: no close box, Escape does nothing.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OnOk();
  QWidget* BuildHeader();

  GradientPane* header_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  QRadioButton* option1_[2] = {};
  QPushButton* cmd1_ = nullptr;
};

}  // namespace norvane
