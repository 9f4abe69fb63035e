// What the look-ahead charts are built from: a chart view with a value axis along the bottom and one at
// the left, numbers in the user's locale, and line series named as controls are, so that tests and
// screen readers find each by the same word.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace sky {

struct ChartPieces {
    QChartView* View = nullptr;
    QChart* Chart = nullptr;
    QValueAxis* X = nullptr;
    QValueAxis* Y = nullptr;
};

// A chart titled `title`, its view named `name` and read by screen readers as `title`; the axes carry
// `xTitle` and `yTitle`.
ChartPieces MakeChart(const QString& title, const char* name, const QString& xTitle, const QString& yTitle,
                      QWidget* parent);

// A line series named `name`, shown in the legend as `caption`, attached to the chart's two axes.
QLineSeries* AddLine(const ChartPieces& chart, const QString& caption, const char* name, const QColor& colour,
                     bool dashed = false);

// Replaces the series' points by (first + i, values[i]); the series draws once for the whole change.
void SetPoints(QLineSeries* series, const std::vector<double>& values, double first = 1);

// Sets the axis to the range of every value given (with room for nice round ticks), and at least
// lowest..highest.
void FitAxis(QValueAxis* axis, std::initializer_list<const std::vector<double>*> values, double lowest,
             double highest);

} // namespace sky
