// Projection, the window that looks ahead from the planet the economic simulator shows: its next turns as
// charts (colonists and natives against their maxima, both peoples' happiness over the attitude bands,
// the total income, each mineral left in the ground), a line with the turns that matter, and on a second
// tab the tax curve of each people.
//
// How a value travels: the simulator signals the end of each recalculation; the window copies the
// simulator's state (its host settings included), hands it with the number of turns to the core
// (ChartProjection, ChartTaxCurves, TurnsThatMatterText), and puts the series the core returned into the
// charts and its text into the label. The window computes nothing itself.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "economics/core/economic_state.h"
#include "economics/core/projection_chart.h"
#include "economics/ui/projection/chart_pieces.h"
#include "shell/core/number_format.h"
#include "shell/core/shared_state.h"
#include "shell/ui/window_registry.h"

class QAreaSeries;
class QLabel;
class QLineSeries;
class QSpinBox;
class QTabWidget;

namespace sky {

class EconomicSim;
class NumericEntry;
class TaxCurveCharts;

inline constexpr int kMostProjectedTurns = 50;

class Projection : public QMainWindow {
    Q_OBJECT
public:
    // Follows `simulator` while it is open; without one it looks ahead from a fresh simulated world.
    Projection(SharedState& shared, EconomicSim* simulator, QWidget* parent = nullptr);
    ~Projection() override;

    // Looks ahead again from the simulator's state as it is now. Only the tab in front is redrawn at
    // once; the other follows when it is brought to the front, since a chart that is not shown still
    // costs its whole layout.
    void Redraw();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildTurnsTab();
    void BuildBands();
    void ShowBands();
    void ShowTurns();
    void ShowTaxCurves();
    void ShowCurrentTab();
    const EconomicState& Planet() const;

    SharedState& shared_;
    QPointer<EconomicSim> simulator_;
    EconomicState fallback_;
    NumberFormat format_;
    NumericEntry* entry_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QSpinBox* spnTurns_ = nullptr;
    QLabel* lblTurnsThatMatter_ = nullptr;
    ChartPieces population_;
    ChartPieces happiness_;
    ChartPieces income_;
    ChartPieces minerals_;
    QLineSeries* serColonists_ = nullptr;
    QLineSeries* serMaxColonists_ = nullptr;
    QLineSeries* serNatives_ = nullptr;
    QLineSeries* serMaxNatives_ = nullptr;
    QLineSeries* serColonistHappiness_ = nullptr;
    QLineSeries* serNativeHappiness_ = nullptr;
    QLineSeries* serTotalIncome_ = nullptr;
    std::array<QLineSeries*, kMineralCount> serInGround_{};
    std::vector<AttitudeBand> bands_;
    std::vector<QAreaSeries*> bandSeries_;
    QWidget* taxPage_ = nullptr;
    TaxCurveCharts* taxCurve_ = nullptr;
    ProjectionChart chart_;
    int bandTurns_ = 0;
    int axisTurns_ = 0;
    bool turnsStale_ = true;
    bool taxStale_ = true;
};

} // namespace sky
