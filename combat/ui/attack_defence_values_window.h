// The ground combat values editor. A value travels like this: the player types a factor into a race's
// attack or defence box; when the box loses the focus (Tab, Enter, an arrow key, a click elsewhere, or the
// window closing) the shared entry-field rules correct the text in place and the whole number goes
// straight into the shared table of ground attack or defence factors, where the defence simulator reads
// it at its next calculation. The boxes show the tables through the texts the combat core makes of them.
#pragma once

#include <QWidget>
#include <array>

#include "combat/core/ground_combat_texts.h"
#include "shell/core/shared_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sky {

class NumericEntry;

class AttackDefenceValues : public QWidget {
    Q_OBJECT
public:
    explicit AttackDefenceValues(SharedState& shared, QWidget* parent = nullptr);
    ~AttackDefenceValues() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    // The Up and Down arrows move along the ring of all 22 boxes: down the attack column, on into the
    // defence column and round again.
    void MoveAlongRing(int position, int step);

    SharedState& shared_;
    NumericEntry* entry_ = nullptr;
    std::array<QLabel*, combat::kEditedRaceCount> lblRaceNames_{};
    std::array<QLineEdit*, combat::kEditedRaceCount> txtAttackValue_{};
    std::array<QLineEdit*, combat::kEditedRaceCount> txtDefenceValue_{};
    QPushButton* cmdSetValuesAndExit_ = nullptr;
};

} // namespace sky
