// What the combat window tests share: a program of a real main window, shared state and window
// registry with both combat windows registered, and the player's ways of typing into a box.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "combat/ui/attack_defence_values_window.h"
#include "combat/ui/defence_sim_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

namespace sky::testing {

struct CombatProgram : TestProgram {
    CombatProgram() {
        windows.Register(&SharedState::DefenceSimOpen, [this] { return new DefenceSim(state, *main); });
        windows.Register(&SharedState::AttackDefenceValuesOpen,
                         [this] { return new AttackDefenceValues(state); });
    }
};

// Gives `box` the focus as a click would, replaces its text by typing, and leaves it with Tab.
inline void TypeAndTab(QLineEdit* box, const QString& text) {
    ReplaceText(box, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace sky::testing
