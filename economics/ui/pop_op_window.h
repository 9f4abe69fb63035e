// PopOp, the population optimizer window ("Planetary Population Optimization").
//
// How a value travels: the temperature bar's change stores its value as Temperature of the window's
// PopOptimizerState (a typed temperature reaches the bar through the commit of txtTemp) and the race
// list's click stores Race; every change then runs CalculateClans, which stores the death rate bar into
// the state, reads the climate check box, runs the core's climate capacity rule in clans and writes the
// core's text for the result into MaxClans. The death rate label shows the core's text for the bar.
#pragma once

#include <QWidget>

#include "economics/core/population_optimizer.h"
#include "shell/core/number_format.h"
#include "shell/core/shared_state.h"
#include "shell/ui/control_text_applier.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace sky {

class NumericEntry;
class RaceMenu;

class PopOp : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: open flag, centring, defaults, Race menu disabled, the player's race chosen.
    PopOp(SharedState& shared, RaceMenu& raceMenu, QWidget* parent = nullptr);

    // Recomputes the largest colonist population for temperature T and shows it.
    void CalculateClans(int16_t T);

    const PopOptimizerState& State() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SetUpEntryField();
    void ConnectHandlers();
    void FillRaces();
    void RacesClicked();

    SharedState& shared_;
    RaceMenu& raceMenu_;
    PopOptimizerState state_;
    NumberFormat format_;
    ControlTextApplier textApplier_{this};
    NumericEntry* entry_ = nullptr;

    QCheckBox* chkClimateLimitsPop_ = nullptr;
    QLabel* lblCDR_ = nullptr;
    QScrollBar* vsbCDR_ = nullptr;
    QComboBox* cmbRaces_ = nullptr;
    QLineEdit* txtTemp_ = nullptr;
    QScrollBar* vsbTemp_ = nullptr;
    QLabel* MaxClans_ = nullptr;
};

} // namespace sky
