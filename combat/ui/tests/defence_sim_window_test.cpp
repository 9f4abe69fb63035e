// The planetary defence simulator as the player meets it: what it shows at load, the three text boxes'
// corrections, the five scroll bars with the Shift step, the starbase box, the race lists and the victor's
// colour, Enter and Tab, single-instance opening, and the race it hands back when it closes.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "combat_window_fixture.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Drives the simulator with mouse and key events and reads the answers back from its widgets,
// which it finds by object name. OpenSimulator selects the player's race before it opens the
// window, since the defending race is taken from there at load. A typed figure counts once the
// focus leaves its box, so the tests type, press Tab and then read the labels through Text and
// VictorColour. Shift and Tab are sent to the focused widget, so the window under test must be the
// active one. A control that cannot be found ends the run.
template <typename T> T* Control(QWidget* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("the simulator has no control %s", qPrintable(name));
    }
    return control;
}

// Looks the control up as a plain QWidget first, so labels and text boxes can share one call. A
// control that is neither, such as a scroll bar, fails the second lookup and ends the run.
QString Text(QWidget* window, const QString& name) {
    QWidget* control = Control<QWidget>(window, name);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    return Control<QLineEdit>(window, name)->text();
}

// The win, loss and draw colours are read from the label's palette, so the tests depend on the
// window setting the colour there.
QColor VictorColour(QWidget* window) {
    return Control<QLabel>(window, "lblVictor")->palette().color(QPalette::WindowText);
}

// Three pairs of a figure's label and its bar. The check box is left out because it must stay
// usable while these are disabled.
const QStringList kStarbaseControls = {"lblStarbaseDefence",    "vsbStarbaseDefence",
                                       "lblBeamTech",           "vsbBeamTech",
                                       "lblFightersOnStarbase", "vsbFightersOnStarbase"};

// Picks a race the way a player does with the keyboard: to the top of the list, then down.
void ChooseRace(QComboBox* list, int race) {
    list->setFocus(Qt::MouseFocusReason);
    // Home gives a known start whatever was selected before, so the number of Down presses equals
    // the race's index: race 2 is Home, Down, Down. The presses pass through the races in between,
    // and the window sees those selections too.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < race; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

// Shift is pressed as a key of its own and stays down until ReleaseShift, so the arrow clicks
// between the two take the larger step. Each call must be paired with a release before a test goes
// on to single steps.
void HoldShift() {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
}
void ReleaseShift() {
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
}

} // namespace

