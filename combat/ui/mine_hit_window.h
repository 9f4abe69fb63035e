// MineHit, the mine hit probability calculator ("Mine Hit Calculator").
//
// How a value travels: the odds bar's change stores its value, in tenths of a percent, as MineOdds of
// the window's MineHitState and shows the core's text for the odds; the light-year bar's change stores
// LYTravelled and writes the value back into its box (a typed distance reaches the bar through the commit
// of txtLYTravelled). Either change runs CalculateMineHit, which lets the core work out the trip's chance
// and puts the core's text for it into lblTripHit.
#pragma once

#include <QWidget>

#include "combat/core/mine_hit.h"
#include "shell/core/number_format.h"
#include "shell/core/shared_state.h"
#include "shell/ui/control_text_applier.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace sky {

class NumericEntry;

class MineHit : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: open flag, centring, the defaults, and the first result.
    explicit MineHit(SharedState& shared, QWidget* parent = nullptr);

    // Shows the chance of at least one mine hit on the trip the state describes.
    void CalculateMineHit();

    const combat::MineHitState& State() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SetUpEntryField();
    void ConnectHandlers();

    SharedState& shared_;
    combat::MineHitState state_;
    NumberFormat format_;
    ControlTextApplier textApplier_{this};
    NumericEntry* entry_ = nullptr;

    QLabel* lblMineOdds_ = nullptr;
    QScrollBar* vsbMineOdds_ = nullptr;
    QLineEdit* txtLYTravelled_ = nullptr;
    QScrollBar* vsbLYTravelled_ = nullptr;
    QLabel* lblTripHit_ = nullptr;
};

} // namespace sky
