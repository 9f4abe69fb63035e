// The combat windows' scroll bars and text boxes are those of their cores' input tables: each bar spans
// its row's range and opens at its row's default, each text box corrects what the player types by its
// row's limit and rule, under English and German settings.
#include "combat/core/defence_fields.h"
#include "combat/core/ground_combat_fields.h"
#include "combat/core/mine_hit_fields.h"
#include "combat/ui/mine_hit_window.h"
#include "combat_window_fixture.h"
#include "shell/core/races.h"
#include "tests/support/input_controls_check.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Runs a table of tests, one row for a tool, a kind of control and a locale, and passes each row
// to Check. Check opens the tool's window in a fresh Program and compares its boxes or bars with
// the core's field table. The comparison returns its findings as a list, so one run can report
// several mismatches of a window, and an empty list is a pass.
struct Program : CombatProgram {
    Program() {
        windows.Register(&SharedState::MineHitOpen, [this] { return new MineHit(state); });
    }
};

enum class Tool { Defence, MineHit, GroundCombat };

QStringList Check(Tool tool, bool boxes) {
    Program p;
    // Set before the window opens, and the same race goes to the bar checks below: the two must
    // agree, or the bars would be measured against another race's rows.
    p.state.CurrentRace = kFascists;
    const ToolWindow opened = tool == Tool::Defence   ? &SharedState::DefenceSimOpen
                              : tool == Tool::MineHit ? &SharedState::MineHitOpen
                                                      : &SharedState::AttackDefenceValuesOpen;
    QWidget* w = p.windows.Open(opened);
    if (w == nullptr || !ShowAndActivate(w)) {
        return {"the window did not open"};
    }
    QStringList problems;
    switch (tool) {
    case Tool::Defence:
        problems = boxes ? BoxesOffTheirRows(w, combat::kDefenceFields)
                         : BarsOffTheirRows(w, combat::kDefenceFields, kFascists);
        break;
    case Tool::MineHit:
        problems = boxes ? BoxesOffTheirRows(w, combat::kMineHitFields)
                         : BarsOffTheirRows(w, combat::kMineHitFields, kFascists);
        break;
    case Tool::GroundCombat:
        // The boxes flag is ignored here, so the data function must not make a bars row for this
        // tool.
        problems = BoxesOffTheirRows(w, combat::kGroundCombatFields);
        break;
    }
    w->close();
    return problems;
}

} // namespace

class CombatInputControlsTest : public QObject {
    Q_OBJECT
private slots:
    void controlsFollowTheirRows_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QString>("locale");
        const char* names[] = {"defence", "mine hit", "ground combat"};
        for (const char* locale : {"en_US", "de_DE"}) {
            // The number is both the index into names and the value cast to Tool, so the two lists
            // must keep the same order. Each locale gives two bar rows and three box rows, ten in
            // all.
            for (int tool = 0; tool < 3; ++tool) {
                // The factor editor has boxes only.
                if (static_cast<Tool>(tool) != Tool::GroundCombat) {
                    QTest::addRow("%s bars %s", names[tool], locale) << tool << false << QString(locale);
                }
                QTest::addRow("%s boxes %s", names[tool], locale) << tool << true << QString(locale);
            }
        }
    }

    void controlsFollowTheirRows() {
        QFETCH(int, tool);
        QFETCH(bool, boxes);
        QFETCH(QString, locale);
        // Made before Check builds its Program, so the window is created, typed into and closed
        // under this locale.
        ScopedLocale scoped{QLocale(locale)};
        const QStringList problems = Check(static_cast<Tool>(tool), boxes);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

SKYVELLUM_UI_TEST_MAIN(CombatInputControlsTest)
#include "combat_input_controls_test.moc"
