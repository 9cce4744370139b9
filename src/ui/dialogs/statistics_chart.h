// A line chart of the times of the last games the player solved in one category, oldest on the
// left, with their median as a dashed line; drawn with QPainter.
#pragma once

#include <QWidget>
#include <QtGlobal>
#include <vector>

namespace norvane {

// The time axis: from 0 up to steps * stepMs, a round step (seconds, minutes or hours) chosen
// so that the top is at least maxMs with at most kChartMostSteps steps.
struct ChartScale {
  qint64 stepMs = 0;
  int steps = 0;
  bool operator==(const ChartScale& other) const = default;
};
inline constexpr int kChartMostSteps = 5;
ChartScale ChartScaleFor(qint64 maxMs);

class StatisticsChart : public QWidget {
  Q_OBJECT

 public:
  explicit StatisticsChart(QWidget* parent = nullptr);

  void SetTimes(std::vector<qint64> times);  // ms, oldest first
  const std::vector<qint64>& Times() const { return times_; }
  // Where the i-th time is drawn (0 <= i < Times().size()), in the widget's coordinates.
  QPointF PointOf(std::size_t i) const;

  QSize sizeHint() const override { return {520, 220}; }
  QSize minimumSizeHint() const override { return {260, 140}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF PlotArea() const;
  void DrawAxis(QPainter& painter, const QRectF& plot, const ChartScale& scale) const;
  void DrawTimes(QPainter& painter) const;
  qreal MedianY(const QRectF& plot) const;  // where the median's line lies
  void DrawMedianLabel(QPainter& painter, const QRectF& plot, qreal y) const;

  std::vector<qint64> times_;
};

}  // namespace norvane
