#include "ui/picture/picture_review.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/cell_geometry.h"
#include "ui/picture/review_grid.h"

namespace norvane {
namespace {

constexpr int kCells = 81;
// Where the digits admit no solution, at least this many of them are numbered for checking,
// and at most kMostSuspects.
constexpr int kFewestSuspects = 3;
constexpr int kMostSuspects = 9;
// The uncertain cells named in the dialog's line at most; the shading shows them all.
constexpr int kMostNamed = 12;

QString CellNames(const std::vector<int>& cells) {
  QStringList names;
  for (const int i : cells) names << QString::fromStdString(CellLabelOf(i + 1, 9));
  return names.join(QStringLiteral(", "));
}

bool Contains(const std::vector<int>& cells, int i) {
  return std::find(cells.begin(), cells.end(), i) != cells.end();
}

}  // namespace

PictureReview::PictureReview(const vision::PictureReading& reading, const QString& source,
                             Rate rate, QWidget* parent)
    : QDialog(parent), reading_(reading), rate_(std::move(rate)) {
  //: %1 is the picture's file name or "the picture on the clipboard"
  setWindowTitle(tr("Puzzle read from %1").arg(source));
  grid_ = new ReviewGrid(this);
  grid_->setObjectName(QStringLiteral("reviewGrid"));
  verdict_line_ = new QLabel(this);
  verdict_line_->setObjectName(QStringLiteral("verdict"));
  verdict_line_->setWordWrap(true);
  QFont bold = verdict_line_->font();
  bold.setBold(true);
  verdict_line_->setFont(bold);
  uncertain_line_ = new QLabel(this);
  uncertain_line_->setObjectName(QStringLiteral("uncertain"));
  uncertain_line_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(this);
  load_ = buttons->addButton(tr("Load puzzle"), QDialogButtonBox::AcceptRole);
  load_->setObjectName(QStringLiteral("loadPuzzle"));
  load_->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(BuildPicture(reading.grid));
  top->addSpacing(12);
  top->addWidget(grid_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  auto* how = new QLabel(tr("Click a cell (or move with the arrows) and type 1-9 to correct it; "
                            "0, Delete or Space empties it."),
                         this);
  how->setWordWrap(true);
  layout->addWidget(how);
  layout->addWidget(verdict_line_);
  layout->addWidget(uncertain_line_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(grid_, &ReviewGrid::Edited, this, [this] { Judge(); });
  Fill();
  Judge();
  PointAtFirstCheck();
}

QString PictureReview::Puzzle() const {
  return grid_->Puzzle();
}

// The straightened grid, as large as the grid as read, so the two can be compared line by line.
QWidget* PictureReview::BuildPicture(const QImage& grid) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("picture"));
  picture->setAccessibleName(tr("The grid as found in the picture"));
  const QSize side = grid_->size();
  picture->setFixedSize(side);
  picture->setAlignment(Qt::AlignCenter);
  if (grid.isNull()) {
    picture->setText(tr("(no picture)"));
  } else {
    picture->setPixmap(
        QPixmap::fromImage(grid.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  return picture;
}

void PictureReview::Fill() {
  for (int i = 0; i < kCells; ++i) {
    ReviewCell* cell = grid_->Cell(i);
    cell->SetDigit(reading_.cells[i].digit, false);
    cell->SetConfidence(reading_.cells[i].confidence);
  }
}

void PictureReview::Judge() {
  const QString puzzle = Puzzle();
  verdict_ = JudgeReading(puzzle.toStdString());
  const bool one = verdict_.kind == ReadingVerdict::Kind::One;
  QString text = VerdictText(verdict_, one && rate_ ? rate_(puzzle) : QString());
  to_check_ = Suspects();
  if (!to_check_.empty()) {
    //: follows the verdict; %1 names cells, such as "B7, C1"
    text += tr(" Check the numbered cells, least certain first: %1.").arg(CellNames(to_check_));
  }
  verdict_line_->setText(text);
  uncertain_line_->setText(UncertainText());
  load_->setEnabled(verdict_.kind != ReadingVerdict::Kind::Clash);
  Mark();
}

void PictureReview::Mark() {
  for (int i = 0; i < kCells; ++i) {
    ReviewCell* cell = grid_->Cell(i);
    if (Contains(verdict_.clashing, i)) {
      cell->SetLook(ReviewCell::Look::Clash);
    } else {
      cell->SetLook(StillUncertain(i) ? ReviewCell::Look::Uncertain : ReviewCell::Look::Certain);
    }
    const auto at = std::find(to_check_.begin(), to_check_.end(), i);
    cell->SetRank(at == to_check_.end() ? 0 : static_cast<int>(at - to_check_.begin()) + 1);
  }
}

// The first cell to check, else the least certain cell not yet typed over, else the first cell.
void PictureReview::PointAtFirstCheck() {
  int first = 0;
  if (!to_check_.empty()) {
    first = to_check_.front();
  } else {
    for (const int i : reading_.UncertainCells()) {
      if (StillUncertain(i)) {
        first = i;
        break;
      }
    }
  }
  grid_->Cell(first)->setFocus(Qt::OtherFocusReason);
}

// Clashing digits: the clashing cells, least certain first. No solution: the digits as read (not
// typed), least certain first: every uncertain one, and at least kFewestSuspects.
std::vector<int> PictureReview::Suspects() const {
  std::vector<int> suspects;
  const std::vector<int> order = reading_.CellsByCertainty();
  if (verdict_.kind == ReadingVerdict::Kind::Clash) {
    for (const int i : order) {
      if (Contains(verdict_.clashing, i)) suspects.push_back(i);
    }
  } else if (verdict_.kind == ReadingVerdict::Kind::None) {
    for (const int i : order) {
      const ReviewCell* cell = grid_->Cell(i);
      if (cell->Digit() == 0 || cell->Typed()) continue;
      const int count = static_cast<int>(suspects.size());
      if (count >= kMostSuspects || (count >= kFewestSuspects && !StillUncertain(i))) break;
      suspects.push_back(i);
    }
  }
  return suspects;
}

QString PictureReview::UncertainText() const {
  const std::vector<int> uncertain = reading_.UncertainCells();
  if (uncertain.empty()) return tr("Every cell was read with certainty.");
  std::vector<int> left;
  for (const int i : uncertain) {
    if (StillUncertain(i)) left.push_back(i);
  }
  const int n = static_cast<int>(uncertain.size());
  const QString counted = n == 1 ? tr("1 cell could not be read with certainty")
                                 : tr("%1 cells could not be read with certainty").arg(n);
  //: %1 is "3 cells could not be read with certainty" or the like
  if (left.empty()) return tr("%1; each of them has been typed over.").arg(counted);
  const int named = std::min(static_cast<int>(left.size()), kMostNamed);
  const QString names = CellNames({left.begin(), left.begin() + named});
  //: %1 names cells, such as "B7, C1"; %2 is the number of cells not named
  const QString listed = static_cast<int>(left.size()) > named
                             ? tr("%1 and %2 more").arg(names).arg(left.size() - named)
                             : names;
  //: %1 is "3 cells could not be read with certainty" or the like, %2 the cells' names
  return tr("%1 (shaded), least certain first: %2.").arg(counted, listed);
}

bool PictureReview::StillUncertain(int index) const {
  return reading_.cells[index].confidence < vision::kCertainConfidence &&
         !grid_->Cell(index)->Typed();
}

}  // namespace norvane
