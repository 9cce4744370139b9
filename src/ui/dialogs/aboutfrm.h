// The about box: the program's name and version, a mail link to the maker and the maker's web
// address.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace norvane {

class Aboutfrm : public QDialog {
  Q_OBJECT

 public:
  explicit Aboutfrm(QWidget* parent = nullptr);

  QLabel* Label2() const { return label2_; }
  QLabel* Label4(int i) const { return label4_[i]; }  // 0 the contact line, 1 the invitation
  QLabel* Label5() const { return label5_; }
  QPushButton* OkButton() const { return ok_; }

  static QString MailSubject();  // "SuDoku Ver " + major + "." + minor

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QLabel* LinkLabel(const QString& text);
  void SetLinkColour(QLabel* label, QColor colour);

  QLabel* label2_ = nullptr;
  QLabel* label4_[2] = {};
  QLabel* label5_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace norvane
