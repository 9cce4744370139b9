// Play > Statistics: a table of the figures of each category, the daily streaks, a chart of the
// times of one category's last games, and a button that empties the record after asking.
#pragma once

#include <QDate>
#include <QDialog>

#include "game/game_records.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace norvane {

class StatisticsChart;
class StatisticsStore;

class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows store's record as it stands; today is the date the streaks are counted up to.
  StatisticsDialog(StatisticsStore& store, const QDate& today, QWidget* parent = nullptr);

  // The parts (object names tblStatistics, lblStreaks, cboChart, chartTimes, btnReset).
  QTableWidget* Table() const { return table_; }
  QLabel* StreakLabel() const { return streaks_; }
  QComboBox* ChartChoice() const { return chart_choice_; }
  StatisticsChart* Chart() const { return chart_; }
  QPushButton* ResetButton() const { return reset_; }

 private:
  void Fill();
  void ShowChartOf(int categoryIndex);
  void AskReset();

  StatisticsStore& store_;
  QDate today_;
  QTableWidget* table_ = nullptr;
  QLabel* streaks_ = nullptr;
  QComboBox* chart_choice_ = nullptr;
  StatisticsChart* chart_ = nullptr;
  QPushButton* reset_ = nullptr;
};

}  // namespace norvane
