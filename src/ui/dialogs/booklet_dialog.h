// The booklet's questions: the level of the new puzzles, how many, how many a page, whether the
// solutions follow, and where the booklet goes (the printer or a PDF file).
#pragma once

#include <QDialog>

#include "creation/booklet_puzzles.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace norvane {

class BookletDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Output { Printer, Pdf };

  explicit BookletDialog(QWidget* parent = nullptr);

  BookletOptions Options() const;                 // as the fields stand
  Output Destination() const { return output_; }  // the button that closed the dialog

  // The fields (object names cboLevel, spnCount, cboPerPage, chkSolutions) and the buttons
  // (btnPrint, btnPdf, and Cancel).
  QComboBox* Level() const { return level_; }
  QSpinBox* Count() const { return count_; }
  QComboBox* PerPage() const { return per_page_; }
  QCheckBox* Solutions() const { return solutions_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* PdfButton() const { return pdf_; }

 private:
  QComboBox* level_ = nullptr;
  QSpinBox* count_ = nullptr;
  QComboBox* per_page_ = nullptr;
  QCheckBox* solutions_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* pdf_ = nullptr;
  Output output_ = Output::Printer;
};

}  // namespace norvane
