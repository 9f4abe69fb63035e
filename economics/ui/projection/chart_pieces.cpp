// See chart_pieces.h.
#include "economics/ui/projection/chart_pieces.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QList>
#include <QLocale>
#include <QPen>
#include <QPointF>
#include <QValueAxis>
#include <QVariant>
#include <algorithm>

namespace sky {

ChartPieces MakeChart(const QString& title, const char* name, const QString& xTitle, const QString& yTitle,
                      QWidget* parent) {
    ChartPieces c;
    c.Chart = new QChart;
    c.Chart->setTitle(title);
    // Axis labels follow the user's separators, as every other number of the program does.
    c.Chart->setLocalizeNumbers(true);
    c.Chart->setLocale(QLocale());
    c.Chart->legend()->setAlignment(Qt::AlignBottom);
    c.Chart->setMargins(QMargins(4, 4, 4, 4));
    // No animation: the charts follow every step of the simulator's bars and must be drawn at once.
    c.Chart->setAnimationOptions(QChart::NoAnimation);
    c.X = new QValueAxis(c.Chart);
    c.X->setTitleText(xTitle);
    c.X->setLabelFormat("%.0f");
    c.Y = new QValueAxis(c.Chart);
    c.Y->setTitleText(yTitle);
    c.Y->setLabelFormat("%.0f");
    c.Chart->addAxis(c.X, Qt::AlignBottom);
    c.Chart->addAxis(c.Y, Qt::AlignLeft);
    c.View = new QChartView(c.Chart, parent);
    c.View->setObjectName(name);
    c.View->setAccessibleName(title);
    c.View->setRenderHint(QPainter::Antialiasing);
    c.View->setMinimumSize(360, 220);
    return c;
}

QLineSeries* AddLine(const ChartPieces& chart, const QString& caption, const char* name, const QColor& colour,
                     bool dashed) {
    auto* series = new QLineSeries(chart.Chart);
    series->setObjectName(name);
    series->setName(caption);
    QPen pen(colour);
    pen.setWidthF(2);
    if (dashed) {
        pen.setStyle(Qt::DashLine);
    }
    series->setPen(pen);
    chart.Chart->addSeries(series);
    series->attachAxis(chart.X);
    series->attachAxis(chart.Y);
    return series;
}

void SetPoints(QLineSeries* series, const std::vector<double>& values, double first) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        points.append(QPointF(first + static_cast<double>(i), values[i]));
    }
    series->replace(points);
}

void FitAxis(QValueAxis* axis, std::initializer_list<const std::vector<double>*> values, double lowest,
             double highest) {
    for (const std::vector<double>* series : values) {
        if (!series->empty()) {
            const auto [least, most] = std::minmax_element(series->begin(), series->end());
            lowest = std::min(lowest, *least);
            highest = std::max(highest, *most);
        }
    }
    // Every change of range lays the chart out anew; the simulator's steps mostly leave the range as it
    // was, so the axis keeps the range it was fitted to and is left alone when that has not moved.
    const QPointF fitted(lowest, highest);
    if (axis->property("fittedTo").toPointF() == fitted && axis->property("fittedTo").isValid()) {
        return;
    }
    axis->setProperty("fittedTo", fitted);
    axis->setRange(lowest, highest);
    axis->applyNiceNumbers();
}

} // namespace sky
