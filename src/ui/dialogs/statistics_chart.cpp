/*
 * Paints a series of times as a line with dots over a grid, with the median dashed across it.
 * SetTimes stores the series and asks for a repaint; the geometry is worked out afresh from times_
 * each time it is needed. DrawAxis, PointOf and MedianY all use the scale ChartScaleFor gives for
 * the longest time, which keeps grid, points and median in line with one another. The median
 * functions dereference their result, so paintEvent returns early for an empty series.
 */
#include "ui/dialogs/statistics_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "game/record_stats.h"
#include "ui/dialogs/statistics_texts.h"

namespace norvane {

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// Must stay in ascending order: ChartScaleFor takes the first step that fits, and so the finest
// one.
constexpr qint64 kRoundSteps[] = {5 * kSecond,  10 * kSecond, 15 * kSecond, 30 * kSecond,
                                  kMinute,      2 * kMinute,  5 * kMinute,  10 * kMinute,
                                  15 * kMinute, 30 * kMinute, kHour,        2 * kHour,
                                  6 * kHour,    12 * kHour,   kDay};
constexpr int kMargin = 8;

qint64 Top(const std::vector<qint64>& times) {
  // max_element returns end() for an empty vector, which must not be dereferenced.
  return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

}  // namespace

ChartScale ChartScaleFor(qint64 maxMs) {
  // At least 1 ms, so that there is at least one step and the callers never divide by a range of
  // zero.
  const qint64 top = std::max<qint64>(maxMs, 1);
  // Division rounded up. For a longest time of 2:10, steps of 15 seconds would need 9, steps of 30
  // seconds need 5, so the axis gets 5 steps and ends at 2:30.
  const auto stepsOf = [top](qint64 step) { return (top + step - 1) / step; };
  for (const qint64 step : kRoundSteps) {
    if (stepsOf(step) <= kChartMostSteps) return ChartScale{step, static_cast<int>(stepsOf(step))};
  }
  const qint64 days = (top + kDay - 1) / kDay;  // past the longest step: whole days
  // The step is the smallest number of whole days that keeps within the limit. Example: 12 days
  // give a step of 3 days and an axis of 4 steps.
  const qint64 step = (days + kChartMostSteps - 1) / kChartMostSteps * kDay;
  return ChartScale{step, static_cast<int>(stepsOf(step))};
}

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("chartTimes"));
  setAccessibleName(tr("Times of the last games solved"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StatisticsChart::SetTimes(std::vector<qint64> times) {
  times_ = std::move(times);
  update();
}

// The left margin holds the time labels, sized for "000:00"; the top leaves half a text line for
// the label centred on the highest grid line, and the bottom has room for the caption.
QRectF StatisticsChart::PlotArea() const {
  const QFontMetrics metrics(font());
  const qreal left = metrics.horizontalAdvance(QStringLiteral("000:00")) + 2 * kMargin;
  const qreal top = metrics.height() / 2.0 + kMargin;
  const qreal bottom = metrics.height() + 2 * kMargin;
  return QRectF(left, top, width() - left - 2 * kMargin, height() - top - bottom);
}

QPointF StatisticsChart::PointOf(std::size_t i) const {
  const QRectF plot = PlotArea();
  const ChartScale scale = ChartScaleFor(Top(times_));
  const qreal range = static_cast<qreal>(scale.stepMs) * scale.steps;
  // A single time goes in the middle, which also avoids dividing by size() - 1 = 0. With three
  // times, the points lie at the left edge, the centre and the right edge.
  const qreal x = times_.size() == 1 ? plot.center().x()
                                     : plot.left() + plot.width() * static_cast<qreal>(i) /
                                                         static_cast<qreal>(times_.size() - 1);
  // Widget coordinates grow downwards, so the height is taken off the bottom: 75 seconds on an
  // axis of 150 seconds lands halfway up.
  return {x, plot.bottom() - plot.height() * static_cast<qreal>(times_[i]) / range};
}

void StatisticsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (times_.empty()) {
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, tr("No game solved by you yet."));
    return;
  }
  const QRectF plot = PlotArea();
  DrawAxis(painter, plot, ChartScaleFor(Top(times_)));
  const qreal medianY = MedianY(plot);
  painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
  painter.drawLine(QPointF(plot.left(), medianY), QPointF(plot.right(), medianY));
  DrawTimes(painter);
  // Drawn last, because its background patch has to cover the line of times.
  DrawMedianLabel(painter, plot, medianY);
}

// The grid lines at each step with their times, and the caption under the plot.
void StatisticsChart::DrawAxis(QPainter& painter, const QRectF& plot,
                               const ChartScale& scale) const {
  const QFontMetrics metrics(font());
  for (int i = 0; i <= scale.steps; ++i) {
    const qreal y = plot.bottom() - plot.height() * i / scale.steps;
    painter.setPen(palette().color(i == 0 ? QPalette::Dark : QPalette::Midlight));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(palette().color(QPalette::Text));
    // Centred on its grid line by starting half a text height above it.
    const QRectF label(0, y - metrics.height() / 2.0, plot.left() - kMargin, metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, MinutesSeconds(scale.stepMs * i));
  }
  const QString caption =
      times_.size() == 1
          ? tr("The one game solved by you")
          : tr("The last %1 games solved by you, oldest on the left").arg(times_.size());
  const QRectF below(plot.left(), plot.bottom() + kMargin / 2.0, plot.width(), metrics.height());
  painter.drawText(below, Qt::AlignCenter, caption);
}

void StatisticsChart::DrawTimes(QPainter& painter) const {
  const QColor colour = palette().color(QPalette::Highlight);
  QPainterPath line;
  for (std::size_t i = 0; i < times_.size(); ++i) {
    if (i == 0) {
      line.moveTo(PointOf(i));
    } else {
      line.lineTo(PointOf(i));
    }
  }
  painter.setPen(QPen(colour, 2));
  // With a brush set, drawPath would also fill the area between the line and its closing edge.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
  painter.setBrush(colour);
  // Long series get smaller dots, so that neighbours crowd each other less. A single time shows as
  // a dot only, since its path has no segment.
  const qreal radius = times_.size() > 60 ? 1.5 : 3.0;
  for (std::size_t i = 0; i < times_.size(); ++i) painter.drawEllipse(PointOf(i), radius, radius);
}

qreal StatisticsChart::MedianY(const QRectF& plot) const {
  const ChartScale scale = ChartScaleFor(Top(times_));
  const qreal range = static_cast<qreal>(scale.stepMs) * scale.steps;
  return plot.bottom() - plot.height() * static_cast<qreal>(*MedianMs(times_)) / range;
}

// Above the median's line at the right, on a patch of the background so that the line of times
// never runs through the words.
void StatisticsChart::DrawMedianLabel(QPainter& painter, const QRectF& plot, qreal y) const {
  const QString label = tr("median %1").arg(MinutesSeconds(*MedianMs(times_)));
  const QFontMetrics metrics(font());
  const QRectF place(plot.left() + kMargin, y - metrics.height() - 1, plot.width() - 2 * kMargin,
                     metrics.height());
  // Only measures where the words will fall, so the patch covers the text and 3 pixels on either
  // side instead of the whole width.
  const QRectF patch = painter.boundingRect(place, Qt::AlignRight | Qt::AlignBottom, label);
  painter.fillRect(patch.adjusted(-3, 0, 3, 0), palette().base());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(place, Qt::AlignRight | Qt::AlignBottom, label);
}

}  // namespace norvane
