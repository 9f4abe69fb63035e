// The planetary defence simulator window. A value travels like this: a race list, a scroll bar, the
// starbase box or a text box leaving the focus stores its value into the window's DefenceState (text
// boxes through the shared entry-field rules, which correct the text first); unless UpdatingControls is
// up, CalculateDefence then runs the combat core's calculation on the record and the shared ground combat
// factors, colours the victor label by the outcome, and DisplayDefenceValues writes the texts that the
// core made from the record into the boxes and labels. Closing the window hands its defending race to the
// main window as the player's race.
#pragma once

#include <QWidget>

#include "combat/core/defence_calculation.h"
#include "combat/core/defence_state.h"
#include "shell/core/shared_state.h"
#include "shell/ui/control_text_applier.h"
#include "shell/ui/race_menu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace sky {

class NumericEntry;

class DefenceSim : public QWidget {
    Q_OBJECT
public:
    DefenceSim(SharedState& shared, RaceMenu& raceMenu, QWidget* parent = nullptr);
    ~DefenceSim() override;

    void CalculateDefence();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void InitializeDefenceValues();
    void InitializeDefenceControls();
    void EnableStarbaseControls();
    void DisplayDefenceValues();
    // A scroll bar's change: the value is stored, and the simulation recalculated unless the window is
    // copying its record into its own bars.
    void StoreFromBar(int16_t& field, int value);

    SharedState& shared_;
    RaceMenu& raceMenu_;
    combat::DefenceState state_;
    NumericEntry* entry_ = nullptr;
    ControlTextApplier textApplier_{this};

    QComboBox* cmbDefendingRace_ = nullptr;
    QLineEdit* txtDefendingClans_ = nullptr;
    QLabel* lblDefendingTroops_ = nullptr;
    QLineEdit* txtDefencePosts_ = nullptr;
    QScrollBar* vsbDefencePosts_ = nullptr;
    QCheckBox* chkStarbaseInOrbit_ = nullptr;
    QLabel* lblStarbaseDefence_ = nullptr;
    QScrollBar* vsbStarbaseDefence_ = nullptr;
    QLabel* lblBeamTech_ = nullptr;
    QScrollBar* vsbBeamTech_ = nullptr;
    QLabel* lblFightersOnStarbase_ = nullptr;
    QScrollBar* vsbFightersOnStarbase_ = nullptr;
    QComboBox* cmbAttackingRace_ = nullptr;
    QLineEdit* txtAttackingClans_ = nullptr;
    QScrollBar* vsbAttackingClans_ = nullptr;
    QLabel* lblAttackingTroops_ = nullptr;
    QLabel* lblVictor_ = nullptr;
    QLabel* lblSurvivingClans_ = nullptr;
    QLabel* lblEffectiveMass_ = nullptr;
    QLabel* lblBeamArmament_ = nullptr;
    QLabel* lblTotalFighterCompliment_ = nullptr;
};

} // namespace sky
