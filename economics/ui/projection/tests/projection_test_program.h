// The program of the look-ahead window tests: the economics windows registered as the program registers
// them, the projection and the empire table with them, and the locale each test runs in.
#pragma once

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>

#include "economics/ui/projection/empire_table_window.h"
#include "economics/ui/projection/projection_window.h"
#include "economics/ui/tests/economic_window_test_support.h"

namespace sky::testing {

struct LookAheadProgram : Program {
    LookAheadProgram() {
        windows.Register(&SharedState::ProjectionOpen, [this] {
            auto* simulator = qobject_cast<EconomicSim*>(windows.Loaded(&SharedState::EconomicSimOpen));
            return new Projection(state, simulator, simulator);
        });
        windows.Register(&SharedState::EmpireTableOpen, [this] { return new EmpireTable(state, windows); });
    }

    Projection* ProjectionWindow() {
        return qobject_cast<Projection*>(windows.Loaded(&SharedState::ProjectionOpen));
    }
    EmpireTable* Table() { return qobject_cast<EmpireTable*>(windows.Loaded(&SharedState::EmpireTableOpen)); }
};

// Sets the program's locale for one test ("en" or "de") and puts the English one back at its end.
class TestLocale {
public:
    explicit TestLocale(const QString& name) {
        QLocale::setDefault(name == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                         : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~TestLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    TestLocale(const TestLocale&) = delete;
    TestLocale& operator=(const TestLocale&) = delete;
};

// A series of one of the window's charts, by its name (the charts' series hang off the charts, not the
// window's own tree of objects).
inline QLineSeries* Series(QWidget* window, const char* name) {
    for (QChartView* view : window->findChildren<QChartView*>()) {
        for (QAbstractSeries* series : view->chart()->series()) {
            if (series->objectName() == QLatin1String(name)) {
                if (auto* line = qobject_cast<QLineSeries*>(series)) {
                    return line;
                }
            }
        }
    }
    qFatal("the window has no line series %s", name);
    return nullptr;
}

inline QChartView* ChartView(QWidget* window, const char* name) {
    auto* view = window->findChild<QChartView*>(name);
    if (view == nullptr) {
        qFatal("the window has no chart %s", name);
    }
    return view;
}

} // namespace sky::testing
