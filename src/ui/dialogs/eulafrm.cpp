/*
 * Shows the licence with two answers and an OK button, and turns the choice into the dialog's
 * result. The constructor builds the header and the body, loads the text, then sizes and centres
 * the window. From then on OnOk is what ends the dialog, accepted or rejected by the button that
 * is checked. closeEvent and the empty reject() swallow the other ways of closing, so a caller of
 * exec() gets a real answer.
 */
#include "ui/dialogs/eulafrm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "graphics/colours.h"
#include "graphics/gradient_pane.h"
#include "graphics/toolbar_images.h"
#include "language/translations.h"

namespace norvane {
namespace {

// A sunken QFrame line is drawn from the palette's Dark and Light roles, so replacing these two
// recolours the groove without a style sheet.
QFrame* Line(QColor dark, QColor light, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  QPalette pal = line->palette();
  pal.setColor(QPalette::Dark, dark);
  pal.setColor(QPalette::Light, light);
  line->setPalette(pal);
  return line;
}

}  // namespace

// Qt::CustomizeWindowHint drops the default title bar buttons; with only WindowTitleHint added
// back, the window has a title but no close box.
EULAfrm::EULAfrm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(tr("Norvane - Licence Agreement"));
  setAutoFillBackground(true);
  setPalette(QPalette(ToQColor(16761024)));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 10);
  layout->addWidget(BuildHeader());
  layout->addWidget(Line(QColor(90, 90, 120), Qt::white, this));

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 6, 12, 0);
  text1_ = new QPlainTextEdit(this);
  text1_->setReadOnly(true);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setMinimumSize(460, 220);
  body->addWidget(text1_);
  option1_[0] =
      new QRadioButton(tr("I agree with the terms and conditions of this license above."), this);
  option1_[1] =
      new QRadioButton(tr("I do NOT agree with the terms and conditions of this license."), this);
  body->addWidget(option1_[0]);
  body->addWidget(option1_[1]);
  body->addWidget(Line(QColor(128, 128, 160), Qt::white, this));
  cmd1_ = new QPushButton(tr("OK"), this);
  cmd1_->setEnabled(true);
  cmd1_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmd1_);
  body->addLayout(buttons);
  layout->addLayout(body);

  connect(option1_[0], &QRadioButton::clicked, cmd1_, [this] { cmd1_->setEnabled(true); });
  connect(option1_[1], &QRadioButton::clicked, cmd1_, [this] { cmd1_->setEnabled(true); });
  connect(cmd1_, &QPushButton::clicked, this, &EULAfrm::OnOk);

  // The text box must exist by now, and the size must be settled before the centring below reads
  // rect().
  Display_License();
  adjustSize();
  // With no screen the window stays where the system puts it. Example: an available area of 1920 x
  // 1080 has its centre at (959, 539), a 500 x 400 window at (249, 199), so the window moves to
  // (710, 340).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

// Defined here because eulafrm.h only forward-declares GradientPane, and the conversion to
// QWidget* needs the full class.
QWidget* EULAfrm::Header() const {
  return header_;
}

QWidget* EULAfrm::BuildHeader() {
  header_ = new GradientPane(RGB(25, 71, 152), RGB(197, 221, 250), GradientPane::Fill::Ramp, this);
  auto* row = new QHBoxLayout(header_);
  row->setContentsMargins(12, 8, 12, 8);
  auto* icon = new QLabel(header_);
  icon->setPixmap(QPixmap::fromImage(ProgramIcon(40)));
  row->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  auto* heading = new QLabel(tr("End User License Agreement"), header_);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setUnderline(true);
  heading->setFont(bold);
  auto* intro = new QLabel(
      tr("Norvane is free. Please read the licence below; to use the program, accept it and "
         "press OK."),
      header_);
  intro->setWordWrap(true);
  for (QLabel* label : {heading, intro}) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
  }
  texts->addWidget(heading);
  texts->addWidget(intro);
  row->addLayout(texts, 1);
  return header_;
}

// The licence in the language the program speaks, where there is one; the English otherwise.
void EULAfrm::Display_License() {
  QFile file(QStringLiteral(":/texts/licence_%1.txt").arg(CurrentLanguage()));
  // The name can still be changed because the file is not open yet. If neither text can be opened,
  // the box keeps what it had.
  if (!file.exists()) file.setFileName(QStringLiteral(":/texts/licence.txt"));
  if (file.open(QIODevice::ReadOnly)) text1_->setPlainText(QString::fromUtf8(file.readAll()));
}

void EULAfrm::OnOk() {
  if (option1_[0]->isChecked()) {
    accept();
  } else if (option1_[1]->isChecked()) {
    // done() is called directly because reject() is overridden to do nothing. With neither button
    // checked OnOk falls through and the dialog stays open.
    done(QDialog::Rejected);
  }
}

void EULAfrm::closeEvent(QCloseEvent* e) {
  // An ignored close event keeps the window open, even when the request comes from the window
  // manager rather than a close box.
  e->ignore();
}

}  // namespace norvane
