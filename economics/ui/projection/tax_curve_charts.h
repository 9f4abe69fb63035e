// The tax curve tab of the projection window: for each people, the turn's income and happiness change at
// every tax rate 0 to 100, with the highest rate that costs no happiness and the planet's own rate marked.
// The rate box under the charts reads out the figures of one rate for both peoples; hovering over a curve
// moves the box to the rate under the pointer.
#pragma once

#include <QWidget>

#include "economics/core/projection_chart.h"
#include "economics/ui/projection/chart_pieces.h"
#include "shell/core/number_format.h"

class QLabel;
class QLineSeries;
class QSpinBox;

namespace sky {

class TaxCurveCharts : public QWidget {
    Q_OBJECT
public:
    TaxCurveCharts(NumberFormat format, QWidget* parent = nullptr);

    void Show(TaxCurves curves);

    const TaxCurves& Curves() const { return curves_; }

    // Shows the figures of `rate` for both peoples, as choosing it in the rate box does.
    void ShowRate(int rate);

private:
    struct People {
        ChartPieces Chart;
        QValueAxis* Change = nullptr;
        QLineSeries* Income = nullptr;
        QLineSeries* HappinessChange = nullptr;
        QLineSeries* Advised = nullptr;
        QLineSeries* Current = nullptr;
    };

    People MakePeople(const QString& who, const char* prefix);
    void ShowPeople(People& people, const TaxCurve& curve, bool present);
    void ShowMarks();

    NumberFormat format_;
    People colonists_;
    People natives_;
    QSpinBox* spnTaxRate_ = nullptr;
    QLabel* lblTaxRate_ = nullptr;
    QLabel* lblTaxAdvice_ = nullptr;
    TaxCurves curves_;
};

} // namespace sky
