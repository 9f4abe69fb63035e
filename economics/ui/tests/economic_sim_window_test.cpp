// The planetary economic simulator as the player meets it: the figures it opens with, the Enter ring,
// typed entries and their corrections, the scroll bars with and without Shift, the race, native and
// check box handlers, Reset Defaults, and the race it hands back when it closes.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "economic_window_test_support.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Works the simulator window by keys, clicks and scroll bars, and reads the outcome from its
// labels and boxes, their colours and enabled states, the state held by the simulator and the
// shared state of the program. Each test builds its own Program and opens the simulator from it,
// so none depends on what another left behind. Tests that type or follow the focus first show and
// activate the window. Expected texts are compared in full, leading spaces included.
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Greyed while the native race is "No Natives" and enabled together once a race is chosen. The
// race box itself is not among them, since it is the way to turn the others on. Two tests walk
// this list, one of them in both directions.
const char* const kNativeControls[] = {
    "cmbNativeGovernment", "txtNativePopulation",  "lblNativePercentMaxPop", "lblNativeMaxPopulation",
    "lblNativeTax",        "vsbNativeTax",         "lblNativeIncome",        "lblNativeHappiness",
    "vsbNativeHappiness",  "lblNativeAttitude",    "lblNewNativeHappiness",  "lblNativeNewAttitude",
    "lblNativeGrowth",     "lblNativeGrowthClans",
};

QScrollBar* Bar(QWidget* w, const char* name) {
    return Control<QScrollBar>(w, name);
}

} // namespace

