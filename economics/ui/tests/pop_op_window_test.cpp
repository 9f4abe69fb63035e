// The population optimizer as the player meets it: opened from the Economics menu with the player's
// race, it recomputes the largest colonist population at every change, corrects a typed temperature in
// place, steps by 10 with Shift, and hands its race back to the Race menu when it closes.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "economics/ui/economic_sim_window.h"
#include "economics/ui/pop_op_window.h"
#include "shell/ui/main_window.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// Builds on TestProgram, whose state, windows and main the tests read directly. The constructor
// ties the open flag of each of two windows to a factory, and the lambdas look up state and main
// only when they run. They capture this, so a Program has to stay at one address for as long as
// its windows can be opened.
struct Program : testing::TestProgram {
    Program() {
        windows.Register(&SharedState::PopOpOpen, [this] { return new PopOp(state, *main); });
        // The simulator is registered too because one test keeps it open beside the optimizer. Its
        // factory also passes windows, which PopOp does not take.
        windows.Register(&SharedState::EconomicSimOpen,
                         [this] { return new EconomicSim(state, windows, *main); });
    }

    // Goes through the real menu action rather than calling the constructor, so the menu wiring is
    // tested as well. A second call while the window is open yields the same pointer.
    PopOp* Open() { return OpenFromMenu<PopOp>("mnuOptimizePopulation", &SharedState::PopOpOpen); }
};

// Looks a control up by object name and type at any depth below the window. A missing control ends
// the whole run through qFatal, so callers can use the result without a null check. Renaming a
// control in the window therefore breaks the tests here, not at a later comparison.
template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("the window has no control %s", name);
    }
    return child;
}

// Returns the text exactly as displayed, so expected values must include the digit grouping and
// signs, such as "45,399" or "10%".
QString Shown(QWidget* window, const char* label) {
    return Child<QLabel>(window, label)->text();
}

