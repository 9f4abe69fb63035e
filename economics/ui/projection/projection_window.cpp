// The projection window's charts and how it follows the simulator; see projection_window.h.
#include "economics/ui/projection/projection_window.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "economics/core/economic_model.h"
#include "economics/ui/economic_sim_window.h"
#include "economics/ui/projection/tax_curve_charts.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"

namespace sky {

namespace {

// Draws the coming turns and the tax curves of one planet and keeps them in step with the
// simulator. A recalculation or a new number of turns calls Redraw, which marks both tabs stale
// and lets ShowCurrentTab draw only the one in front; the other is drawn when a tab change brings
// it forward. Each tab's drawing clears its own mark, so going back and forth without a change
// redraws nothing. The charts and lines of the turns tab are built once, and later draws replace
// their points from chart_, which the axes, the bands and the texts read too.
const QColor kColonistColour(32, 64, 160);
const QColor kNativeColour(160, 96, 0);
const QColor kIncomeColour(0, 110, 60);
// Indexed by the Mineral value, like serInGround_ and InGround, so the order here decides which
// line gets which colour.
const std::array<QColor, kMineralCount> kMineralColours = {QColor(90, 90, 200), QColor(150, 80, 30),
                                                           QColor(40, 140, 140), QColor(140, 40, 140)};

QColor Shade(const Rgb& colour) {
    // An alpha of 48 out of 255 is about 19 percent, faint enough for the grid to show through.
    return QColor(colour.Red, colour.Green, colour.Blue, 48);
}

} // namespace

Projection::Projection(SharedState& shared, EconomicSim* simulator, QWidget* parent)
    : QMainWindow(parent, Qt::Window), shared_(shared), simulator_(simulator), format_(LocaleNumberFormat()) {
    setObjectName("Projection");
    setWindowTitle("Projection");
    setProperty(kHelpSectionProperty, "projection");
    shared_.ProjectionOpen = kTrue;
    if (simulator_ == nullptr) {
        InitializeValues(fallback_, shared_.CurrentRace);
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabProjection");
    tabs_->addTab(BuildTurnsTab(), "&Turns Ahead");
    // The tax curves are built when their tab first comes forward: a chart costs its building and its
    // first layout, and most openings are for the turns ahead.
    taxPage_ = new QWidget(tabs_);
    taxPage_->setObjectName("TaxCurvePage");
    auto* taxLayout = new QVBoxLayout(taxPage_);
    taxLayout->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(taxPage_, "Tax &Curve");
    setCentralWidget(tabs_);

    entry_ = new NumericEntry(this, format_);
    entry_->EnterActsAsTab({spnTurns_});

    if (simulator_ != nullptr) {
        connect(simulator_, &EconomicSim::Calculated, this, &Projection::Redraw);
    }
    // This and the tab signal are connected after the tabs are added, because adding the first one
    // also changes the current tab, before the window is fully built. Redraw below makes the first
    // drawing.
    connect(spnTurns_, &QSpinBox::valueChanged, this, &Projection::Redraw);
    connect(tabs_, &QTabWidget::currentChanged, this, &Projection::ShowCurrentTab);
    Redraw();
    resize(980, 720);
    CentreOnScreen(this);
}

Projection::~Projection() = default;

QWidget* Projection::BuildTurnsTab() {
    auto* page = new QWidget;
    page->setObjectName("TurnsAhead");
    auto* turnsCaption = new QLabel("Turns &ahead:", page);
    spnTurns_ = new QSpinBox(page);
    spnTurns_->setObjectName("spnTurns");
    spnTurns_->setRange(1, kMostProjectedTurns);
    spnTurns_->setValue(kMostProjectedTurns);
    // A typed number counts when it is committed (Enter or leaving the box), as in every entry field.
    spnTurns_->setKeyboardTracking(false);
    turnsCaption->setBuddy(spnTurns_);

    population_ = MakeChart("Colonists and natives", "chtPopulation", "Turn", "Clans", page);
    serColonists_ = AddLine(population_, "Colonists", "serColonists", kColonistColour);
    serMaxColonists_ = AddLine(population_, "Colonists' maximum", "serMaxColonists", kColonistColour, true);
    serNatives_ = AddLine(population_, "Natives", "serNatives", kNativeColour);
    serMaxNatives_ = AddLine(population_, "Natives' maximum", "serMaxNatives", kNativeColour, true);

    happiness_ = MakeChart("Happiness", "chtHappiness", "Turn", "Happiness", page);
    // Comes after MakeChart, which supplies the chart, and before the lines, so that the lines are
    // drawn over the bands.
    BuildBands();
    serColonistHappiness_ = AddLine(happiness_, "Colonists", "serColonistHappiness", kColonistColour);
    serNativeHappiness_ = AddLine(happiness_, "Natives", "serNativeHappiness", kNativeColour);

    income_ = MakeChart("Total tax income", "chtIncome", "Turn", "MC", page);
    serTotalIncome_ = AddLine(income_, "Total income", "serTotalIncome", kIncomeColour);

    minerals_ = MakeChart("Minerals left in the ground", "chtMinerals", "Turn", "KT", page);
    for (Mineral m : kMinerals) {
        const int i = static_cast<int>(m);
        const QByteArray name = QByteArray("ser") + MineralName(m);
        serInGround_[i] = AddLine(minerals_, MineralName(m), name.constData(), kMineralColours[i]);
    }

    lblTurnsThatMatter_ = new QLabel(page);
    lblTurnsThatMatter_->setObjectName("lblTurnsThatMatter");
    lblTurnsThatMatter_->setWordWrap(true);
    lblTurnsThatMatter_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because allowing selection by keyboard makes QLabel change
    // its focus policy to click only. With Tab the player can reach the text and copy it without a
    // mouse.
    lblTurnsThatMatter_->setFocusPolicy(Qt::TabFocus);
    lblTurnsThatMatter_->setAccessibleDescription("The turns that matter");

    auto* top = new QHBoxLayout;
    top->addWidget(turnsCaption);
    top->addWidget(spnTurns_);
    top->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(population_.View, 0, 0);
    grid->addWidget(happiness_.View, 0, 1);
    grid->addWidget(income_.View, 1, 0);
    grid->addWidget(minerals_.View, 1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addWidget(lblTurnsThatMatter_);
    return page;
}

// Fills bands_ and bandSeries_ side by side, so the same index means the same band in both;
// ShowBands relies on it. The areas have no points yet, as their width depends on the turns.
void Projection::BuildBands() {
    bands_ = AttitudeBands();
    for (const AttitudeBand& band : bands_) {
        // An area series does not own its two edge lines, so the chart is their parent and deletes
        // them.
        auto* upper = new QLineSeries(happiness_.Chart);
        auto* lower = new QLineSeries(happiness_.Chart);
        auto* area = new QAreaSeries(upper, lower);
        area->setObjectName(QString("band_%1").arg(FromDisplayText(band.Word)).replace(' ', '_'));
        area->setName(FromDisplayText(band.Word));
        area->setBrush(Shade(band.Colour));
        area->setPen(Qt::NoPen);
        // Must come before the axes and the legend: a series can be attached to an axis, and has a
        // marker, only once it is in the chart.
        happiness_.Chart->addSeries(area);
        area->attachAxis(happiness_.X);
        area->attachAxis(happiness_.Y);
        bandSeries_.push_back(area);
        for (QLegendMarker* marker : happiness_.Chart->legend()->markers(area)) {
            marker->setVisible(false);
        }
    }
}

void Projection::ShowBands() {
    // The bands span the turns shown; each reaches up to where the next word begins.
    if (bandTurns_ == chart_.Turns) {
        return;
    }
    bandTurns_ = chart_.Turns;
    for (size_t i = 0; i < bands_.size(); ++i) {
        // If one band ran from 40 to 49 and the next began at 50, the first would be drawn up to
        // 50, leaving no gap between them. The last band has no next one and ends at its own
        // highest value. This needs the bands in rising order.
        const double top = i + 1 < bands_.size() ? bands_[i + 1].Lowest : bands_[i].Highest;
        const double bottom = bands_[i].Lowest;
        bandSeries_[i]->upperSeries()->replace({QPointF(1, top), QPointF(bandTurns_, top)});
        bandSeries_[i]->lowerSeries()->replace({QPointF(1, bottom), QPointF(bandTurns_, bottom)});
    }
}

// The QPointer turns null when the simulator is destroyed, so a dead window is never read. The
// result refers to the live state, not to a copy.
const EconomicState& Projection::Planet() const {
    return simulator_ != nullptr ? simulator_->State() : fallback_;
}

void Projection::Redraw() {
    setWindowTitle(QString("Projection - %1").arg(FromGameText(Planet().PlanetName)));
    turnsStale_ = true;
    taxStale_ = true;
    ShowCurrentTab();
}

void Projection::ShowCurrentTab() {
    if (tabs_->currentWidget() == taxPage_) {
        ShowTaxCurves();
    } else {
        ShowTurns();
    }
}

void Projection::ShowTaxCurves() {
    if (!taxStale_) {
        return;
    }
    taxStale_ = false;
    if (taxCurve_ == nullptr) {
        taxCurve_ = new TaxCurveCharts(format_, taxPage_);
        taxPage_->layout()->addWidget(taxCurve_);
        // A child made after its window is shown would otherwise wait for the event loop to appear.
        taxCurve_->show();
        // The tax rate box exists only from now on, so it joins the Enter handling here and not in
        // the constructor; it is found by its object name.
        entry_->EnterActsAsTab({taxCurve_->findChild<QSpinBox*>("spnTaxRate")});
    }
    taxCurve_->Show(ChartTaxCurves(Planet()));
}

void Projection::ShowTurns() {
    if (!turnsStale_) {
        return;
    }
    turnsStale_ = false;
    ChartProjection(Planet(), spnTurns_->value(), chart_);

    SetPoints(serColonists_, chart_.ColonistClans);
    SetPoints(serMaxColonists_, chart_.MaxColonistClans);
    SetPoints(serNatives_, chart_.NativeClans);
    SetPoints(serMaxNatives_, chart_.MaxNativeClans);
    // The native lines are kept and hidden, not removed, since a later recalculation may bring a
    // planet with natives.
    serNatives_->setVisible(chart_.HasNatives);
    serMaxNatives_->setVisible(chart_.HasNatives);
    SetPoints(serColonistHappiness_, chart_.ColonistHappiness);
    SetPoints(serNativeHappiness_, chart_.NativeHappiness);
    serNativeHappiness_->setVisible(chart_.HasNatives);
    SetPoints(serTotalIncome_, chart_.TotalIncome);
    for (int i = 0; i < kMineralCount; ++i) {
        SetPoints(serInGround_[i], chart_.InGround[i]);
    }

    if (axisTurns_ != chart_.Turns) {
        axisTurns_ = chart_.Turns;
        // One turn still gets an axis of some width; ticks on whole turns, at round numbers.
        const double lastTurn = std::max(chart_.Turns, 2);
        // For 10 turns there is a tick on each, for 20 on every second, for 50 on every fifth.
        const int interval = chart_.Turns <= 10 ? 1 : chart_.Turns <= 20 ? 2 : 5;
        for (ChartPieces* c : {&population_, &happiness_, &income_, &minerals_}) {
            c->X->setRange(1, lastTurn);
            c->X->setTickType(QValueAxis::TicksDynamic);
            // Counting ticks from 0 puts them at 5, 10, 15 for an interval of 5; counting from the
            // axis start would give 1, 6, 11.
            c->X->setTickAnchor(0);
            c->X->setTickInterval(interval);
        }
    }
    // Hidden lines are left out of the fit, so values no one sees cannot stretch the axis.
    if (chart_.HasNatives) {
        FitAxis(
            population_.Y,
            {&chart_.ColonistClans, &chart_.MaxColonistClans, &chart_.NativeClans, &chart_.MaxNativeClans}, 0,
            10);
        FitAxis(happiness_.Y, {&chart_.ColonistHappiness, &chart_.NativeHappiness}, 0, 100);
    } else {
        FitAxis(population_.Y, {&chart_.ColonistClans, &chart_.MaxColonistClans}, 0, 10);
        FitAxis(happiness_.Y, {&chart_.ColonistHappiness}, 0, 100);
    }
    ShowBands();
    FitAxis(income_.Y, {&chart_.TotalIncome}, 0, 10);
    FitAxis(minerals_.Y, {&chart_.InGround[0], &chart_.InGround[1], &chart_.InGround[2], &chart_.InGround[3]},
            0, 10);
    lblTurnsThatMatter_->setText(FromDisplayText(TurnsThatMatterText(chart_)));
    // A chart is a picture; a screen reader hears its figures from the description.
    const std::pair<ChartPieces*, ProjectionChartKind> described[] = {
        {&population_, ProjectionChartKind::Population},
        {&happiness_, ProjectionChartKind::Happiness},
        {&income_, ProjectionChartKind::Income},
        {&minerals_, ProjectionChartKind::Minerals}};
    // Each summary is made from chart_ after it was filled above, so the spoken figures belong to
    // the lines just drawn.
    for (const auto& [c, kind] : described) {
        c->View->setAccessibleDescription(FromDisplayText(ChartSummaryText(chart_, kind, format_)));
    }
}

void Projection::closeEvent(QCloseEvent* event) {
    // The constructor set this flag; it is cleared here however the closing was asked for.
    shared_.ProjectionOpen = kFalse;
    event->accept();
}

} // namespace sky