// Each test builds its own CombatProgram, so typed figures, open flags, changed factors and the
// player's race do not pass from one test to the next.
class DefenceSimWindowTest : public QObject {
    Q_OBJECT
private:
    // Opens the simulator with "The Solar Federation" as the player's race.
    QWidget* OpenSimulator(CombatProgram& p) {
        // Must come before Open: the simulator reads the player's race as it loads. Going through
        // the main window also sets the check mark in the Race menu, which the closing test
        // follows.
        p.main->SelectRace(1);
        QWidget* window = p.windows.Open(&SharedState::DefenceSimOpen);
        if (window == nullptr || !ShowAndActivate(window)) {
            // Ends the run instead of using QVERIFY, whose bare return would not compile in a
            // function that returns a pointer.
            qFatal("the simulator did not open");
        }
        return window;
    }

private slots:
    // The rows use counts that are shown with a group separator, because reading the shown text
    // back is the risk here. In German 1.234 means 1234; taken as a decimal number it would round
    // to 1 clan and the troops would fall from 123.400 to 100.
    void aShownClanCountSurvivesFocusInAndOut_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("troops");
        // The texts are held as UTF-8 because the Swiss separator is the character U+2019, not an
        // ASCII apostrophe. They go through fromUtf8 when the rows are added.
        struct Row {
            const char* Locale;
            const char* Box;
            int Value;
            const char* Shown;
            const char* Troops;
        };
        const Row rows[] = {
            {"en_US", "txtDefendingClans", 1234, "1,234", "(123,400 Colonists)"},
            {"en_US", "txtAttackingClans", 32000, "32,000", "(3,200,000 Colonists)"},
            {"de_DE", "txtDefendingClans", 1234, "1.234", "(123.400 Colonists)"},
            {"de_DE", "txtDefendingClans", 150000, "150.000", "(15.000.000 Colonists)"},
            {"de_DE", "txtAttackingClans", 1000, "1.000", "(100.000 Colonists)"},
            {"de_DE", "txtAttackingClans", 31999, "31.999", "(3.199.900 Colonists)"},
            {"de_CH", "txtDefendingClans", 123456, "123\u2019456", "(12\u2019345\u2019600 Colonists)"},
            {"de_CH", "txtAttackingClans", 1500, "1\u2019500", "(150\u2019000 Colonists)"},
        };
        for (const Row& row : rows) {
            QTest::addRow("%s %s %d", row.Box, row.Locale, row.Value)
                << row.Locale << row.Box << row.Value << QString::fromUtf8(row.Shown)
                << QString::fromUtf8(row.Troops);
        }
    }

    void aShownClanCountSurvivesFocusInAndOut() {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, troops);
        // Comes before the program so that the window is built, typed into and read under one
        // locale, and is undone after the program has gone.
        ScopedLocale scoped{QLocale(locale)};
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        const QString troopsLabel = box == "txtDefendingClans" ? "lblDefendingTroops" : "lblAttackingTroops";
        auto* field = Control<QLineEdit>(sim, box);
        // QString::number writes plain digits with no separators in any locale, so this first
        // entry does not depend on reading grouped text. The separators checked next were put in
        // by the window.
        TypeAndTab(field, QString::number(value));
        QCOMPARE(field->text(), shown);
        QCOMPARE(Text(sim, troopsLabel), troops);
        // Taken after the first commit and before the second visit to the box, so the last check
        // compares two states with no typing between them.
        const QString survivors = Text(sim, "lblSurvivingClans");

        // A real click and a real Tab, with no key typed between them: the box loses the focus
        // with the very text it displayed. The two focus checks make sure that the visit took
        // place, as otherwise the comparisons below would prove nothing.
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY2(QApplication::focusWidget() == field, "a click puts the focus into the box");
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != field, "Tab leaves the box");
        QCOMPARE(field->text(), shown);
        QVERIFY2(Text(sim, troopsLabel) == troops, qPrintable("leaving " + shown + " unchanged must keep " +
                                                              troops + ", not " + Text(sim, troopsLabel)));
        QVERIFY2(Text(sim, "lblSurvivingClans") == survivors, "the outcome stays as it was");
        sim->close();
    }

    // The expected figures follow from 100 defending clans, no posts and no attackers. One clan is
    // 100 colonists, hence 10,000, and the planet's mass of 100 KT stands alone because posts and
    // starbase add nothing yet.
    void loadShowsTheDefaultsForThePlayersRace() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        QCOMPARE(sim->windowTitle(), QString("Planetary Defence Simulator"));
        QVERIFY2(IsSet(p.state.DefenceSimOpen), "loading the simulator sets its open flag");
        QVERIFY2(!p.RaceMenuEnabled(), "the Race menu is disabled while the simulator is open");
        // Equal minimum and maximum sizes are how a Qt window is fixed, and the test looks at
        // exactly that.
        QVERIFY2(sim->minimumSize() == sim->maximumSize(), "the simulator's window has a fixed size");
        QVERIFY2(sim->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), "the simulator can be minimised");
        QVERIFY2(!sim->windowFlags().testFlag(Qt::WindowMaximizeButtonHint),
                 "the simulator cannot be maximised");
        QVERIFY2(QApplication::focusWidget() == Control<QWidget>(sim, "cmbDefendingRace"),
                 "the focus starts in the defending race list");

        auto* defending = Control<QComboBox>(sim, "cmbDefendingRace");
        auto* attacking = Control<QComboBox>(sim, "cmbAttackingRace");
        // The literal 12 pins the length of the lists, and the loop pins their order. The order
        // matters because a position in the list is used as the race number elsewhere, with 0 for
        // Non-Specific and 1 for The Solar Federation.
        QCOMPARE(defending->count(), 12);
        QCOMPARE(attacking->count(), 12);
        for (int i = 0; i < kRaceCount; ++i) {
            QCOMPARE(defending->itemText(i), QString(kRaceTable[i]));
            QCOMPARE(attacking->itemText(i), QString(kRaceTable[i]));
        }
        QCOMPARE(defending->currentText(), QString("The Solar Federation"));
        QCOMPARE(attacking->currentText(), QString("Non-Specific"));

        // The texts are compared exactly, so the space before 100 KT belongs to the expected
        // value.
        const QList<QPair<QString, QString>> shown = {
            {"txtDefendingClans", "100"},
            {"lblDefendingTroops", "(10,000 Colonists)"},
            {"txtDefencePosts", "0"},
            {"lblStarbaseDefence", "0"},
            {"lblBeamTech", "1"},
            {"lblFightersOnStarbase", "0"},
            {"txtAttackingClans", "0"},
            {"lblAttackingTroops", "(0 Colonists)"},
            {"lblVictor", "The Solar Federation"},
            {"lblSurvivingClans", "100"},
            {"lblEffectiveMass", " 100 KT"},
            {"lblBeamArmament", "No Beams"},
            {"lblTotalFighterCompliment", "0"},
        };
        for (const auto& [control, text] : shown) {
            QVERIFY2(
                Text(sim, control) == text,
                qPrintable(
                    QString("at load %1 shows \"%2\", not \"%3\"").arg(control, text, Text(sim, control))));
        }
        QVERIFY2(VictorColour(sim) == QColor(0, 128, 0), "the defenders' win is shown in dark green");
        QVERIFY2(!Control<QCheckBox>(sim, "chkStarbaseInOrbit")->isChecked(),
                 "no starbase is in orbit at load");
        for (const QString& name : kStarbaseControls) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(),
                     qPrintable(name + " is disabled while no starbase is in orbit"));
        }
        // Beam tech starts at 1 where the other starbase figures start at 0. The posts bar reaches
        // 500 although its text box stops at 366, while the attacking clans bar ends at the same
        // 32,000 as its box.
        QCOMPARE(Control<QScrollBar>(sim, "vsbBeamTech")->value(), 1);
        QCOMPARE(Control<QScrollBar>(sim, "vsbDefencePosts")->maximum(), 500);
        QCOMPARE(Control<QScrollBar>(sim, "vsbAttackingClans")->maximum(), 32000);
    }

    void everyFieldHasANameForScreenReaders() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        QStringList fields = {"cmbDefendingRace",  "txtDefendingClans",  "txtDefencePosts",
                              "vsbDefencePosts",   "chkStarbaseInOrbit", "cmbAttackingRace",
                              "txtAttackingClans", "vsbAttackingClans"};
        fields << kStarbaseControls;
        for (const QString& name : fields) {
            // Asks Qt's accessibility layer, as a screen reader would, so a name counts wherever
            // it comes from. The null check comes first because the interface is used straight
            // after it.
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Control<QWidget>(sim, name));
            QVERIFY2(field != nullptr && !field->text(QAccessible::Name).isEmpty(),
                     qPrintable(name + " is named for a screen reader"));
        }
        // One name is also compared word for word, so that a field cannot pass with a name that
        // has nothing to do with it. The colon is part of the expected name.
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(sim, "txtDefencePosts"))
                     ->text(QAccessible::Name),
                 QString("Defence Posts:"));
    }

    // Each row gives what is typed, what the box must then show, and one label that proves the
    // corrected value reached the calculation. The defending clans have no scroll bar, so their
    // rows leave the bar empty and its value unused.
    void textBoxesAreCorrectedWhenTheyLoseTheFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("barValue");
        QTest::newRow("defending clans above 150000 stop at 150,000") << "txtDefendingClans"
                                                                      << "200000"
                                                                      << "150,000"
                                                                      << "lblDefendingTroops"
                                                                      << "(15,000,000 Colonists)"
                                                                      << "" << 0;
        QTest::newRow("negative defending clans become 0") << "txtDefendingClans"
                                                           << "-5"
                                                           << "0"
                                                           << "lblDefendingTroops"
                                                           << "(0 Colonists)"
                                                           << "" << 0;
        // The comma must be read as a separator: stopping at it would give 1 clan and 100
        // colonists instead of 123,400.
        QTest::newRow("grouped defending clans are read back") << "txtDefendingClans"
                                                               << "1,234"
                                                               << "1,234"
                                                               << "lblDefendingTroops"
                                                               << "(123,400 Colonists)"
                                                               << "" << 0;
        // Halves round to the even neighbour, so 2.5 becomes 2. The troops are worked out from the
        // rounded count, 200 colonists and not 250.
        QTest::newRow("a half clan goes to the even neighbour") << "txtDefendingClans"
                                                                << "2.5"
                                                                << "2"
                                                                << "lblDefendingTroops"
                                                                << "(200 Colonists)"
                                                                << "" << 0;
        // The mass confirms which value was stored: the planet's 100 plus 366 posts gives 466,
        // where the typed 400 would have given 500.
        QTest::newRow("typed defence posts stop at 366") << "txtDefencePosts"
                                                         << "400"
                                                         << "366"
                                                         << "lblEffectiveMass"
                                                         << " 466 KT"
                                                         << "vsbDefencePosts" << 366;
        QTest::newRow("2.5 posts give 2") << "txtDefencePosts"
                                          << "2.5"
                                          << "2"
                                          << "lblEffectiveMass"
                                          << " 102 KT"
                                          << "vsbDefencePosts" << 2;
        // Paired with the 2.5 row above, this tells rounding to even from the alternatives. Always
        // rounding halves up would give 3 there, and cutting off the fraction would give 3 here.
        QTest::newRow("3.5 posts give 4") << "txtDefencePosts"
                                          << "3.5"
                                          << "4"
                                          << "lblEffectiveMass"
                                          << " 104 KT"
                                          << "vsbDefencePosts" << 4;
        QTest::newRow("negative posts become 0") << "txtDefencePosts"
                                                 << "-3"
                                                 << "0"
                                                 << "lblEffectiveMass"
                                                 << " 100 KT"
                                                 << "vsbDefencePosts" << 0;
        QTest::newRow("negative attacking clans become 0") << "txtAttackingClans"
                                                           << "-7"
                                                           << "0"
                                                           << "lblAttackingTroops"
                                                           << "(0 Colonists)"
                                                           << "vsbAttackingClans" << 0;
        // The box and its bar share the limit of 32,000, so the bar ends at its maximum. The
        // troops are 100 times the corrected count, not the typed one.
        QTest::newRow("attacking clans stop at 32,000") << "txtAttackingClans"
                                                        << "40000"
                                                        << "32,000"
                                                        << "lblAttackingTroops"
                                                        << "(3,200,000 Colonists)"
                                                        << "vsbAttackingClans" << 32000;
        QTest::newRow("attacking clans in range move their bar") << "txtAttackingClans"
                                                                 << "12"
                                                                 << "12"
                                                                 << "lblAttackingTroops"
                                                                 << "(1,200 Colonists)"
                                                                 << "vsbAttackingClans" << 12;
    }

    void textBoxesAreCorrectedWhenTheyLoseTheFocus() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        QFETCH(QString, bar);
        QFETCH(int, barValue);
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // Tab takes the focus away, and that is when the text is read, corrected and written back.
        // The checks that follow must therefore come after this call.
        TypeAndTab(Control<QLineEdit>(sim, box), typed);
        QVERIFY2(
            Text(sim, box) == shown,
            qPrintable(QString("typing %1 into %2 shows %3, not %4").arg(typed, box, shown, Text(sim, box))));
        QVERIFY2(Text(sim, label) == labelText,
                 qPrintable(QString("after typing %1, %2 shows \"%3\", not \"%4\"")
                                .arg(typed, label, labelText, Text(sim, label))));
        // An empty bar name marks a row without a bar. For the others the bar must follow the box,
        // since both show one stored figure.
        if (!bar.isEmpty()) {
            QVERIFY2(Control<QScrollBar>(sim, bar)->value() == barValue,
                     qPrintable(QString("typing %1 moves %2 to %3").arg(typed, bar).arg(barValue)));
        }
    }

    // The valid values differ from the figures at load, 250 clans against 100 for instance, so a
    // box that fell back to its default would be caught. They are also below 1,000, so the text
    // typed and the text shown are the same, with no separator.
    void textThatIsNoNumberPutsTheStoredValueBack_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("letters in defending clans") << "txtDefendingClans"
                                                    << "250"
                                                    << "many"
                                                    << "lblDefendingTroops"
                                                    << "(25,000 Colonists)";
        // An empty box counts as no number, not as 0, so the stored 250 comes back.
        QTest::newRow("an empty defending clans box") << "txtDefendingClans"
                                                      << "250"
                                                      << ""
                                                      << "lblDefendingTroops"
                                                      << "(25,000 Colonists)";
        QTest::newRow("letters in defence posts") << "txtDefencePosts"
                                                  << "25"
                                                  << "abc"
                                                  << "lblEffectiveMass"
                                                  << " 125 KT";
        // A text with a digit in it is refused as a whole: x1 must not be taken as 1.
        QTest::newRow("letters in attacking clans") << "txtAttackingClans"
                                                    << "40"
                                                    << "x1"
                                                    << "lblAttackingTroops"
                                                    << "(4,000 Colonists)";
    }

    void textThatIsNoNumberPutsTheStoredValueBack() {
        QFETCH(QString, box);
        QFETCH(QString, valid);
        QFETCH(QString, invalid);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        TypeAndTab(Control<QLineEdit>(sim, box), valid);
        // Kept after the valid entry, so the comparison at the end isolates the effect of the
        // invalid one.
        const QString victor = Text(sim, "lblVictor");
        const QString surviving = Text(sim, "lblSurvivingClans");
        TypeAndTab(Control<QLineEdit>(sim, box), invalid);
        QVERIFY2(
            Text(sim, box) == valid,
            qPrintable(QString("leaving %1 with \"%2\" puts the stored %3 back").arg(box, invalid, valid)));
        QCOMPARE(Text(sim, label), labelText);
        QVERIFY2(Text(sim, "lblVictor") == victor && Text(sim, "lblSurvivingClans") == surviving,
                 "a text that is no number changes no result");
    }

    // The limit of 366 belongs to typing alone. The bar starts from the corrected 366 and carries
    // the stored figure beyond it, and the text box then shows a number that could not have been
    // typed into it.
    void defencePostsBarGoesOnTo500AfterTheTypedLimit() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        auto* bar = Control<QScrollBar>(sim, "vsbDefencePosts");
        TypeAndTab(Control<QLineEdit>(sim, "txtDefencePosts"), "400");
        QCOMPARE(bar->value(), 366);
        ClickUpperArrow(bar);
        QVERIFY2(Text(sim, "txtDefencePosts") == "367",
                 "the bar's upper arrow goes past the typed limit of 366");
        QCOMPARE(Text(sim, "lblEffectiveMass"), QString(" 467 KT"));
        HoldShift();
        // With Shift a click adds 10, so 13 clicks take 367 to 497 and the fourteenth would reach
        // 507. The bar's maximum stops it at 500, which makes the mass 100 + 500 = 600 KT.
        for (int i = 0; i < 14; ++i) {
            ClickUpperArrow(bar);
        }
        ReleaseShift();
        QVERIFY2(bar->value() == 500, "the defence posts bar stops at 500");
        QCOMPARE(Text(sim, "txtDefencePosts"), QString("500"));
        QCOMPARE(Text(sim, "lblEffectiveMass"), QString(" 600 KT"));
        QCOMPARE(Text(sim, "lblTotalFighterCompliment"), QString("22"));
        QCOMPARE(Text(sim, "lblBeamArmament"), QString(" 10 Heavy Phasers"));
    }

    void shiftMakesTheBeamTechBarStepByTen() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // The beam tech bar is disabled until a starbase is in orbit, so without this click the
        // arrows would do nothing.
        QTest::mouseClick(Control<QCheckBox>(sim, "chkStarbaseInOrbit"), Qt::LeftButton);
        auto* bar = Control<QScrollBar>(sim, "vsbBeamTech");
        HoldShift();
        // The step of ten is cut at the ends of the bar: 1 + 10 is 11, which is held at 10. The
        // last part of the test does the same downwards, where 10 - 10 is held at 1.
        ClickUpperArrow(bar);
        QVERIFY2(Text(sim, "lblBeamTech") == "10",
                 "with Shift held one upper arrow click takes beam tech from 1 to 10");
        ReleaseShift();
        // A step of one right after the release proves that the larger step ends with the key and
        // does not stay with the bar.
        ClickLowerArrow(bar);
        QVERIFY2(Text(sim, "lblBeamTech") == "9", "once Shift is released the bar steps by 1 again");
        ClickUpperArrow(bar);
        QVERIFY2(Text(sim, "lblBeamTech") == "10", "the upper arrow adds 1 without Shift");
        HoldShift();
        ClickLowerArrow(bar);
        ReleaseShift();
        QVERIFY2(Text(sim, "lblBeamTech") == "1",
                 "with Shift held the lower arrow takes beam tech from 10 back to 1");
    }

    void starbaseBoxBringsItsControlsAndFiguresInAndOut() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // Gives the planet figures of its own first, 100 posts and so 200 KT, so that the
        // starbase's share can be told apart when it comes and goes.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefencePosts"), "100");
        auto* starbase = Control<QCheckBox>(sim, "chkStarbaseInOrbit");
        QTest::mouseClick(starbase, Qt::LeftButton);
        for (const QString& name : kStarbaseControls) {
            QVERIFY2(Control<QWidget>(sim, name)->isEnabled(),
                     qPrintable(name + " is enabled with a starbase in orbit"));
        }
        HoldShift();
        // Five clicks of 10 give a defence of 50, and the two clicks on the fighters bar give 20.
        for (int i = 0; i < 5; ++i) {
            ClickUpperArrow(Control<QScrollBar>(sim, "vsbStarbaseDefence"));
        }
        ClickUpperArrow(Control<QScrollBar>(sim, "vsbFightersOnStarbase"));
        ClickUpperArrow(Control<QScrollBar>(sim, "vsbFightersOnStarbase"));
        // Released before the beam tech clicks: with Shift the first of them would run to the
        // bar's end at 10. Six single steps from 1 give 7.
        ReleaseShift();
        for (int i = 0; i < 6; ++i) {
            ClickUpperArrow(Control<QScrollBar>(sim, "vsbBeamTech"));
        }
        QCOMPARE(Text(sim, "lblStarbaseDefence"), QString("50"));
        QCOMPARE(Text(sim, "lblBeamTech"), QString("7"));
        QCOMPARE(Text(sim, "lblFightersOnStarbase"), QString("20"));
        // The planet's 100, its 100 posts and the starbase's 50 add up to 250 KT.
        QVERIFY2(Text(sim, "lblEffectiveMass") == " 250 KT",
                 "the starbase's defence adds to the effective mass");
        QVERIFY2(Text(sim, "lblBeamArmament") == " 7 Phasers", "the starbase's better beam arms the planet");
        // The planet has 10 fighters from its 100 posts, as the check without the starbase shows,
        // and the starbase brings 20.
        QVERIFY2(Text(sim, "lblTotalFighterCompliment") == "30", "the starbase's fighters join the planet's");

        // The same click that set the box now clears it. The outcome goes back to the planet's own
        // figures: 200 KT, 6 beams and 10 fighters.
        QTest::mouseClick(starbase, Qt::LeftButton);
        for (const QString& name : kStarbaseControls) {
            QVERIFY2(!Control<QWidget>(sim, name)->isEnabled(),
                     qPrintable(name + " is disabled once the starbase leaves"));
        }
        QVERIFY2(Text(sim, "lblEffectiveMass") == " 200 KT", "without the starbase only the posts count");
        QCOMPARE(Text(sim, "lblBeamArmament"), QString(" 6 Heavy Blasters"));
        QCOMPARE(Text(sim, "lblTotalFighterCompliment"), QString("10"));
        // The labels are disabled but keep their numbers. Clearing them would lose the player's
        // entries, and the third click below could not bring back 250 KT.
        QVERIFY2(Text(sim, "lblStarbaseDefence") == "50" && Text(sim, "lblBeamTech") == "7" &&
                     Text(sim, "lblFightersOnStarbase") == "20",
                 "the starbase's figures are kept while it is away");

        QTest::mouseClick(starbase, Qt::LeftButton);
        QVERIFY2(Text(sim, "lblEffectiveMass") == " 250 KT",
                 "setting the box again brings the kept figures back");
    }

    void enterAndTabFollowTheTabOrder() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // Starts from the defending race list, which has the focus at load. The posts bar and the
        // starbase box are not stops on this way, and the starbase's own controls are disabled at
        // this point.
        const QStringList order = {"txtDefendingClans", "txtDefencePosts", "cmbAttackingRace",
                                   "txtAttackingClans", "vsbAttackingClans"};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(QApplication::focusWidget() == Control<QWidget>(sim, next),
                     qPrintable("Enter moves the focus on to " + next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == Control<QWidget>(sim, "cmbDefendingRace"),
                 "Tab from the attacking clans bar goes round to the defending race list");
        // Passing through the fields with Enter must leave them as they were: the boxes keep their
        // load values and the attacking list stays on its first entry.
        QCOMPARE(Text(sim, "txtDefendingClans"), QString("100"));
        QCOMPARE(Text(sim, "txtDefencePosts"), QString("0"));
        QCOMPARE(Control<QComboBox>(sim, "cmbAttackingRace")->currentIndex(), 0);

        auto* clans = Control<QLineEdit>(sim, "txtDefendingClans");
        ReplaceText(clans, "50");
        // Qt has two codes, Key_Return for the main key and Key_Enter for the keypad. The loop
        // above used the first, so this step covers the second, along with a typed value that has
        // to be committed on the way.
        QTest::keyClick(clans, Qt::Key_Enter);
        QVERIFY2(Text(sim, "lblDefendingTroops") == "(5,000 Colonists)",
                 "Enter commits the clans typed, as Tab does");
        QVERIFY2(QApplication::focusWidget() == Control<QWidget>(sim, "txtDefencePosts"),
                 "the keypad's Enter moves on like Return");
    }

    // The survivors fit a tally of clans times a race's factor. In these rows one attacking Lizard
    // clan weighs as much as 30 defending Federation clans, and there are no posts or starbase to
    // add to the planet's side.
    void theVictorsColourFollowsTheOutcome_data() {
        QTest::addColumn<int>("defendingRace");
        QTest::addColumn<QString>("defendingClans");
        QTest::addColumn<int>("attackingRace");
        QTest::addColumn<QString>("attackingClans");
        QTest::addColumn<QString>("victor");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("surviving");
        // The ten Lizard clans weigh 300 against 100. The 200 left over make 6.67 Lizard clans,
        // and the fraction is cut off to give 6.
        QTest::newRow("ten Lizard clans take a planet of a hundred Federation clans")
            << 1 << "100" << 2 << "10"
            << "The Lizards" << QColor(255, 0, 0) << "6";
        // One Lizard clan costs the defenders 30 of their 100 clans, which leaves 70.
        QTest::newRow("the Federation holds against one Lizard clan")
            << 1 << "100" << 2 << "1"
            << "The Solar Federation" << QColor(0, 128, 0) << "70";
        QTest::newRow("equal forces of equal factors draw") << 1 << "100" << 1 << "100"
                                                            << "Draw" << QColor(255, 255, 0) << "0";
        // A defending Lizard clan weighs 15 against the 10 of ten Federation clans. The 5 left
        // over are a third of a clan, too little for one whole survivor, so the battle counts as a
        // draw.
        QTest::newRow("a win by less than one clan is a draw") << 2 << "1" << 1 << "10"
                                                               << "Draw" << QColor(255, 255, 0) << "0";
    }

    void theVictorsColourFollowsTheOutcome() {
        QFETCH(int, defendingRace);
        QFETCH(QString, defendingClans);
        QFETCH(int, attackingRace);
        QFETCH(QString, attackingClans);
        QFETCH(QString, victor);
        QFETCH(QColor, colour);
        QFETCH(QString, surviving);
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        ChooseRace(Control<QComboBox>(sim, "cmbDefendingRace"), defendingRace);
        ChooseRace(Control<QComboBox>(sim, "cmbAttackingRace"), attackingRace);
        // The clans go in after the races, so the last Tab recalculates with the full set of
        // inputs in place.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefendingClans"), defendingClans);
        TypeAndTab(Control<QLineEdit>(sim, "txtAttackingClans"), attackingClans);
        // Confirms that the key presses landed on the intended races, so a wrong victor further
        // down cannot come from a wrong selection.
        QCOMPARE(Control<QComboBox>(sim, "cmbDefendingRace")->currentIndex(), defendingRace);
        QCOMPARE(Control<QComboBox>(sim, "cmbAttackingRace")->currentIndex(), attackingRace);
        QVERIFY2(Text(sim, "lblVictor") == victor,
                 qPrintable(QString("the victor is %1, not %2").arg(victor, Text(sim, "lblVictor"))));
        QVERIFY2(VictorColour(sim) == colour, qPrintable("the victor label is coloured " + colour.name()));
        QCOMPARE(Text(sim, "lblSurvivingClans"), surviving);
    }

    void choosingARaceRecalculatesAtOnce() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // Ten clans of the Non-Specific race lose to the 100 defenders. That gives the change of
        // race a result to overturn, with no text box touched afterwards.
        TypeAndTab(Control<QLineEdit>(sim, "txtAttackingClans"), "10");
        QCOMPARE(Text(sim, "lblVictor"), QString("The Solar Federation"));
        ChooseRace(Control<QComboBox>(sim, "cmbAttackingRace"), 2);
        QVERIFY2(Text(sim, "lblVictor") == "The Lizards",
                 "choosing the attacking race recalculates the battle");
        ChooseRace(Control<QComboBox>(sim, "cmbDefendingRace"), 2);
        // With Lizards on both sides the name cannot tell who won, so the green of a defenders'
        // win decides it.
        QVERIFY2(Text(sim, "lblVictor") == "The Lizards" && VictorColour(sim) == QColor(0, 128, 0),
                 "choosing the defending race recalculates: 100 Lizard clans hold against 10");
        // Ten attackers cost twenty Lizard defenders, hence 80 of 100. The same ten clans beat the
        // Federation above, so the defending race's own factor has been applied.
        QCOMPARE(Text(sim, "lblSurvivingClans"), QString("80"));
    }

    void reopeningShowsTheSameWindowWithItsInputs() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // 77 is not the figure at load, so finding it again below shows that the inputs were not
        // reset by the second Open.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefendingClans"), "77");
        QVERIFY2(p.windows.Open(&SharedState::DefenceSimOpen) == sim,
                 "choosing the menu item again opens no second simulator");
        QVERIFY2(Text(sim, "txtDefendingClans") == "77", "the open simulator keeps its inputs");
    }

    void closingHandsTheDefendingRaceToTheMainWindow() {
        CombatProgram p;
        // Held in a QPointer because closing destroys the window, and a plain pointer would then
        // dangle.
        QPointer<QWidget> sim = OpenSimulator(p);
        // Differs from the race chosen in OpenSimulator, so the handover can be seen in the state
        // and in the menu's check marks.
        ChooseRace(Control<QComboBox>(sim, "cmbDefendingRace"), 2);
        sim->close();
        QVERIFY2(!IsSet(p.state.DefenceSimOpen), "closing the simulator clears its open flag");
        QVERIFY2(p.state.CurrentRace == 2, "the defending race becomes the player's race");
        QVERIFY2(p.RaceMenuEnabled(), "the Race menu is enabled again");
        QVERIFY2(p.main->RaceItem(2)->isChecked() && !p.main->RaceItem(1)->isChecked(),
                 "the check mark moves to The Lizards");
        // The registry must have let go of the window by now, since the next Open would otherwise
        // have to hand back the closed one.
        QVERIFY2(p.windows.Loaded(&SharedState::DefenceSimOpen) == nullptr, "the simulator is unloaded");

        QWidget* again = p.windows.Open(&SharedState::DefenceSimOpen);
        QVERIFY(ShowAndActivate(again));
        QVERIFY2(Control<QComboBox>(again, "cmbDefendingRace")->currentText() == "The Lizards",
                 "the next opening starts from the player's race, now The Lizards");
        // The race outlives the window because it is kept in the shared state. The clan count goes
        // with the window, so a new one starts at 100 again.
        QVERIFY2(Text(again, "txtDefendingClans") == "100", "the next opening starts from the defaults");
    }

    void closingTheMainWindowUnloadsBothCombatWindows() {
        CombatProgram p;
        QPointer<QWidget> sim = OpenSimulator(p);
        // A race other than the selected one is left in the list, so the check below can tell
        // whether the simulator's own closing work ran when the main window closed it.
        ChooseRace(Control<QComboBox>(sim, "cmbDefendingRace"), 9);
        QPointer<QWidget> editor = p.windows.Open(&SharedState::AttackDefenceValuesOpen);
        QVERIFY(ShowAndActivate(editor));
        p.main->close();
        QVERIFY2(!IsSet(p.state.DefenceSimOpen) && !IsSet(p.state.AttackDefenceValuesOpen),
                 "the main window's closing sweep unloads the simulator and the editor");
        QVERIFY2(p.state.CurrentRace == 9,
                 "the simulator's unload still hands The Robots back as the player's race");
        // Windows are deleted through a posted DeferredDelete event, and no event loop runs at
        // this point to deliver it. Without this line the two pointers could still be set although
        // both windows have been closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(sim.isNull() && editor.isNull(), "no combat window is left");
    }

    void aFactorChangedInTheEditorCountsAtTheNextRecalculation() {
        CombatProgram p;
        QWidget* sim = OpenSimulator(p);
        // Sets up the Lizards' win over the Federation's 100 clans, which the changed factor is
        // meant to reverse.
        ChooseRace(Control<QComboBox>(sim, "cmbAttackingRace"), 2);
        TypeAndTab(Control<QLineEdit>(sim, "txtAttackingClans"), "10");
        QCOMPARE(Text(sim, "lblVictor"), QString("The Lizards"));

        QWidget* editor = p.windows.Open(&SharedState::AttackDefenceValuesOpen);
        QVERIFY(ShowAndActivate(editor));
        TypeAndTab(Control<QLineEdit>(editor, "txtDefenceValue(0)"), "5");
        // The editor's boxes are numbered from 0 and its first box belongs to race 1, so box 0
        // writes entry 1 of the shared values.
        QCOMPARE(p.state.GroundDefenceValues[1], int16_t{5});
        // The new factor is already in the shared state here, but the simulator goes on showing
        // the old outcome until one of its own inputs is committed.
        QVERIFY2(Text(sim, "lblVictor") == "The Lizards", "the simulator does not recalculate by itself");

        // The editor has the focus, and TypeAndTab sends its Tab to whichever widget is focused,
        // so the simulator has to be made active first.
        QVERIFY(ShowAndActivate(sim));
        // The count typed is the one already there. Typing it again is enough to start a
        // recalculation, so the changed outcome comes from the factor alone.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefendingClans"), "100");
        QVERIFY2(Text(sim, "lblVictor") == "The Solar Federation",
                 "with a defence factor of 5, a hundred Federation clans now hold against ten Lizard clans");
        // The ten Lizard clans weigh 300. At 5 for each defending clan they cost 60 clans, which
        // leaves 40 of the 100.
        QCOMPARE(Text(sim, "lblSurvivingClans"), QString("40"));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
SKYVELLUM_UI_TEST_MAIN(DefenceSimWindowTest)
#include "defence_sim_window_test.moc"
