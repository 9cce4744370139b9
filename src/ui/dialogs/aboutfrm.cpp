/*
 * Builds a small dialog of centred labels, some of which act as links for writing a mail or
 * opening the web page. The labels have no link behaviour of their own: the dialog installs itself
 * as their event filter, colours a link when the pointer enters it and carries out the action when
 * a mouse button is released on it. Mouse moves over the dialog's own surface set the link colours
 * back.
 */
#include "ui/dialogs/aboutfrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphics/colours.h"
#include "graphics/grid_box.h"
#include "graphics/toolbar_images.h"
#include "ui/dialogs/program_info.h"
#include "ui/dialogs/shell.h"

namespace norvane {
namespace {

// 16711680 is 255 x 65536, which is full blue where red is the lowest byte and blue the third.
const QColor kLinkBlue = ToQColor(16711680);
const QColor kLinkHover = ToQColor(RGB(134, 4, 176));

QFont ArialFont(int points, bool bold) {
  QFont font = ArialTypeface();
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// The program's name in white over a dark copy of itself, one pixel down and to the right.
class ShadowTitle : public QWidget {
 public:
  explicit ShadowTitle(QWidget* parent) : QWidget(parent) {
    QFont font = ArialFont(20, true);
    font.setUnderline(true);
    setFont(font);
    // The extra pixels leave room for the shadow, which is drawn one pixel lower than the text.
    setMinimumHeight(fontMetrics().height() + 4);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QString name = QString::fromLatin1(kProgramName);
    // The shadow has to be drawn first, so that the white text lies on top of it.
    p.setPen(Qt::black);
    p.drawText(rect().translated(1, 1), Qt::AlignCenter, name);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, name);
  }
};

}  // namespace

Aboutfrm::Aboutfrm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("About "));
  // Without tracking, mouseMoveEvent would come only while a button is held, and links would keep
  // their hover colour after the pointer has left them.
  setMouseTracking(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(QPixmap::fromImage(ProgramIcon(32)));
  top->addWidget(icon, 0, Qt::AlignTop | Qt::AlignLeft);
  top->addWidget(new ShadowTitle(this), 1);
  // Balances the icon on the left, so that the title stays near the middle of the dialog.
  top->addSpacing(32);
  layout->addLayout(top);

  label2_ = new QLabel(tr("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
  label2_->setFont(ArialFont(12, true));
  label2_->setAlignment(Qt::AlignCenter);
  layout->addWidget(label2_);
  for (const QString& line :
       {tr("Free software, given away under the licence shown at the first start."),
        tr("Copyright (c) the Norvane developers.")}) {
    auto* notice = new QLabel(line, this);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
  }
  layout->addSpacing(8);
  label4_[0] = LinkLabel(tr("Write to the makers of Norvane"));
  label4_[1] = new QLabel(tr("and look at the other free programs on their web page:"), this);
  label4_[1]->setAlignment(Qt::AlignCenter);
  // This line does not go through LinkLabel, so it keeps the look of plain text, but with the
  // filter a click on it starts a mail just like the line above.
  label4_[1]->installEventFilter(this);
  label5_ = LinkLabel(QString::fromLatin1(kWebAddress));
  for (QLabel* label : {label4_[0], label4_[1], label5_}) layout->addWidget(label);

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addStretch();
  layout->addLayout(buttons);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString Aboutfrm::MailSubject() {
  return QStringLiteral("SuDoku Ver %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

QLabel* Aboutfrm::LinkLabel(const QString& text) {
  auto* label = new QLabel(text, this);
  QFont font = label->font();
  font.setItalic(true);
  font.setUnderline(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  SetLinkColour(label, kLinkBlue);
  return label;
}

void Aboutfrm::SetLinkColour(QLabel* label, QColor colour) {
  // Works on a copy of the label's palette and changes only the text colour, leaving its other
  // colours as they are.
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

bool Aboutfrm::eventFilter(QObject* watched, QEvent* e) {
  const bool isMailLine = watched == label4_[0] || watched == label4_[1];
  if (e->type() == QEvent::Enter && (watched == label4_[0] || watched == label5_)) {
    SetLinkColour(static_cast<QLabel*>(watched), kLinkHover);
  } else if (e->type() == QEvent::MouseButtonRelease) {
    if (isMailLine) SendMail(this, QString::fromLatin1(kContactAddress), MailSubject(), QString());
    // The label's text is itself the address that gets opened, so what is shown and what is opened
    // cannot differ.
    if (watched == label5_) OpenWithShell(label5_->text(), this, QString(), 0, QString());
  }
  // The base class result is passed on rather than true, so the label still gets the event.
  return QDialog::eventFilter(watched, e);
}

void Aboutfrm::mouseMoveEvent(QMouseEvent* e) {
  SetLinkColour(label4_[0], kLinkBlue);
  SetLinkColour(label5_, kLinkBlue);
  QDialog::mouseMoveEvent(e);
}

}  // namespace norvane
