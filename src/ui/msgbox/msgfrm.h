// The program's balloon message box: a borderless window shaped like a rounded speech balloon,
// with a tail that points at a place on the screen and a shadow darkened from the screen behind.
//
//   msg_Box      modal: title, message, icon, a button set, an optional check box; returns the
//                code of the button pressed (+100 when the check box is ticked).
//   MsgAuto_box  timed: title, message and icon; returns at once and closes itself after a
//                number of seconds or when its close image is clicked.
//
// Every call builds a fresh msgFrm. Tests may install a responder that answers in its place.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

#include "ui/msgbox/balloon_request.h"
#include "ui/msgbox/balloon_shape.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace norvane {

// Shows the modal box for request and returns the code of the button pressed (BalloonAnswer),
// plus kBalloonTicked when the check box was shown and is ticked. request.timed and seconds are
// not used.
std::int16_t msg_Box(const BalloonRequest& request);
// Shows the timed box for request.seconds (1 .. 32) and returns "" at once. Only prompt,
// caption, icon, noPointer, x, y, colour, intensity and shadow count.
QString MsgAuto_box(const BalloonRequest& request);

// Test seam: while a responder is set, msg_Box / MsgAuto_box hand the request to it instead of
// opening a window; msg_Box returns what it returns (ignored for the timed box). An empty
// function restores the windows.
using BalloonResponder = std::function<int(const BalloonRequest&)>;
void SetBalloonResponder(BalloonResponder responder);

// The box window. Child object names: plain box "F1_0" (frame), "P1", "LblTitle", "lblmsg",
// "Check1", "cmd1_0" .. "cmd1_2"; timed box "F1_2" (frame), "aPic", "aTitle", "aMsg",
// "command1" (the close image).
class msgFrm : public QDialog {
  Q_OBJECT

 public:
  // --- Building and showing ---
  // Lays out, shapes and places a box for request (the shadow is taken from the screen now);
  // does not show it.
  explicit msgFrm(const BalloonRequest& request);
  // Plain box: shows it modally and returns msg_Box's result code. Precondition: !timed.
  int Show_Modal();
  // Timed box: shows it on top without waiting and starts its timer; the box deletes itself
  // when it closes. Precondition: timed, created with new.
  void Show_Timed();

  // --- Reading a box (tests) ---
  QColor BoxColour() const { return colour_; }
  QRect BodyRect() const;                     // the body, window coordinates
  TailCorner Tail() const { return tail_; }   // None with NoPointer and after a drag
  bool HasShadow() const { return shadow_; }  // a shadow is drawn now
  int Intensity() const { return intensity_; }
  int DefaultButton() const { return default_; }  // 0 none, else 1..3 (cmd1_0 .. cmd1_2)
  int Code() const { return code_; }              // the button's code; 0 before a click
  int CloseIcon() const { return closeIcon_; }    // timed box: 9, 10 or 11
  bool Dragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Escape and closing the window press the Cancel button when the set has one, or the OK
  // button when it is the only one; otherwise the plain box stays open. The timed box simply
  // closes.
  void reject() override;

 private:
  // Layout (msgfrm_layout.cpp). Both return the window height the frame needs.
  int BuildPlainFrame(const BalloonRequest& request);
  int BuildTimedFrame(const BalloonRequest& request);
  QFrame* NewFrame(const char* name);
  QLabel* NewTitle(QWidget* frame, const char* name, const QString& text);
  QLabel* NewMessage(QWidget* frame, const char* name, const QString& text);
  void SetIcon(QLabel* picture, QLabel* title, int icon);  // icon 0 hides the picture
  void AddButtons(const BalloonRequest& request, QFrame* frame, int frameHeight);

  // Shape and shadow (msgfrm.cpp).
  void ShapeAndPlace(const BalloonRequest& request, int height);
  void Redraw(bool withShadow);  // builds face_ and the mask; withShadow grabs the screen
  void PressButton(int code);
  void SetCloseIcon(int number);

  QColor colour_;
  bool timed_ = false;
  bool shadowWanted_ = true;
  int intensity_ = 0;
  int default_ = 0;
  int code_ = 0;
  int seconds_ = 0;
  int closeIcon_ = 0;
  TailCorner tail_ = TailCorner::None;
  bool shadow_ = false;
  bool armed_ = false;     // the left button went down on the body
  bool dragging_ = false;  // ... and the box has moved since
  QPoint dragOffset_;
  QImage face_;  // the window's picture: backdrop, shadow, body and tail

  QCheckBox* check1_ = nullptr;
  QPushButton* cmd1_[3] = {};
  QLabel* command1_ = nullptr;
  QTimer* timer1_ = nullptr;
};

}  // namespace norvane
