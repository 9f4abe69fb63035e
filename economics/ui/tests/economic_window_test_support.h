// What the economics window tests share: a program of a real shared state, window registry and main
// window, with the windows registered as the program registers them, and small helpers to find the
// controls by their names and to type into them as the player does.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "economics/ui/economic_sim_window.h"
#include "economics/ui/planet_list_window.h"
#include "shell/ui/browser_window.h"
#include "shell/ui/default_dir_window.h"
#include "shell/ui/main_window.h"
#include "tests/support/test_program.h"

namespace sky::testing {

struct Program : TestProgram {
    Program() {
        windows.Register(&SharedState::EconomicSimOpen,
                         [this] { return new EconomicSim(state, windows, *main); });
        windows.Register(&SharedState::PlanetListOpen, [this] {
            QWidget* owner = windows.Loaded(&SharedState::EconomicSimOpen);
            return new PlanetList(state, windows, owner != nullptr ? owner : main);
        });
        windows.Register(&SharedState::DefaultDirOpen, [this] { return new DefaultDir(state, windows); });
        windows.Register(&SharedState::BrowserOpen, [this] { return new Browser(state, windows); });
    }

    EconomicSim* Simulator() {
        return qobject_cast<EconomicSim*>(windows.Loaded(&SharedState::EconomicSimOpen));
    }
    EconomicSim* OpenSimulator() {
        return qobject_cast<EconomicSim*>(windows.Open(&SharedState::EconomicSimOpen));
    }
    PlanetList* List() { return qobject_cast<PlanetList*>(windows.Loaded(&SharedState::PlanetListOpen)); }
};

template <class T> T* Control(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("the window has no control %s", name);
    }
    return control;
}

// The text the player reads in a label or a text box, or the item a list shows.
inline QString Shown(QWidget* window, const char* name) {
    QObject* control = window->findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText();
    }
    qFatal("the window has no text control %s", name);
    return {};
}

inline QColor TextColour(QWidget* window, const char* name) {
    return Control<QLabel>(window, name)->palette().color(QPalette::Active, QPalette::WindowText);
}

// Gives the box the focus, replaces its text by typing, and leaves it with Enter.
inline void TypeAndEnter(QWidget* window, const char* name, const QString& text) {
    auto* box = Control<QLineEdit>(window, name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

inline QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(nothing)");
}

} // namespace sky::testing
