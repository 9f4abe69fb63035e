// See tax_curve_charts.h.
#include "economics/ui/projection/tax_curve_charts.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include "shell/ui/native_text.h"

namespace sky {

namespace {

// Draws one chart for each people and reads out the figures of a single rate beneath them. Show
// keeps the new curves, redraws both charts through ShowPeople and rewrites the texts through
// ShowMarks, which ends in ShowRate. A rate typed in the box or picked by hovering reaches
// ShowRate too, through the box's valueChanged signal. ShowRate and ShowMarks read the kept
// curves, so curves_ has to be replaced before either runs.
const QColor kIncomeColour(32, 64, 160);
const QColor kChangeColour(200, 100, 0);
const QColor kAdvisedColour(0, 128, 0);
const QColor kCurrentColour(128, 0, 128);

// A mark from the bottom to the top of the income axis at `rate`; no mark for a rate of -1.
void Mark(QLineSeries* mark, const QValueAxis* axis, int rate) {
    // The line takes the axis range of this moment and does not follow later changes, so the axis
    // must be fitted before its marks are drawn. Rate 30 on an axis from 0 to 500 gives the points
    // (30, 0) and (30, 500).
    if (rate < 0) {
        mark->clear();
        return;
    }
    mark->replace(QList<QPointF>{QPointF(rate, axis->min()), QPointF(rate, axis->max())});
}

} // namespace

TaxCurveCharts::TaxCurveCharts(NumberFormat format, QWidget* parent)
    : QWidget(parent), format_(std::move(format)) {
    setObjectName("TaxCurve");
    colonists_ = MakePeople("Colonists", "Colonist");
    natives_ = MakePeople("Natives", "Native");
    lblTaxAdvice_ = new QLabel(this);
    lblTaxAdvice_->setObjectName("lblTaxAdvice");
    lblTaxAdvice_->setWordWrap(true);
    lblTaxAdvice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblTaxAdvice_->setFocusPolicy(Qt::TabFocus);
    auto* rateCaption = new QLabel("&Read rate:", this);
    spnTaxRate_ = new QSpinBox(this);
    spnTaxRate_->setObjectName("spnTaxRate");
    spnTaxRate_->setRange(0, 100);
    spnTaxRate_->setSuffix("%");
    rateCaption->setBuddy(spnTaxRate_);
    lblTaxRate_ = new QLabel(this);
    lblTaxRate_->setObjectName("lblTaxRate");
    lblTaxRate_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblTaxRate_->setFocusPolicy(Qt::TabFocus);
    lblTaxRate_->setAccessibleDescription("The figures of the rate read");
    // Connected after lblTaxRate_ is made, because ShowRate writes into that label.
    connect(spnTaxRate_, &QSpinBox::valueChanged, this, &TaxCurveCharts::ShowRate);

    auto* charts = new QHBoxLayout;
    charts->addWidget(colonists_.Chart.View);
    charts->addWidget(natives_.Chart.View);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(charts, 1);
    layout->addWidget(lblTaxAdvice_);
    auto* rate = new QHBoxLayout;
    rate->addWidget(rateCaption);
    rate->addWidget(spnTaxRate_);
    rate->addWidget(lblTaxRate_, 1);
    layout->addLayout(rate);
}

TaxCurveCharts::People TaxCurveCharts::MakePeople(const QString& who, const char* prefix) {
    People p;
    const QString name = QString("cht%1Tax").arg(prefix);
    p.Chart = MakeChart(who + ": income and happiness change by tax rate", name.toLatin1().constData(),
                        "Tax rate (%)", "Income (MC)", this);
    p.Chart.X->setRange(0, 100);
    p.Change = new QValueAxis(p.Chart.Chart);
    p.Change->setTitleText("Happiness change");
    p.Change->setLabelFormat("%.0f");
    p.Chart.Chart->addAxis(p.Change, Qt::AlignRight);
    // With the prefix "Colonist", named("Income") gives serColonistIncome. The bytes are a
    // temporary, so a constData() pointer taken from them holds only until the end of the calling
    // statement.
    const auto named = [prefix](const char* what) { return QString("ser%1%2").arg(prefix, what).toLatin1(); };
    p.Income = AddLine(p.Chart, "Income", named("Income").constData(), kIncomeColour);
    // This curve is measured on the right-hand axis, not on income. The series and the axis must
    // both be in the chart before attachAxis, or Qt will not join them.
    p.HappinessChange = new QLineSeries(p.Chart.Chart);
    p.HappinessChange->setObjectName(QString::fromLatin1(named("HappinessChange")));
    p.HappinessChange->setName("Happiness change");
    p.HappinessChange->setPen(QPen(kChangeColour, 2));
    p.Chart.Chart->addSeries(p.HappinessChange);
    p.HappinessChange->attachAxis(p.Chart.X);
    p.HappinessChange->attachAxis(p.Change);
    p.Advised = AddLine(p.Chart, "Safe rate", named("AdvisedTax").constData(), kAdvisedColour, true);
    p.Current = AddLine(p.Chart, "Rate now", named("CurrentTax").constData(), kCurrentColour, true);
    for (QLineSeries* curve : {p.Income, p.HappinessChange}) {
        // The pointer falls between whole rates, so 12.6 is read as 13. Leaving the curve changes
        // nothing, and the box keeps the last rate.
        connect(curve, &QLineSeries::hovered, this, [this](const QPointF& point, bool state) {
            if (state) {
                spnTaxRate_->setValue(qRound(point.x()));
            }
        });
    }
    return p;
}

void TaxCurveCharts::Show(TaxCurves curves) {
    // An empty income curve means that no curves have been shown yet; this must be asked before
    // the move below overwrites it.
    const bool first = curves_.Colonists.Income.empty();
    curves_ = std::move(curves);
    if (first) {
        // The box starts on the planet's own colonist rate; from then on it stays where the player put it.
        const QSignalBlocker quiet(spnTaxRate_);
        spnTaxRate_->setValue(curves_.Colonists.Current);
    }
    ShowPeople(colonists_, curves_.Colonists, true);
    ShowPeople(natives_, curves_.Natives, curves_.HasNatives);
    // The box was set with its signals blocked, or not at all, so the figures of its rate are
    // refreshed from here.
    ShowMarks();
}

void TaxCurveCharts::ShowPeople(People& people, const TaxCurve& curve, bool present) {
    SetPoints(people.Income, curve.Income, 0);
    SetPoints(people.HappinessChange, curve.HappinessChange, 0);
    FitAxis(people.Chart.Y, {&curve.Income}, 0, 10);
    FitAxis(people.Change, {&curve.HappinessChange}, 0, 0);
    // Marks come after FitAxis because they copy its range. For an absent people -1 clears them,
    // so none stay behind from the planet shown before.
    Mark(people.Advised, people.Chart.Y, present ? curve.Advised : -1);
    Mark(people.Current, people.Chart.Y, present ? curve.Current : -1);
    people.Chart.View->setEnabled(present);
}

void TaxCurveCharts::ShowMarks() {
    const auto advice = [this](const TaxCurve& curve, bool natives, const char* who) {
        if (curve.Advised < 0) {
            return QString("%1: every rate costs happiness.").arg(who);
        }
        return QString("Highest rate without loss of happiness: %1.")
            .arg(FromDisplayText(TaxRateText(curve, natives, curve.Advised, format_)));
    };
    QString text = advice(curves_.Colonists, false, "Colonists");
    text += "\n";
    text += curves_.HasNatives ? advice(curves_.Natives, true, "Natives")
                               : QString("This planet has no natives.");
    lblTaxAdvice_->setText(text);
    ShowRate(spnTaxRate_->value());
}

void TaxCurveCharts::ShowRate(int rate) {
    // The box keeps its rates within 0 to 100, which int16_t holds without loss.
    const auto r = static_cast<int16_t>(rate);
    QString text = FromDisplayText(TaxRateText(curves_.Colonists, false, r, format_));
    if (curves_.HasNatives) {
        text += "\n" + FromDisplayText(TaxRateText(curves_.Natives, true, r, format_));
    }
    lblTaxRate_->setText(text);
}

} // namespace sky