// The slots ending in _data supply the rows for the slot of the same name, and that slot runs once
// for each row with a new program.
class EconomicSimWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a control with its exact text; the control's name is also the row's name, so
    // a failure tells which one is wrong. The figures hang together: 3,000,000 colonists of at
    // most 10,000,000 are 30 %, and 5 % growth on 30,000 clans is 1,500 clans.
    void opensWithTheDefaultExample_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, const char*> rows[] = {
            {"lblClimateDeathRate", " 1%"},
            {"txtTemp", "50"},
            {"lblClimate", "Warm"},
            {"txtMines", "0"},
            {"lblMaxMines", "(Max= 373)"},
            {"txtFactories", "0"},
            {"lblMaxFactories", "(Max= 273)"},
            {"txtSupplies", "0"},
            {"lblFuelDensity", " 50%"},
            {"lblDurDensity", " 50%"},
            {"lblTriDensity", " 50%"},
            {"lblMolDensity", " 50%"},
            {"txtColonistPopulation", "3,000,000"},
            {"lblColonistPercentMaxPop", " 30%"},
            {"lblColonistMaxPopulation", "10,000,000"},
            {"lblRaceTaxModifier", "1.0"},
            {"lblColonistTax", " 0%"},
            {"lblColonistIncome", " 0 MC"},
            {"lblColonistHappiness", "100"},
            {"lblColonistAttitude", "happy"},
            {"txtNativePopulation", "0"},
            {"lblNativeMaxPopulation", "15,159,000"},
            {"lblNativePercentMaxPop", ""},
            {"lblNativeAttitude", "happy"},
            {"lblHissEffect", "5"},
            {"lblShipsHissing", "0"},
            {"lblTotalIncome", " 0 MC"},
            {"lblNewSupplies", " 0 KT"},
            {"lblNewColonistHappiness", "100"},
            {"lblColonistNewAttitude", "happy"},
            {"lblNewNativeHappiness", "100"},
            {"lblNativeNewAttitude", "happy"},
            {"lblColonistGrowth", "5.00%"},
            {"lblColonistGrowthClans", "(1,500 clans)"},
            {"lblNativeGrowth", "4.00%"},
            {"lblNativeGrowthClans", "(0 clans)"},
            {"lblNeutroniumOutput", " 0KT +  0KT =  0KT"},
            {"lblDuraniumOutput", " 0KT +  0KT =  0KT"},
            {"lblTritaniumOutput", " 0KT +  0KT =  0KT"},
            {"lblMolybdenumOutput", " 0KT +  0KT =  0KT"},
            {"lblFuelStats", "( 0KT/ 0KT )"},
            {"lblDurStats", "( 0KT/ 0KT )"},
            {"lblTriStats", "( 0KT/ 0KT )"},
            {"lblMolStats", "( 0KT/ 0KT )"},
            {"cmbColonistRace", "Non-Specific"},
            {"cmbNativeRace", "No Natives"},
            {"cmbNativeGovernment", "None"},
        };
        for (const auto& [control, text] : rows) {
            QTest::newRow(control) << QString(control) << QString(text);
        }
    }

    void opensWithTheDefaultExample() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY2(sim != nullptr, "the Economics menu item opens the simulator");
        // The temporary made by toLatin1 lives until the end of the whole call, so the pointer
        // taken from it stays valid while Shown uses it.
        QCOMPARE(Shown(sim, control.toLatin1().constData()), text);
    }

    // Checks what the table of texts cannot hold: the caption, colours, ticks and greyed controls,
    // and the effect on the rest of the program.
    void opensWithItsCaptionColoursAndEnabledStates() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QCOMPARE(sim->windowTitle(), QString("Planetary Economic Simulator - Simulated World"));
        QCOMPARE(TextColour(sim, "lblClimate"), kGreen);
        for (const char* name : {"lblColonistAttitude", "lblNativeAttitude", "lblColonistNewAttitude",
                                 "lblNativeNewAttitude", "lblColonistGrowth", "lblColonistGrowthClans"}) {
            QVERIFY2(TextColour(sim, name) == kGreen, name);
        }
        for (const char* name : kNativeControls) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(), "without natives their controls are greyed");
        }
        QVERIFY2(Control<QCheckBox>(sim, "chkClimateLimitsPopulation")->isChecked(),
                 "the climate limits population");
        QVERIFY2(Control<QCheckBox>(sim, "chkHissMissionEnabled")->isChecked(), "the hiss mission counts");
        QVERIFY2(!Control<QCheckBox>(sim, "chkColonistsEatSupplies")->isChecked(),
                 "colonists eat no supplies");
        // These depend on the climate box and the hiss box, both of which are ticked at the start.
        // The supplies box is itself unticked and yet must be enabled, since it hangs on the
        // climate box.
        for (const char* name : {"vsbClimateDeathRate", "chkColonistsEatSupplies", "vsbHissEffect",
                                 "vsbShipsHissing", "lblHissEffect", "lblShipsHissing"}) {
            QVERIFY2(Control<QWidget>(sim, name)->isEnabled(),
                     "the ticked boxes leave their controls enabled");
        }
        QCOMPARE(p.state.EconomicSimOpen, kTrue);
        // No planet has been chosen from a list; the window opens on its simulated world.
        QCOMPARE(p.state.SelectedPlanet, int16_t(-1));
        QVERIFY2(!p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled(),
                 "the Race menu is disabled while the simulator is open");
    }

    void opensWithTheMenusAndAFixedFrame() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QStringList titles;
        // Separators have no text of their own, so a dash stands for them and their places are
        // compared along with the items.
        for (QAction* action : sim->menuBar()->actions()) {
            titles << (action->isSeparator() ? QString("-") : action->text());
        }
        QCOMPARE(titles, (QStringList{"&File", "&Select Planet", "-", "&Projection"}));
        QStringList items;
        for (QAction* action : Control<QMenu>(sim, "mnuFile")->actions()) {
            items << (action->isSeparator() ? QString("-") : action->text());
        }
        QCOMPARE(items,
                 (QStringList{"&Open Planetary Database", "-", "&Set Default Directories", "-", "&Exit"}));
        QVERIFY2(!Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(),
                 "Select Planet waits for a database");
        // Select Planet is a plain action in the menu bar that acts at once, not a menu that drops
        // down.
        QVERIFY(Control<QAction>(sim, "mnuSelectPlanet")->menu() == nullptr);
        QVERIFY(ShowAndActivate(sim));
        QVERIFY2(sim->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), "the simulator can be minimised");
        QVERIFY2(!sim->windowFlags().testFlag(Qt::WindowMaximizeButtonHint),
                 "the simulator has no maximise button");
        // Equal least and greatest sizes are what keep the player from resizing the window.
        QCOMPARE(sim->minimumSize(), sim->maximumSize());
        QCOMPARE(Control<QPushButton>(sim, "cmdResetDefaults")->text(), QString("Reset &Defaults"));
        QCOMPARE(Control<QPushButton>(sim, "cmdExitSimulator")->text(), QString("E&xit Simulator"));
        QVERIFY2(Control<QGroupBox>(sim, "Frame1(0)")->font().bold(), "frame captions are bold");
        QVERIFY2(!Control<QLabel>(sim, "label1(1)")->font().bold(),
                 "the captions inside a frame are not bold");
        QVERIFY2(Control<QLabel>(sim, "lblClimate")->font().bold(), "the climate word is bold");
        QVERIFY2(Control<QLabel>(sim, "lblColonistNewAttitude")->font().bold(), "attitude words are bold");
        QVERIFY2(Control<QLabel>(sim, "lblFuelStats")->font().pointSizeF() <
                     Control<QLabel>(sim, "lblFuelDensity")->font().pointSizeF(),
                 "the mineral amounts are in a smaller font");

        EconomicSim* again = p.OpenSimulator();
        QVERIFY2(again == sim, "choosing the menu item again shows the same simulator");
    }

    // Tab leads from the buttons to the first box, and from there Enter does the moving. The ring
    // is walked twice, without and with natives, because greyed fields are passed over.
    void enterMovesAroundTheRingSkippingDisabledFields() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        QCOMPARE(FocusName(), QString("cmdResetDefaults"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("cmdExitSimulator"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("txtTemp"));
        // The native government and population would come after the native race; both are greyed
        // here, so Enter goes from the race straight to Reset Defaults.
        const QStringList withoutNatives = {"txtMines",        "txtFactories",          "txtSupplies",
                                            "cmbColonistRace", "txtColonistPopulation", "cmbNativeRace",
                                            "cmdResetDefaults"};
        for (const QString& next : withoutNatives) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(FocusName() == next, qPrintable("Enter moves on to " + next + ", not " + FocusName()));
        }
        // Enter went through the box without any typing, and its text must not have changed on the
        // way.
        QCOMPARE(Shown(sim, "txtTemp"), QString("50"));

        // With natives the government and their population join the ring.
        QTest::keyClick(Control<QComboBox>(sim, "cmbNativeRace"), Qt::Key_Down);
        Control<QComboBox>(sim, "cmbNativeRace")->setFocus(Qt::TabFocusReason);
        for (const QString next : {"cmbNativeGovernment", "txtNativePopulation", "cmdResetDefaults"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(FocusName() == next, qPrintable("Enter moves on to " + next + ", not " + FocusName()));
        }
    }

    // Each row types into one box and names a second label that depends on it, so the test sees
    // both the corrected text and whether the results were worked out from it.
    void typedEntriesAreCorrectedAndCommitted_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelAfter");
        QTest::newRow("mines above the bound become 450") << "txtMines"
                                                          << "500"
                                                          << "450"
                                                          << "lblNewSupplies"
                                                          << " 0 KT";
        // The bound is the box's own, not the population's: the simulator opens with "(Max= 273)"
        // factories, yet 350 are accepted and each adds 1 KT of supplies.
        QTest::newRow("factories above the bound become 350 and add supplies") << "txtFactories"
                                                                               << "900"
                                                                               << "350"
                                                                               << "lblNewSupplies"
                                                                               << " 350 KT";
        QTest::newRow("negative factories become 0") << "txtFactories"
                                                     << "-5"
                                                     << "0"
                                                     << "lblNewSupplies"
                                                     << " 0 KT";
        QTest::newRow("text that is no number brings back the mines held") << "txtMines"
                                                                           << "abc"
                                                                           << "0"
                                                                           << "lblMaxMines"
                                                                           << "(Max= 373)";
        QTest::newRow("supplies in exponent form") << "txtSupplies"
                                                   << "1e3"
                                                   << "1000"
                                                   << "lblNewSupplies"
                                                   << " 1000 KT";
        // 12.4 is rounded to 12. The bar moves there from 50, and that move rewrites the box with
        // the whole number.
        QTest::newRow("a fraction of a temperature is rounded and shown by the display") << "txtTemp"
                                                                                         << "12.4"
                                                                                         << "12"
                                                                                         << "lblClimate"
                                                                                         << "Arctic";
        QTest::newRow("colonists with group separators") << "txtColonistPopulation"
                                                         << "1,500,000"
                                                         << "1,500,000"
                                                         << "lblColonistPercentMaxPop"
                                                         << " 15%";
        // The correction stops at 25,000,000 and not at what the planet can carry: against a
        // maximum of 10,000,000 that is 250 %.
        QTest::newRow("colonists above the bound become 25,000,000") << "txtColonistPopulation"
                                                                     << "30000000"
                                                                     << "25,000,000"
                                                                     << "lblColonistPercentMaxPop"
                                                                     << " 250%";
        // Empty text is not read as 0; the population held before is put back.
        QTest::newRow("an empty population brings back the colonists held") << "txtColonistPopulation"
                                                                            << ""
                                                                            << "3,000,000"
                                                                            << "lblColonistPercentMaxPop"
                                                                            << " 30%";
        // 2500.5 lies exactly between two whole numbers and goes to the even one, 2500; rounding
        // halves up would give 2501.
        QTest::newRow("half a colonist goes to the even neighbour") << "txtColonistPopulation"
                                                                    << "2500.5"
                                                                    << "2,500"
                                                                    << "lblColonistMaxPopulation"
                                                                    << "10,000,000";
    }

    // The label is read after Enter alone, with no other action, so the commit itself must have
    // set off the recalculation.
    void typedEntriesAreCorrectedAndCommitted() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, boxAfter);
        QFETCH(QString, label);
        QFETCH(QString, labelAfter);
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        TypeAndEnter(sim, box.toLatin1().constData(), typed);
        QVERIFY2(FocusName() != box, "Enter leaves the box");
        QCOMPARE(Shown(sim, box.toLatin1().constData()), boxAfter);
        QCOMPARE(Shown(sim, label.toLatin1().constData()), labelAfter);
    }

    // The box, the bar and the state hold the same value and must agree after a commit. Here 500
    // is cut to 450 in all of them.
    void aCommittedValueMovesThePairedBar() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        TypeAndEnter(sim, "txtMines", "500");
        QCOMPARE(FocusName(), QString("txtFactories"));
        QCOMPARE(Bar(sim, "vsbMines")->value(), 450);
        QCOMPARE(sim->State().Mines, int16_t(450));
        // The temperature is taken from 50 to 90 and then to 10, so the climate word's colour has
        // to change both ways, to red for hot and blue for cold.
        TypeAndEnter(sim, "txtTemp", "90");
        QCOMPARE(Bar(sim, "vsbTemp")->value(), 90);
        QCOMPARE(Shown(sim, "lblClimate"), QString("Desert"));
        QCOMPARE(TextColour(sim, "lblClimate"), kRed);
        TypeAndEnter(sim, "txtTemp", "10");
        QCOMPARE(TextColour(sim, "lblClimate"), kBlue);
    }

    // 50.4 is rounded to the 50 the bar already holds. A scroll bar set to its own value sends no
    // change, and it is that change which rewrites the box, so the typed text stays while the
    // state keeps 50. In the table above 12.4 does become 12, because there the bar moves.
    void aValueTheBarAlreadyHoldsLeavesTheTextAsTyped() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        TypeAndEnter(sim, "txtTemp", "50.4");
        QVERIFY2(Shown(sim, "txtTemp") == "50.4", "the bar does not move, so nothing rewrites the box");
        QCOMPARE(sim->State().Temperature, int16_t(50));
    }

    // Checks the way from the bar to the box and the results. The upper arrow raises a value and
    // the lower one reduces it.
    void scrollBarsWriteTheirBoxesAndRecalculate() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        ClickUpperArrow(Bar(sim, "vsbFactories"));
        QCOMPARE(Shown(sim, "txtFactories"), QString("1"));
        QCOMPARE(Shown(sim, "lblNewSupplies"), QString(" 1 KT"));
        ClickUpperArrow(Bar(sim, "vsbMines"));
        // A click in the track must move by 1 like an arrow, taking the mines from 1 to 2, not by
        // a page.
        ClickTrackAboveThumb(Bar(sim, "vsbMines"));
        QCOMPARE(Shown(sim, "txtMines"), QString("2"));
        ClickLowerArrow(Bar(sim, "vsbTemp"));
        QCOMPARE(Shown(sim, "txtTemp"), QString("49"));
        // Puts the thumb in mid-range so that there is track below it to click; the bar opens at
        // 1, close to its end.
        Bar(sim, "vsbClimateDeathRate")->setValue(50);
        ClickTrackBelowThumb(Bar(sim, "vsbClimateDeathRate"));
        QVERIFY2(Shown(sim, "lblClimateDeathRate") == " 49%", "a click in the track moves by 1");
        ClickLowerArrow(Bar(sim, "vsbHissEffect"));
        QCOMPARE(Shown(sim, "lblHissEffect"), QString("4"));
    }

    // The rows lie on both sides of the riot limit. At 80 % happiness falls by 56 to 44 and
    // 3,000,000 x 80 % x 0.001 gives 2,400 MC; at 100 % it falls by 72 to 28, and rioting
    // colonists pay nothing.
    void colonistTaxDrivesHappinessAndIncome_data() {
        QTest::addColumn<int>("tax");
        QTest::addColumn<QString>("happiness");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("income");
        QTest::newRow("tax 80 makes them very angry but they pay") << 80 << "44"
                                                                   << "very angry" << kYellow << " 2400 MC";
        QTest::newRow("tax 100 makes them riot and pay nothing") << 100 << "28"
                                                                 << "rioting" << kRed << " 0 MC";
        QTest::newRow("tax 10 keeps them happy") << 10 << "100"
                                                 << "happy" << kGreen << " 300 MC";
    }

    void colonistTaxDrivesHappinessAndIncome() {
        QFETCH(int, tax);
        QFETCH(QString, happiness);
        QFETCH(QString, attitude);
        QFETCH(QColor, colour);
        QFETCH(QString, income);
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        QScrollBar* bar = Bar(sim, "vsbColonistTax");
        bar->setFocus(Qt::MouseFocusReason);
        // The bar opens at 0 and each Up adds 1, so as many keys as percent reach the rate, with a
        // recalculation at every step as for a player.
        for (int i = 0; i < tax; ++i) {
            QTest::keyClick(bar, Qt::Key_Up);
        }
        QCOMPARE(Shown(sim, "lblColonistTax"), QString(" %1%").arg(tax));
        QCOMPARE(Shown(sim, "lblNewColonistHappiness"), happiness);
        QCOMPARE(Shown(sim, "lblColonistNewAttitude"), attitude);
        QCOMPARE(TextColour(sim, "lblColonistNewAttitude"), colour);
        QCOMPARE(Shown(sim, "lblColonistIncome"), income);
        // There are no natives, so the total must be the colonists' income alone.
        QCOMPARE(Shown(sim, "lblTotalIncome"), income);
    }

    // The simulator has sixteen bars, and the effect of hissing is the one that ignores Shift. The
    // test samples two of the others, mines and temperature, and then that exception.
    void shiftMakesFifteenBarsStepByTen() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        QScrollBar* mines = Bar(sim, "vsbMines");
        // Five short of the top: a full step would give 455, which the bar cuts to its maximum of
        // 450.
        mines->setValue(445);
        // Shift stays down until the release further on, so every arrow click between the two is a
        // Shift step.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        ClickUpperArrow(mines);
        QVERIFY2(mines->value() == 450, "at 445 a Shift step stops at the top");
        mines->setValue(100);
        ClickUpperArrow(mines);
        QCOMPARE(mines->value(), 110);
        QCOMPARE(Shown(sim, "txtMines"), QString("110"));
        ClickUpperArrow(Bar(sim, "vsbTemp"));
        QCOMPARE(Shown(sim, "txtTemp"), QString("60"));
        ClickUpperArrow(Bar(sim, "vsbHissEffect"));
        QVERIFY2(Shown(sim, "lblHissEffect") == "6", "the effect of hissing keeps its step of 1");
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        // The mines stand at 110 from the step before, so a step of 1 gives 111 and one still set
        // to 10 would give 120.
        ClickUpperArrow(mines);
        QVERIFY2(mines->value() == 111, "after Shift is released the arrows step by 1 again");
    }

    // The modifier is first set by hand to a value neither race has, so that it can be seen to be
    // replaced when a race is chosen.
    void colonistRaceSetsItsTaxModifier() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        // The bar counts in tenths, since it holds whole numbers only: 35 is shown as 3.5, and the
        // Lizards' 1.0 is 10 on the bar.
        Bar(sim, "vsbRaceTaxModifier")->setValue(35);
        QCOMPARE(Shown(sim, "lblRaceTaxModifier"), QString("3.5"));
        auto* race = Control<QComboBox>(sim, "cmbColonistRace");
        race->setFocus(Qt::TabFocusReason);
        QTest::keyClick(race, Qt::Key_Down);
        QCOMPARE(Shown(sim, "cmbColonistRace"), QString("The Solar Federation"));
        QCOMPARE(Shown(sim, "lblRaceTaxModifier"), QString("2.0"));
        QTest::keyClick(race, Qt::Key_Down);
        QCOMPARE(Shown(sim, "cmbColonistRace"), QString("The Lizards"));
        QVERIFY2(Shown(sim, "lblRaceTaxModifier") == "1.0",
                 "the Lizards' modifier replaces the one set by hand");
        QCOMPARE(Bar(sim, "vsbRaceTaxModifier")->value(), 10);
    }

    // The race is chosen in the main window before the simulator opens, because the simulator
    // takes it over on opening.
    void theSolarFederationOpensAndResetsWithTwice() {
        Program p;
        p.main->SelectRace(1);
        EconomicSim* sim = p.OpenSimulator();
        QCOMPARE(Shown(sim, "cmbColonistRace"), QString("The Solar Federation"));
        QCOMPARE(Shown(sim, "lblRaceTaxModifier"), QString("2.0"));
        // Moves the modifier to 0.5 first, so that the reset has something to undo. It must go
        // back to the race's 2.0 and not to the 1.0 of the default race.
        Bar(sim, "vsbRaceTaxModifier")->setValue(5);
        QTest::mouseClick(Control<QPushButton>(sim, "cmdResetDefaults"), Qt::LeftButton);
        QCOMPARE(Shown(sim, "lblRaceTaxModifier"), QString("2.0"));
    }

    // Follows the native race from none to Avian, on to the next race and back to none, checking
    // at each stop what happens to the government, its tax factor and the greyed controls.
    void nativesEnableTheirControlsAndChooseAGovernment() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        auto* natives = Control<QComboBox>(sim, "cmbNativeRace");
        natives->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(natives, Qt::Key_Down);
        }
        QCOMPARE(Shown(sim, "cmbNativeRace"), QString("Avian"));
        QVERIFY2(Shown(sim, "cmbNativeGovernment") == "Anarchy", "natives under no government get Anarchy");
        // The factor is in tenths: 2 under Anarchy means that natives pay 0.2 of what the rate
        // alone would bring. Pre-Tribal has 4, and no government has 0.
        QCOMPARE(sim->State().GovernmentTaxFactor, int16_t(2));
        for (const char* name : kNativeControls) {
            QVERIFY2(Control<QWidget>(sim, name)->isEnabled(), "with natives their controls are enabled");
        }
        TypeAndEnter(sim, "txtNativePopulation", "2000000");
        QCOMPARE(Shown(sim, "lblNativePercentMaxPop"), QString(" 13%"));
        auto* government = Control<QComboBox>(sim, "cmbNativeGovernment");
        QTest::keyClick(government, Qt::Key_Down);
        QCOMPARE(Shown(sim, "cmbNativeGovernment"), QString("Pre-Tribal"));
        QCOMPARE(sim->State().GovernmentTaxFactor, int16_t(4));
        // The government was changed by hand just before, so this shows that Anarchy is filled in
        // only where there was no government, not at every change of race.
        QTest::keyClick(natives, Qt::Key_Down);
        QVERIFY2(Shown(sim, "cmbNativeGovernment") == "Pre-Tribal",
                 "another native race keeps its government");

        // Home jumps to the first entry, "No Natives", which must take the government back to
        // "None" and grey the controls again.
        QTest::keyClick(natives, Qt::Key_Home);
        QCOMPARE(Shown(sim, "cmbNativeRace"), QString("No Natives"));
        QCOMPARE(Shown(sim, "cmbNativeGovernment"), QString("None"));
        QCOMPARE(sim->State().GovernmentTaxFactor, int16_t(0));
        for (const char* name : kNativeControls) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(), "without natives their controls are greyed");
        }
        QVERIFY2(Shown(sim, "txtNativePopulation") == "2,000,000",
                 "the greyed population keeps what was typed");
    }

    // Unticks and ticks the box again, and checks that greying a setting does not lose its value.
    void theClimateBoxGreysItsControlsAndKeepsTheirValues() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        // A value other than the opening 1 %, so that a rate which was kept can be told from one
        // that was reset.
        Bar(sim, "vsbClimateDeathRate")->setValue(7);
        auto* climate = Control<QCheckBox>(sim, "chkClimateLimitsPopulation");
        QTest::mouseClick(climate, Qt::LeftButton);
        QVERIFY(!climate->isChecked());
        for (const char* name : {"lblClimateDeathRate", "vsbClimateDeathRate", "chkColonistsEatSupplies"}) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(),
                     "a climate without limits greys its settings");
        }
        QCOMPARE(sim->State().ClimateLimitsPopulation, int16_t(0));
        QTest::mouseClick(climate, Qt::LeftButton);
        for (const char* name : {"lblClimateDeathRate", "vsbClimateDeathRate", "chkColonistsEatSupplies"}) {
            QVERIFY2(Control<QWidget>(sim, name)->isEnabled(), "ticking the box again enables its settings");
        }
        QVERIFY2(Shown(sim, "lblClimateDeathRate") == " 7%", "the death rate comes back as it was");
    }

    // Greying must also take the effect out of the figures, so the new happiness is read with and
    // without the mission.
    void theHissBoxGreysTheBarsButNotTheirCaptions() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        // Starts at 80 to leave room below 100: 80 + 2 x 5 + 8 is 98 with the ships, and 80 + 8 is
        // 88 without them. From the opening 100 the difference could be lost at the top.
        Bar(sim, "vsbColonistHappiness")->setValue(80);
        Bar(sim, "vsbShipsHissing")->setValue(2);
        QVERIFY2(Shown(sim, "lblNewColonistHappiness") == "98",
                 "two ships hissing at 5 add 10 to 80, then 8");
        QTest::mouseClick(Control<QCheckBox>(sim, "chkHissMissionEnabled"), Qt::LeftButton);
        for (const char* name : {"lblHissEffect", "vsbHissEffect", "lblShipsHissing", "vsbShipsHissing"}) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(),
                     "without the hiss mission its bars are greyed");
        }
        for (const char* name : {"lblHissEffectText", "lblShipsHissingText"}) {
            QVERIFY2(Control<QWidget>(sim, name)->isEnabled(), "the hiss captions stay enabled");
        }
        QCOMPARE(Shown(sim, "lblNewColonistHappiness"), QString("88"));
    }

    void colonistsEatingSuppliesRaiseTheCapacity() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        TypeAndEnter(sim, "txtSupplies", "61");
        // The supplies are typed before the box is ticked, so it is the tick alone that has to
        // bring about the new maximum.
        QTest::mouseClick(Control<QCheckBox>(sim, "chkColonistsEatSupplies"), Qt::LeftButton);
        QVERIFY2(Shown(sim, "lblColonistMaxPopulation") == "10,002,000", "61 KT of supplies feed 2000 more");
    }

    // Disturbs one control of each kind, a typed box, a bar, a check box and a list, since each is
    // put back in its own way. The controls that hang on them, the hiss bar and the native
    // population, must follow.
    void resetDefaultsBringsBackTheSimulatedWorld() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        TypeAndEnter(sim, "txtMines", "200");
        Bar(sim, "vsbColonistTax")->setValue(50);
        QTest::mouseClick(Control<QCheckBox>(sim, "chkHissMissionEnabled"), Qt::LeftButton);
        QTest::keyClick(Control<QComboBox>(sim, "cmbNativeRace"), Qt::Key_Down);
        QTest::mouseClick(Control<QPushButton>(sim, "cmdResetDefaults"), Qt::LeftButton);
        QCOMPARE(Shown(sim, "txtMines"), QString("0"));
        QCOMPARE(Shown(sim, "lblColonistTax"), QString(" 0%"));
        QCOMPARE(Shown(sim, "cmbNativeRace"), QString("No Natives"));
        QVERIFY(Control<QCheckBox>(sim, "chkHissMissionEnabled")->isChecked());
        QVERIFY(Control<QWidget>(sim, "vsbShipsHissing")->isEnabled());
        QVERIFY(!Control<QWidget>(sim, "txtNativePopulation")->isEnabled());
        QCOMPARE(Shown(sim, "lblColonistGrowthClans"), QString("(1,500 clans)"));
        QCOMPARE(sim->windowTitle(), QString("Planetary Economic Simulator - Simulated World"));
    }

    // Clicks on places that take no input: a caption, a check box's caption and an empty spot of a
    // frame. Each must send the focus to Exit Simulator, and leaving the box must commit what was
    // typed in it.
    void aClickOnTheWindowMovesTheFocusToExitAndCommits() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        auto* mines = Control<QLineEdit>(sim, "txtMines");
        mines->setFocus(Qt::TabFocusReason);
        mines->selectAll();
        // No Enter follows, so the 20 is not yet committed and the bar can reach it only through
        // the loss of focus.
        QTest::keyClicks(mines, "20");
        QLabel* caption = nullptr;
        // The captions' object names are only numbered, so the label is found by its text; the
        // check below makes sure it is one of those numbered captions.
        for (QLabel* label : sim->findChildren<QLabel*>()) {
            if (label->text() == "Mines:") {
                caption = label;
            }
        }
        QVERIFY(caption != nullptr && caption->objectName().startsWith("label1("));
        QTest::mouseClick(caption, Qt::LeftButton);
        QCOMPARE(FocusName(), QString("cmdExitSimulator"));
        QVERIFY2(Bar(sim, "vsbMines")->value() == 20, "leaving the box by a click commits it");

        QLabel* checkCaption = nullptr;
        for (QLabel* label : sim->findChildren<QLabel*>()) {
            if (label->text() == "Colonists Eat Supplies") {
                checkCaption = label;
            }
        }
        QVERIFY(checkCaption != nullptr);
        // The focus is on Exit Simulator from the click before, so it has to be moved away again
        // or the next check would pass without the click doing anything.
        mines->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(checkCaption, Qt::LeftButton);
        QCOMPARE(FocusName(), QString("cmdExitSimulator"));
        QVERIFY2(!Control<QCheckBox>(sim, "chkColonistsEatSupplies")->isChecked(),
                 "a click on a check box's caption does not tick it");
        mines->setFocus(Qt::TabFocusReason);
        // The point close to the corner hits the frame itself and not one of the controls inside
        // it.
        QTest::mouseClick(Control<QGroupBox>(sim, "Frame1(7)"), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(FocusName(), QString("cmdExitSimulator"));
    }

    // Leaves once by the button and once by the menu's Exit, and opens the simulator in between to
    // see that the race it handed back is the one it takes up again.
    void closingHandsTheColonistRaceBack() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        QTest::keyClick(Control<QComboBox>(sim, "cmbColonistRace"), Qt::Key_Down);
        QTest::keyClick(Control<QComboBox>(sim, "cmbColonistRace"), Qt::Key_Down);
        // Closing unloads the window, so sim is not used after this; the checks go through the
        // program instead.
        QTest::mouseClick(Control<QPushButton>(sim, "cmdExitSimulator"), Qt::LeftButton);
        QCOMPARE(p.state.EconomicSimOpen, kFalse);
        QVERIFY(p.Simulator() == nullptr);
        QCOMPARE(p.state.CurrentRace, int16_t(2));
        // Both items are looked at, because a new check mark is right only if the old one is gone.
        QVERIFY2(p.main->RaceItem(2)->isChecked() && !p.main->RaceItem(0)->isChecked(),
                 "the check mark moves to the Lizards");
        QVERIFY2(p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled(),
                 "the Race menu is enabled again");

        EconomicSim* reopened = p.OpenSimulator();
        QVERIFY2(Shown(reopened, "cmbColonistRace") == "The Lizards",
                 "the simulator opens again with the current race");
        Control<QAction>(reopened, "mnuExit")->trigger();
        QCOMPARE(p.state.EconomicSimOpen, kFalse);
    }

    void setDefaultDirectoriesOpensTheDirectoriesWindow() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        Control<QAction>(sim, "mnuSetDefaultDirectories")->trigger();
        QVERIFY(p.windows.Loaded(&SharedState::DefaultDirOpen) != nullptr);
        QCOMPARE(p.state.DefaultDirOpen, kTrue);
    }

    // Guards against a shown population being read back wrongly. If the point in the German
    // "123.400" were taken for a decimal point, 123,400 people would become 123; "3.000.000", with
    // two points, would be no number at all. Ten rows for each of the two boxes make twenty.
    void aShownPopulationSurvivesFocusInAndOut_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        struct Row {
            const char* Locale;
            int Value;
            const char* Shown;
        };
        // The Swiss separator is the typographic apostrophe U+2019, which takes several bytes in
        // UTF-8, so the text is converted with fromUtf8 when the row is added.
        const Row rows[] = {
            {"en_US", 1000, "1,000"},          {"en_US", 123400, "123,400"},
            {"en_US", 25000000, "25,000,000"}, {"de_DE", 1000, "1.000"},
            {"de_DE", 123400, "123.400"},      {"de_DE", 999999, "999.999"},
            {"de_DE", 3000000, "3.000.000"},   {"de_CH", 1000, "1\u2019000"},
            {"de_CH", 123400, "123\u2019400"}, {"de_CH", 25000000, "25\u2019000\u2019000"},
        };
        for (const char* box : {"txtColonistPopulation", "txtNativePopulation"}) {
            for (const Row& row : rows) {
                QTest::addRow("%s %s %d", box, row.Locale, row.Value)
                    << row.Locale << box << row.Value << QString::fromUtf8(row.Shown);
            }
        }
    }

    // Commits a number typed as plain digits, then enters and leaves the box without changing it.
    // Text, state and results must all be the same afterwards.
    void aShownPopulationSurvivesFocusInAndOut() {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(int, value);
        QFETCH(QString, shown);
        // Set before the program is built, so that the windows are made and the numbers written
        // and read under the row's locale.
        ScopedLocale scoped{QLocale(locale)};
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        const bool natives = box == "txtNativePopulation";
        // The native population box is greyed until a race is chosen, and could take neither the
        // typing nor the click.
        if (natives) {
            auto* race = Control<QComboBox>(sim, "cmbNativeRace");
            race->setFocus(Qt::TabFocusReason);
            QTest::keyClick(race, Qt::Key_Down);
        }
        // A function and not a stored value, because the state is read twice, after the commit and
        // again after leaving the box.
        const auto population = [&] {
            return natives ? sim->State().NativePopulation : sim->State().ColonistPopulation;
        };
        auto* field = Control<QLineEdit>(sim, qPrintable(box));
        TypeAndEnter(sim, qPrintable(box), QString::number(value));
        QCOMPARE(field->text(), shown);
        QCOMPARE(population(), value);
        // For the colonists this holds their maximum population, for the natives their income;
        // either way it is the result to compare with after the box is left.
        const QString income = Shown(sim, natives ? "lblNativeIncome" : "lblColonistMaxPopulation");

        QTest::mouseClick(field, Qt::LeftButton);
        // If the click had missed the box, the Tab below would leave nothing and the rest of the
        // test would prove nothing.
        QVERIFY2(QApplication::focusWidget() == field, "a click puts the focus into the box");
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != field, "Tab leaves the box");
        QVERIFY2(population() == value, qPrintable(QString("leaving %1 unchanged must keep %2, not %3")
                                                       .arg(shown)
                                                       .arg(value)
                                                       .arg(population())));
        QCOMPARE(field->text(), shown);
        QVERIFY2(Shown(sim, natives ? "lblNativeIncome" : "lblColonistMaxPopulation") == income,
                 "the results stay as they were");
    }

    // Collects the fields by type and not from a list of names, so a field added later is checked
    // without touching the loop.
    void everyFieldHasANameForScreenReaders() {
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        QList<QWidget*> fields;
        for (QWidget* w : sim->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QComboBox*>(w)) {
                // Fields without an object name are passed over, which leaves out unnamed inner
                // parts of larger widgets.
                if (!w->objectName().isEmpty()) {
                    fields << w;
                }
            }
        }
        // Six boxes, sixteen scroll bars, three check boxes and three lists, 28 in all. The fixed
        // count catches a walk that misses fields, and it has to be changed when a field is added
        // or removed.
        QCOMPARE(fields.size(), 6 + 16 + 3 + 3);
        for (QWidget* w : fields) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a != nullptr);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName() + " has no accessible name"));
        }
        QAccessibleInterface* mines =
            QAccessible::queryAccessibleInterface(Control<QLineEdit>(sim, "txtMines"));
        // One name is compared in full: the box must be announced by the caption beside it, not by
        // its object name.
        QCOMPARE(mines->text(QAccessible::Name), QString("Mines:"));
    }
};

SKYVELLUM_UI_TEST_MAIN(EconomicSimWindowTest)
#include "economic_sim_window_test.moc"
