// The economics windows' scroll bars and text boxes are those of their cores' input tables: each bar
// spans its row's range and opens at its row's default, each text box corrects what the player types by
// its row's limit and rule, under English and German settings.
#include "economic_window_test_support.h"
#include "economics/core/economic_fields.h"
#include "economics/core/free_fighter_fields.h"
#include "economics/core/population_optimizer_fields.h"
#include "economics/ui/free_fighters_window.h"
#include "economics/ui/pop_op_window.h"
#include "shell/core/races.h"
#include "tests/support/input_controls_check.h"

using namespace sky;
using namespace sky::testing;

namespace {

struct EconomicsProgram : Program {
    EconomicsProgram() {
        windows.Register(&SharedState::PopOpOpen, [this] { return new PopOp(state, *main); });
        windows.Register(&SharedState::FreeFightersOpen, [this] { return new FreeFighters(state); });
    }
};

enum class Tool { Simulator, Optimizer, Fighters };

QStringList Check(Tool tool, bool boxes) {
    EconomicsProgram p;
    p.state.CurrentRace = kLizards;
    const ToolWindow opened = tool == Tool::Simulator   ? &SharedState::EconomicSimOpen
                              : tool == Tool::Optimizer ? &SharedState::PopOpOpen
                                                        : &SharedState::FreeFightersOpen;
    QWidget* w = p.windows.Open(opened);
    if (w == nullptr || !ShowAndActivate(w)) {
        return {"the window did not open"};
    }
    QStringList problems;
    switch (tool) {
    case Tool::Simulator:
        // Natives, chosen as the player chooses them, so that their population box takes what is typed.
        Control<QComboBox>(w, "cmbNativeRace")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Control<QComboBox>(w, "cmbNativeRace"), Qt::Key_Down);
        problems =
            boxes ? BoxesOffTheirRows(w, kEconomicFields) : BarsOffTheirRows(w, kEconomicFields, kLizards);
        break;
    case Tool::Optimizer:
        problems =
            boxes ? BoxesOffTheirRows(w, kOptimizerFields) : BarsOffTheirRows(w, kOptimizerFields, kLizards);
        break;
    case Tool::Fighters:
        problems = boxes ? BoxesOffTheirRows(w, kFreeFighterFields)
                         : BarsOffTheirRows(w, kFreeFighterFields, kLizards);
        break;
    }
    w->close();
    return problems;
}

} // namespace

class EconomicsInputControlsTest : public QObject {
    Q_OBJECT
private slots:
    void controlsFollowTheirRows_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QString>("locale");
        const char* names[] = {"simulator", "optimizer", "fighters"};
        for (const char* locale : {"en_US", "de_DE"}) {
            for (int tool = 0; tool < 3; ++tool) {
                QTest::addRow("%s bars %s", names[tool], locale) << tool << false << QString(locale);
                QTest::addRow("%s boxes %s", names[tool], locale) << tool << true << QString(locale);
            }
        }
    }

    void controlsFollowTheirRows() {
        QFETCH(int, tool);
        QFETCH(bool, boxes);
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        const QStringList problems = Check(static_cast<Tool>(tool), boxes);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

SKYVELLUM_UI_TEST_MAIN(EconomicsInputControlsTest)
#include "economics_input_controls_test.moc"
