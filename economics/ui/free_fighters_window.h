// FreeFighters, the free fighter production tool ("Free Fighter Tool").
//
// How a value travels: the free cargo space lives in the controls. A typed amount reaches the cargo bar
// through the commit of txtCargo; the bar's change writes its value back into the box and runs
// CalculateFighters, which lets the core work out the fighters' Tritanium, Molybdenum and supplies in
// the window's FreeFighterState and puts the core's three texts into the result labels.
#pragma once

#include <QWidget>

#include "economics/core/free_fighters.h"
#include "shell/core/shared_state.h"
#include "shell/ui/control_text_applier.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace sky {

class NumericEntry;

class FreeFighters : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: centring and the open flag. The controls open showing 400 KT, which is what
    // CalculateFighters(400) would show, so no calculation runs yet.
    explicit FreeFighters(SharedState& shared, QWidget* parent = nullptr);

    // Works out the cost of the fighters that C KT of free cargo space hold, and shows it.
    void CalculateFighters(int16_t C);

    const FreeFighterState& State() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();

    SharedState& shared_;
    FreeFighterState state_;
    ControlTextApplier textApplier_{this};
    NumericEntry* entry_ = nullptr;

    QLineEdit* txtCargo_ = nullptr;
    QScrollBar* vsbCargo_ = nullptr;
    QLabel* lblTritanium_ = nullptr;
    QLabel* lblMolybdenum_ = nullptr;
    QLabel* lblSupplies_ = nullptr;
};

} // namespace sky
