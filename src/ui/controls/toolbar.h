// A strip of image buttons: plain buttons that report a click and check-type buttons that
// toggle a pressed state, in groups divided by separators, on a gradient or flat background.
//
// FormatMask gives one character per button, left to right: 'N' plain, 'C' check-type; '|'
// puts a separator between two groups and takes no number. Buttons are numbered from 1.
//
//   "NNC|C"  ->  [1][2][3] | [4]
//
// For screen readers the toolbar shows each button as a child named by its tooltip, with a
// press action that works like a click.
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace norvane {

class ToolbarControl : public QWidget {
  Q_OBJECT

 public:
  explicit ToolbarControl(QWidget* parent = nullptr);

  // image holds one iconSize x iconSize picture per button side by side, iconSize in logical
  // pixels (an image with a device pixel ratio of 2 holds twice as many pixels each way, drawn
  // at the same size); pixels of maskColor are transparent. Sizes the control to its buttons.
  void BuildToolbar(const QImage& image, QColor maskColor, int iconSize, const QString& formatMask);
  void SetToolTips(const QString& tips);  // one text per button, split at '|'

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  int ButtonLeft(int index) const;    // in toolbar pixels; 0 for a number out of range
  int ButtonBottom(int index) const;  // in toolbar pixels; 0 for a number out of range
  QRect ButtonRect(int index) const;  // empty for a number out of range
  bool IsCheckType(int index) const;
  bool IsChecked(int index) const;
  QString ToolTipOf(int index) const;

  // Toggles the pressed state of check-type button index; with noEvent false it raises
  // ButtonCheck.
  void CheckButton(int index, bool noEvent);
  // What a click on button index does: ButtonClick for a plain button, the toggle with
  // ButtonCheck for a check-type one; nothing for a number out of range.
  void Press(int index);

  QColor gStartColor{129, 169, 227};
  QColor gEndColor{226, 236, 255};
  bool UseGradient = true;
  QColor BackColor;

 signals:
  void ButtonClick(int index);
  void ButtonCheck(int index, int state);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  struct Button {
    QRect rect;
    QImage image;
    bool checkType = false;
    bool checked = false;
    QString tip;
  };

  int ButtonAt(QPoint pos) const;  // 0 when none
  void PaintButton(QPainter& p, int index) const;

  std::vector<Button> buttons_;
  std::vector<int> separators_;  // x of each separator's centre line
  int hover_ = 0;
  int down_ = 0;
};

}  // namespace norvane