// Picks the race in the optimizer's list with the keyboard, as a player would.
void ChooseRace(QWidget* window, int race) {
    // Home puts the list on entry 0 whatever was selected before, and each Down then moves one
    // entry, so race 9 takes Home and nine Downs. The window passes through the races in between,
    // and only the last one counts for the checks that follow.
    auto* list = Child<QComboBox>(window, "cmbRaces");
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < race; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

// Typing alone is not the commit: the temperature is taken over when the focus leaves the box,
// which the Tab brings about. Callers must activate the window first, because without an active
// window focusWidget() is null and the Tab has no receiver.
void TypeTemperature(QWidget* window, const QString& text) {
    testing::ReplaceText(Child<QLineEdit>(window, "txtTemp"), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every test builds its own Program, so races, flags and windows never carry over from
// one test or row to the next.
class PopOpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Races are given by their index in the list. At the default 50 degrees and 0% death rate only
    // race 7 differs: its maximum is 1,000 per degree, so 50 gives 50,000 where the others reach
    // 100,000.
    void opensWithTheDefaultsAndThePlayersRace_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<QString>("maxClans");
        QTest::newRow("Non-Specific") << 0 << "100,000";
        QTest::newRow("The Lizards") << 2 << "100,000";
        QTest::newRow("The Crystal People hold half at 50 degrees") << 7 << "50,000";
        QTest::newRow("The Rebels") << 10 << "100,000";
        QTest::newRow("Missing Colonies of Man") << 11 << "100,000";
    }
    void opensWithTheDefaultsAndThePlayersRace() {
        QFETCH(int, race);
        QFETCH(QString, maxClans);
        Program p;
        // The race must be set before opening, since the optimizer takes it over as its starting
        // selection.
        p.PlayRace(race);
        PopOp* window = p.Open();
        QVERIFY2(window != nullptr, "Economics, Optimize Population opens the optimizer");
        QCOMPARE(window->windowTitle(), QString("Planetary Population Optimization"));
        QCOMPARE(p.state.PopOpOpen, kTrue);
        QVERIFY2(!p.RaceMenuEnabled(), "the Race menu is disabled while the optimizer is open");
        auto* races = Child<QComboBox>(window, "cmbRaces");
        QCOMPARE(races->count(), 12);
        // The list has to keep the order of RaceNames, because the list index is used as the race
        // number, both by the window's state and by ChooseRace.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(races->itemText(i), QString::fromStdString(p.state.RaceNames[i]));
        }
        QCOMPARE(races->currentIndex(), race);
        // QCOMPARE needs both sides to have the same type, hence the cast to int16_t here and in
        // the later state checks.
        QCOMPARE(window->State().Race, int16_t(race));
        QVERIFY(Child<QCheckBox>(window, "chkClimateLimitsPop")->isChecked());
        QCOMPARE(Child<QScrollBar>(window, "vsbCDR")->value(), 0);
        QCOMPARE(Shown(window, "lblCDR"), QString("0%"));
        QCOMPARE(Child<QLineEdit>(window, "txtTemp")->text(), QString("50"));
        QCOMPARE(Child<QScrollBar>(window, "vsbTemp")->value(), 50);
        QCOMPARE(Shown(window, "MaxClans"), maxClans);
        QCOMPARE(Shown(window, "Label17"), QString("clans"));
        QVERIFY2(Child<QLabel>(window, "MaxClans")->font().bold(), "the result is shown in bold");
    }

    void showsTheFixedLegendOfTheClimateBands() {
        Program p;
        PopOp* window = p.Open();
        QCOMPARE(Child<QGroupBox>(window, "Frame1")->title(), QString("Planetary Environments"));
        QCOMPARE(Child<QGroupBox>(window, "Frame2")->title(), QString("Colonist Calculator"));
        QCOMPARE(Shown(window, "Label1"), QString("Temp."));
        QCOMPARE(Shown(window, "Label7"), QString("Climate"));
        QVERIFY(Child<QLabel>(window, "Label1")->font().underline());
        QVERIFY(Child<QLabel>(window, "Label7")->font().underline());
        const QStringList temperatures{"85-100", "65-84", "40-64", "15-39", "0-14"};
        const QStringList climates{"Desert", "Tropical", "Warm", "Cool", "Arctic"};
        // The legend is two columns of numbered labels with the headings Label1 and Label7. Row 0
        // pairs Label2, "85-100", with Label8, "Desert"; row 4 pairs Label6, "0-14", with Label12,
        // "Arctic".
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(Shown(window, qPrintable(QString("Label%1").arg(2 + row))), temperatures[row]);
            QCOMPARE(Shown(window, qPrintable(QString("Label%1").arg(8 + row))), climates[row]);
        }
        auto* desert = Child<QLabel>(window, "Label8");
        auto* arctic = Child<QLabel>(window, "Label12");
        QVERIFY2(desert->font().bold() && desert->palette().color(QPalette::WindowText) == QColor(255, 0, 0),
                 "Desert is shown in bold red");
        QVERIFY2(arctic->font().bold() && arctic->palette().color(QPalette::WindowText) == QColor(0, 0, 255),
                 "Arctic is shown in bold blue");
        QCOMPARE(Shown(window, "Label13"), QString("Climate Limits Population"));
        QCOMPARE(Shown(window, "Label16"), QString("Climate Death Rate:"));
        QCOMPARE(Shown(window, "Label14"), QString("Temperature:"));
        QCOMPARE(Shown(window, "Label15"), QString("Max # Colonists:"));
    }

    // The rows sit on both sides of the band limits at 14/15 and 84/85. For race 0 the expected
    // values t degrees and rate r agree with (2t + 3) / r - 1 in the cold and (2(100 - t) + 1) / r
    // - 1 in the heat: 14 at 1% gives 31 - 1 = 30, and so does 85.
    void recomputesForTemperatureDeathRateAndRace_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("deathRate");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("maxClans");
        QTest::newRow("cold edge at 1%") << 0 << 1 << "14"
                                         << "30";
        // Between 15 and 84 the values follow a half sine wave that peaks at 50 degrees: 100,000
        // times sin(0.15 pi) is about 45,399. One degree colder the result drops to 30, so a limit
        // that is off by one shows at once.
        QTest::newRow("temperate from 15") << 0 << 1 << "15"
                                           << "45,399";
        QTest::newRow("temperate up to 84") << 0 << 1 << "84"
                                            << "48,176";
        QTest::newRow("hot from 85") << 0 << 1 << "85"
                                     << "30";
        QTest::newRow("hottest") << 0 << 1 << "100"
                                 << "0";
        // Race 0 gets 0 at 100 degrees and 1%, as the row above shows. Races 4, 9 and 10 get a
        // minimum of 60 there instead.
        QTest::newRow("Fascists keep 60 hot") << 4 << 1 << "100"
                                              << "60";
        QTest::newRow("Robots keep 60 hot") << 9 << 1 << "100"
                                            << "60";
        QTest::newRow("Rebels keep 60 hot") << 10 << 1 << "100"
                                            << "60";
        QTest::newRow("Rebels keep 90000 cold") << 10 << 1 << "0"
                                                << "90,000";
        // Same race and temperature as the row above, but at 0% the minimum of 90,000 does not
        // apply and the result is 0.
        QTest::newRow("no floor without a death rate") << 10 << 0 << "0"
                                                       << "0";
        // Race 7 gets 1,000 per degree in the cold and hot bands as well, and neither 50% here nor
        // 1% in the next row lowers it.
        QTest::newRow("Crystal People by temperature") << 7 << 50 << "30"
                                                       << "30,000";
        QTest::newRow("Crystal People at 100") << 7 << 1 << "100"
                                               << "100,000";
        // The four ties pin down rounding half to even. Here 7 / 2 - 1 = 2.5 must show 2, which
        // rules out rounding halves up; the next row's 5 / 2 - 1 = 1.5 must also show 2, which
        // rules out cutting off the fraction.
        QTest::newRow("tie 2.5 to even") << 0 << 2 << "2"
                                         << "2";
        QTest::newRow("tie 1.5 to even") << 0 << 2 << "1"
                                         << "2";
        QTest::newRow("tie 9.5 to even") << 0 << 2 << "90"
                                         << "10";
        QTest::newRow("tie 8.5 to even") << 0 << 2 << "91"
                                         << "8";
        // 3 / 100 - 1 = -0.97 rounds to -1, and the label shows it without raising it to zero.
        QTest::newRow("negative capacity") << 0 << 100 << "0"
                                           << "-1";
    }
    // Race, death rate and temperature are all set through the controls, and the result is read
    // after the last change. No row uses 50 degrees, so committing the temperature always moves
    // the bar from its default.
    void recomputesForTemperatureDeathRateAndRace() {
        QFETCH(int, race);
        QFETCH(int, deathRate);
        QFETCH(QString, temperature);
        QFETCH(QString, maxClans);
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        ChooseRace(window, race);
        QCOMPARE(window->State().Race, int16_t(race));
        // The bar of a fresh window stands at 0, so the requested rate is also the distance to
        // step.
        testing::StepBarWithKeys(Child<QScrollBar>(window, "vsbCDR"), deathRate);
        QCOMPARE(Shown(window, "lblCDR"), QString("%1%").arg(deathRate));
        TypeTemperature(window, temperature);
        QCOMPARE(Child<QScrollBar>(window, "vsbTemp")->value(), temperature.toInt());
        QCOMPARE(Shown(window, "MaxClans"), maxClans);
        QCOMPARE(window->State().ClimateDeathRate, int16_t(deathRate));
    }

    // Uses race 7 at 30 degrees, where the climate limit is plain to see: 30,000 with it and
    // 100,000 without.
    void climateSwitchedOffGivesTheFullPopulation() {
        Program p;
        p.PlayRace(7);
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        TypeTemperature(window, "30");
        QCOMPARE(Shown(window, "MaxClans"), QString("30,000"));
        auto* climate = Child<QCheckBox>(window, "chkClimateLimitsPop");
        QTest::mouseClick(climate, Qt::LeftButton, Qt::NoModifier, climate->rect().center());
        QVERIFY(!climate->isChecked());
        QCOMPARE(Shown(window, "MaxClans"), QString("100,000"));
        // With the limit off, the death rate can still be moved but must not affect the result.
        testing::StepBarWithKeys(Child<QScrollBar>(window, "vsbCDR"), 40);
        QVERIFY2(Child<QScrollBar>(window, "vsbCDR")->isEnabled(), "the death rate stays usable");
        QCOMPARE(Shown(window, "MaxClans"), QString("100,000"));
        QTest::mouseClick(climate, Qt::LeftButton, Qt::NoModifier, climate->rect().center());
        // Back to exactly 30,000 although the rate is now 40%, because this race's maximum depends
        // on the temperature and not on the death rate.
        QCOMPARE(Shown(window, "MaxClans"), QString("30,000"));
    }

    // Text that is not a number falls back to 50, while numbers out of range go to the nearer end
    // of 0 to 100. The results are those for race 0 at 1%, so 150 becomes 100 and gives 0, and -5
    // becomes 0 and gives 2.
    void leavingTheTemperatureCorrectsAndCommitsIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QString>("maxClans");
        QTest::newRow("not a number becomes 50") << "abc"
                                                 << "50" << 50 << "100,000";
        QTest::newRow("empty becomes 50") << ""
                                          << "50" << 50 << "100,000";
        QTest::newRow("above 100 becomes 100") << "150"
                                               << "100" << 100 << "0";
        QTest::newRow("below 0 becomes 0") << "-5"
                                           << "0" << 0 << "2";
        // Halves go to the even neighbour, so 12.5 goes down to 12 and 13.5 goes up to 14. The
        // results 26 and 30 show that the rounded temperature is the one used in the calculation.
        QTest::newRow("12.5 rounds to even 12") << "12.5"
                                                << "12" << 12 << "26";
        QTest::newRow("13.5 rounds to even 14") << "13.5"
                                                << "14" << 14 << "30";
        // The comma is accepted as digit grouping and the leading zero is dropped, so the box
        // shows plain 70.
        QTest::newRow("grouped digits are a number") << "0,070"
                                                     << "70" << 70 << "80,902";
    }
    void leavingTheTemperatureCorrectsAndCommitsIt() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, temperature);
        QFETCH(QString, maxClans);
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // From another temperature, so that every row moves the bar; a death rate of 1% brings the cold
        // and hot rules into play.
        TypeTemperature(window, "30");
        testing::StepBarWithKeys(Child<QScrollBar>(window, "vsbCDR"), 1);
        TypeTemperature(window, typed);
        // Box, bar, state and result are checked separately, since a correction has to reach all
        // four.
        QCOMPARE(Child<QLineEdit>(window, "txtTemp")->text(), shown);
        QCOMPARE(Child<QScrollBar>(window, "vsbTemp")->value(), temperature);
        QCOMPARE(window->State().Temperature, int16_t(temperature));
        QCOMPARE(Shown(window, "MaxClans"), maxClans);
    }

    // The counterpart to the rounding rows: 50.4 also rounds to 50, but the bar is already there.
    // With no change of value the box is not rewritten, whereas 12.5 typed at 30 degrees is
    // replaced by 12.
    void aFractionOfTheSameTemperatureChangesNothing() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        testing::StepBarWithKeys(Child<QScrollBar>(window, "vsbCDR"), 1);
        const QString before = Shown(window, "MaxClans");
        TypeTemperature(window, "50.4");
        QVERIFY2(Child<QLineEdit>(window, "txtTemp")->text() == "50.4",
                 "the bar already holds 50, so the text stays as typed");
        QCOMPARE(Child<QScrollBar>(window, "vsbTemp")->value(), 50);
        QCOMPARE(Shown(window, "MaxClans"), before);
    }

    void enterMovesOnFromTheTemperatureWithoutTypingAnything() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        auto* box = Child<QLineEdit>(window, "txtTemp");
        // The temperature box has the focus as soon as the window opens, so the Return below is
        // sent to it.
        QCOMPARE(QApplication::focusWidget(), box);
        testing::ReplaceText(box, "20");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return acts like Tab here: it moves on to the next control, the temperature bar, and
        // commits the 20 on the way.
        QCOMPARE(QApplication::focusWidget(), Child<QScrollBar>(window, "vsbTemp"));
        QCOMPARE(box->text(), QString("20"));
        QCOMPARE(Child<QScrollBar>(window, "vsbTemp")->value(), 20);
    }

    void tabOrderRunsThroughTheInputs() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // Starts from the check box explicitly, because the window opens with the focus in the
        // temperature box.
        Child<QCheckBox>(window, "chkClimateLimitsPop")->setFocus(Qt::TabFocusReason);
        QStringList order;
        // Each name is noted before its Tab, so five rounds record five controls, and the fifth
        // Tab must wrap around to the first. An extra stop in the chain would break both checks.
        for (int i = 0; i < 5; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"chkClimateLimitsPop", "vsbCDR", "cmbRaces", "txtTemp", "vsbTemp"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("chkClimateLimitsPop"));
    }

    void shiftMakesBothBarsStepByTen() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        auto* temperature = Child<QScrollBar>(window, "vsbTemp");
        auto* deathRate = Child<QScrollBar>(window, "vsbCDR");
        // Press and release are sent separately so that Shift counts as held during the three
        // clicks between them. The temperature goes 50, 60, 50 and the death rate 0, 10; after the
        // release, single steps lead to 51 and 11.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        testing::ClickUpperArrow(temperature);
        testing::ClickUpperArrow(deathRate);
        QCOMPARE(Child<QLineEdit>(window, "txtTemp")->text(), QString("60"));
        QCOMPARE(Shown(window, "lblCDR"), QString("10%"));
        testing::ClickLowerArrow(temperature);
        QCOMPARE(temperature->value(), 50);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        testing::ClickUpperArrow(temperature);
        testing::ClickUpperArrow(deathRate);
        QCOMPARE(Child<QLineEdit>(window, "txtTemp")->text(), QString("51"));
        QCOMPARE(Shown(window, "lblCDR"), QString("11%"));
        QCOMPARE(window->State().Temperature, int16_t(51));
    }

    // The race chosen in the optimizer becomes the program's current race on closing. The old
    // window pointer is not used after close(); the second window is fetched anew through the
    // menu.
    void closingHandsTheRaceBackToTheRaceMenu() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        ChooseRace(window, 9);
        QCOMPARE(Child<QComboBox>(window, "cmbRaces")->currentText(), QString("The Robots"));
        window->close();
        QCOMPARE(p.state.PopOpOpen, kFalse);
        QCOMPARE(p.state.CurrentRace, int16_t(9));
        QVERIFY2(p.RaceMenuEnabled(), "closing the optimizer enables the Race menu again");
        // Goes through all the race items, so a check mark left on an earlier race fails as well
        // as a missing one on race 9.
        for (int i = 0; i < kRaceCount; ++i) {
            QVERIFY2(p.main->RaceItem(i)->isChecked() == (i == 9), "only The Robots bears the check mark");
        }
        // No race is set in between, so the second window can only start from 9 if the first one
        // handed it back.
        PopOp* again = p.Open();
        QVERIFY2(again != nullptr && again->State().Race == 9, "the next optimizer starts from The Robots");
        QCOMPARE(Child<QComboBox>(again, "cmbRaces")->currentText(), QString("The Robots"));
    }

    void closingWhileTheSimulatorIsOpenStillEnablesTheRaceMenu() {
        Program p;
        // The simulator is opened first and stays loaded to the end, as the last check confirms,
        // so the Race menu has to come back while another economics window is still open.
        p.main->findChild<QAction*>("mnuPlanetarySimulator")->trigger();
        QVERIFY(p.windows.Loaded(&SharedState::EconomicSimOpen) != nullptr);
        PopOp* window = p.Open();
        QVERIFY(!p.RaceMenuEnabled());
        QVERIFY(testing::ShowAndActivate(window));
        ChooseRace(window, 3);
        window->close();
        QVERIFY2(p.RaceMenuEnabled(), "the optimizer enables the Race menu even with the simulator open");
        QCOMPARE(p.state.CurrentRace, int16_t(3));
        QVERIFY(p.main->RaceItem(3)->isChecked());
        QVERIFY(p.windows.Loaded(&SharedState::EconomicSimOpen) != nullptr);
    }

    // The optimizer is left open on purpose. Closing the main window must close it by the normal
    // route, so that its race is still stored and its open flag is cleared.
    void theMainWindowsClosingSweepClosesItAndTakesItsRace() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        ChooseRace(window, 5);
        p.main->show();
        p.main->close();
        QCOMPARE(p.state.PopOpOpen, kFalse);
        QCOMPARE(p.state.CurrentRace, int16_t(5));
        QVERIFY(p.windows.Loaded(&SharedState::PopOpOpen) == nullptr);
    }

    void choosingTheMenuItemAgainKeepsTheOneWindow() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // 70 differs from the default of 50, so the text proves that the window was neither
        // replaced nor reset when the menu item was chosen again.
        TypeTemperature(window, "70");
        QCOMPARE(p.Open(), window);
        QCOMPARE(Child<QLineEdit>(window, "txtTemp")->text(), QString("70"));
    }

    void isCentredWithAFixedFrameAndNamesEveryControl() {
        Program p;
        PopOp* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QVERIFY(window->minimumSize() == window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QRect screen = window->screen()->availableGeometry();
        // Compares the centre of the whole frame, title bar included, with that of the screen area
        // left free by the desktop. The two pixels of tolerance absorb whole-number rounding of
        // the centres.
        QVERIFY2(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                     qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 2,
                 "the optimizer opens in the middle of the screen");
        // These are the inputs and the result. A control that cannot be found also fails here,
        // because a null widget has no accessible interface.
        for (const char* name :
             {"chkClimateLimitsPop", "vsbCDR", "cmbRaces", "txtTemp", "vsbTemp", "MaxClans"}) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(name));
            QVERIFY2(accessible != nullptr && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(QString("a screen reader must be able to name %1").arg(name)));
        }
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so its generated moc code has to be
// included at the end, after the class definition.
SKYVELLUM_UI_TEST_MAIN(PopOpWindowTest)
#include "pop_op_window_test.moc"
