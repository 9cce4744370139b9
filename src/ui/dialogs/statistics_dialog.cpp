/*
 * Shows the game records as a table by category, a line about streaks and a chart for one chosen
 * category. The constructor creates the widgets, Fill writes the table and the streaks, and
 * ShowChartOf passes the chosen category's times to the chart. Table rows, entries of the choice
 * box and the records' categories share one index, so their order must stay the same. After a
 * confirmed reset, AskReset runs Fill and ShowChartOf again to bring the window up to date.
 */
#include "ui/dialogs/statistics_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/record_stats.h"
#include "ui/dialogs/statistics_chart.h"
#include "ui/dialogs/statistics_store.h"
#include "ui/dialogs/statistics_texts.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

namespace {

// The macro only marks the texts for translation; MakeTable translates them when the dialog is
// built, as a translator is not yet installed at static initialisation.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Started"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Solved\nby you"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Solved by\nthe program"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Abandoned"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Best\ntime"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Median\ntime"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Hints"),
    QT_TRANSLATE_NOOP("norvane::StatisticsDialog", "Hints a\ngame")};

// The order must match kColumns, since Fill places each text by its position in this list.
QStringList RowTexts(const CategorySummary& s) {
  return {QString::number(s.started),   QString::number(s.player),  QString::number(s.program),
          QString::number(s.abandoned), TimeCell(s.bestMs),         TimeCell(s.medianMs),
          QString::number(s.hints),     AverageCell(s.hintsPerGame)};
}

QTableWidget* MakeTable(QWidget* parent) {
  auto* table =
      new QTableWidget(kRecordCategoryCount, static_cast<int>(std::size(kColumns)), parent);
  table->setObjectName(QStringLiteral("tblStatistics"));
  table->setAccessibleName(StatisticsDialog::tr("Statistics by category"));
  QStringList columns;
  for (const char* text : kColumns) columns << StatisticsDialog::tr(text);
  table->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    rows << CategoryTitle(static_cast<RecordCategory>(i));
  }
  table->setVerticalHeaderLabels(rows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  // Scroll bars can be off because FitTable makes the table large enough for its whole content.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

// The table as large as its cells and headers: every figure shown, no scrolling.
void FitTable(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // Must come after the resizing above, since the header lengths read below are the sums of the
  // new column widths and row heights. The frame counts twice, once for each side.
  const int frame = 2 * table->frameWidth();
  table->setFixedSize(
      table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame,
      table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
}

// The category whose chart opens first: the one of the game that ended last, else level 1.
int NewestCategory(const RecordsData& data) {
  int newest = 0;
  QDateTime when;
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    const std::deque<PlayedGame>& last = data.categories[i].last;
    // Only the back of each list is looked at, so the lists must run from oldest to newest. An
    // invalid date means that no game has been found yet; on equal times the earlier category
    // stays.
    if (!last.empty() && (!when.isValid() || last.back().ended > when)) {
      when = last.back().ended;
      newest = i;
    }
  }
  return newest;
}

}  // namespace

StatisticsDialog::StatisticsDialog(StatisticsStore& store, const QDate& today, QWidget* parent)
    : QDialog(parent), store_(store), today_(today) {
  setWindowTitle(tr("Statistics"));
  table_ = MakeTable(this);

  streaks_ = new QLabel(this);
  streaks_->setObjectName(QStringLiteral("lblStreaks"));

  chart_choice_ = new QComboBox(this);
  chart_choice_->setObjectName(QStringLiteral("cboChart"));
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    chart_choice_->addItem(CategoryTitle(static_cast<RecordCategory>(i)));
  }
  auto* choiceLabel = new QLabel(tr("&Times of:"), this);
  choiceLabel->setBuddy(chart_choice_);
  chart_ = new StatisticsChart(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  reset_ = buttons->addButton(tr("&Reset statistics..."), QDialogButtonBox::ResetRole);
  reset_->setObjectName(QStringLiteral("btnReset"));
  // Close is the default button, so that Enter does not start a reset.
  buttons->button(QDialogButtonBox::Close)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(reset_, &QPushButton::clicked, this, &StatisticsDialog::AskReset);
  connect(chart_choice_, &QComboBox::currentIndexChanged, this, &StatisticsDialog::ShowChartOf);

  auto* choice = new QHBoxLayout;
  choice->addWidget(choiceLabel);
  choice->addWidget(chart_choice_);
  choice->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(streaks_);
  layout->addLayout(choice);
  // The stretch gives the chart the extra height when the dialog grows; the table has a fixed
  // size.
  layout->addWidget(chart_, 1);
  layout->addWidget(buttons);

  Fill();
  chart_choice_->setCurrentIndex(NewestCategory(store_.Records().Data()));
  // Needed because setCurrentIndex signals only a change: the box already stands at 0 after its
  // first item, so choosing category 0 would leave the chart empty.
  ShowChartOf(chart_choice_->currentIndex());
}

void StatisticsDialog::Fill() {
  const RecordsData& records = store_.Records().Data();
  for (int row = 0; row < kRecordCategoryCount; ++row) {
    const QStringList texts = RowTexts(Summarise(records.categories[row]));
    for (int column = 0; column < texts.size(); ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so Fill can be run
      // repeatedly.
      table_->setItem(row, column, item);
    }
  }
  // Has to follow the loop, as the column widths depend on the texts just set.
  FitTable(table_);
  streaks_->setText(StreakText(DailyStreaks(records.dailySolved, today_)));
}

void StatisticsDialog::ShowChartOf(int categoryIndex) {
  // The choice box reports -1 when nothing is selected, which must not reach the array.
  if (categoryIndex < 0 || categoryIndex >= kRecordCategoryCount) return;
  chart_->SetTimes(PlayerTimes(store_.Records().Data().categories[categoryIndex]));
}

void StatisticsDialog::AskReset() {
  const PlatformMessage question{
      tr("Forget every game counted so far, the times, the hints and the streaks of today's "
         "puzzle? This cannot be undone."),
      tr("Reset statistics"), BoxIcon::Exclamation, BoxButtons::YesNo};
  // Any answer but Yes, including a closed box, leaves the records untouched.
  if (ShowPlatformBox(this, question) != kAnswerYes) return;
  if (const std::optional<QString> failure = store_.Reset()) {
    ShowPlatformBox(
        this, PlatformMessage{*failure, tr("Statistics"), BoxIcon::Exclamation, BoxButtons::Ok});
  }
  // Also reached after a failed reset, so the window shows what the store holds now.
  Fill();
  // The choice has not changed and sends no signal, so the chart must be refreshed by hand.
  ShowChartOf(chart_choice_->currentIndex());
}

}  // namespace norvane
