/*
 * Asks which puzzles go into a booklet and whether it is to be printed or saved as a PDF. The
 * constructor fills the controls from a default BookletOptions, and Options reads them back into a
 * new one. Both output buttons accept the dialog, so the accepted result alone does not tell them
 * apart; output_ holds which one was used. The dialog itself prints and saves nothing.
 */
#include "ui/dialogs/booklet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvane {
namespace {

// The same level names as the Level menu's, in the same context.
const char* const kLevelTexts[] = {
    QT_TRANSLATE_NOOP("Levels", "1  (Easy)"),     "2", "3", "4", "5", "6",
    QT_TRANSLATE_NOOP("Levels", "7  (Difficult)")};

}  // namespace

BookletDialog::BookletDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Print puzzles"));
  const BookletOptions defaults;

  level_ = new QComboBox(this);
  level_->setObjectName(QStringLiteral("cboLevel"));
  for (const char* text : kLevelTexts) level_->addItem(QCoreApplication::translate("Levels", text));
  // Levels count from 1 and list entries from 0, so level 3 is entry 2; Options adds the 1 again.
  level_->setCurrentIndex(defaults.level - 1);

  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("spnCount"));
  // The range has to be set before the value, because a spin box limits a new value to its current
  // range, at first 0 to 99.
  count_->setRange(1, BookletOptions::kMaxCount);
  count_->setValue(defaults.count);

  per_page_ = new QComboBox(this);
  per_page_->setObjectName(QStringLiteral("cboPerPage"));
  for (const int n : BookletOptions::kPerPageChoices) {
    // The number is stored as the entry's data as well as its text, and Options reads the data, so
    // it never has to parse what is shown.
    per_page_->addItem(QString::number(n), n);
    if (n == defaults.perPage) per_page_->setCurrentIndex(per_page_->count() - 1);
  }

  solutions_ = new QCheckBox(tr("Solutions on pages of their own"), this);
  solutions_->setObjectName(QStringLiteral("chkSolutions"));
  solutions_->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow(tr("&Level:"), level_);
  form->addRow(tr("&Number of puzzles:"), count_);
  form->addRow(tr("Puzzles per &page:"), per_page_);
  form->addRow(solutions_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // Either button accepts, having noted where the booklet goes.
  const auto add = [this, buttons](const QString& text, const QString& name, Output output) {
    // A button with the action role does not make the box emit accepted, so the click handler
    // below closes the dialog itself.
    QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, output] {
      // Set before accept, so that the choice is already in place when the dialog reports that it
      // has finished.
      output_ = output;
      accept();
    });
    return button;
  };
  print_ = add(tr("&Print..."), QStringLiteral("btnPrint"), Output::Printer);
  pdf_ = add(tr("Save as P&DF..."), QStringLiteral("btnPdf"), Output::Pdf);
  print_->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// Reads the controls at the time of the call, so the dialog must still exist when its caller
// fetches the options.
BookletOptions BookletDialog::Options() const {
  BookletOptions options;
  options.level = level_->currentIndex() + 1;
  options.count = count_->value();
  options.perPage = per_page_->currentData().toInt();
  options.solutions = solutions_->isChecked();
  return options;
}

}  // namespace norvane
