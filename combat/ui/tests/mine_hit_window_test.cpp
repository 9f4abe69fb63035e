// The mine hit calculator as the player meets it: opened from the Defence menu at 1% odds and 81 light
// years, it shows the chance of a mine hit over the trip at every change, corrects a typed distance in
// place, and steps both bars by 10 with Shift.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "combat/ui/mine_hit_window.h"
#include "shell/ui/main_window.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// Drives the calculator through real key presses and clicks, then reads the result back from its
// labels, bars and state. Each test builds its own Program, opens the window from the menu and,
// before sending keys, activates it so that a widget holds the focus. The small helpers look up
// controls, and TypeDistance commits a distance by leaving the box. The expected trip figures
// follow 1 - (1 - p)^d: 1% over 81 light years gives 1 - 0.99^81, or 55.70%.
struct Program : testing::TestProgram {
    Program() {
        windows.Register(&SharedState::MineHitOpen, [this] { return new MineHit(state); });
    }

    MineHit* Open() {
        return OpenFromMenu<MineHit>("mnuMineHitProbabilityCalculator", &SharedState::MineHitOpen);
    }
};

// Controls are found by object name, so these strings have to match the names set in the window;
// findChild returns null for a name it does not find.
QScrollBar* OddsBar(QWidget* window) {
    return window->findChild<QScrollBar*>("vsbMineOdds");
}
QScrollBar* DistanceBar(QWidget* window) {
    return window->findChild<QScrollBar*>("vsbLYTravelled");
}
QLineEdit* Distance(QWidget* window) {
    return window->findChild<QLineEdit*>("txtLYTravelled");
}
QString Odds(QWidget* window) {
    return window->findChild<QLabel*>("lblMineOdds")->text();
}
QString TripHit(QWidget* window) {
    return window->findChild<QLabel*>("lblTripHit")->text();
}

// Typing alone is not what the tests check: the Tab takes the focus out of the box, and that is
// when the distance is corrected. The key goes to the focus widget, so the window must be active
// and the box must still hold the focus after the text is replaced.
void TypeDistance(QWidget* window, const QString& text) {
    testing::ReplaceText(Distance(window), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

// Each private slot is run as a test, except that a slot ending in _data supplies the rows for the
// slot of the same name. As Q_OBJECT stands in a .cpp file, the generated .moc has to be included
// at the end.
class MineHitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtOnePercentOverEightyOneLightYears() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY2(window != nullptr, "Defence, Mine Hit Probability Calculator opens the calculator");
        QCOMPARE(window->windowTitle(), QString("Mine Hit Calculator"));
        QCOMPARE(p.state.MineHitOpen, kTrue);
        QCOMPARE(Odds(window), QString("1%"));
        // The odds bar counts tenths of a percent, so 10 stands for 1% and the maximum of 1000 for
        // 100%.
        QCOMPARE(OddsBar(window)->value(), 10);
        QCOMPARE(OddsBar(window)->maximum(), 1000);
        QCOMPARE(Distance(window)->text(), QString("81"));
        QCOMPARE(DistanceBar(window)->value(), 81);
        QCOMPARE(DistanceBar(window)->maximum(), 162);
        QCOMPARE(TripHit(window), QString("55.70%"));
        QVERIFY2(window->findChild<QLabel*>("lblTripHit")->font().bold(), "the result is shown in bold");
        QStringList captions;
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            captions << window->findChild<QLabel*>(name)->text();
        }
        QCOMPARE(
            captions,
            (QStringList{"Mine Hit Odds per LY:", "Light Years Travelled:", "Trip Mine Hit Probability:"}));
        // No widget has the focus until the window is shown and active, so the focus check has to
        // come after this.
        QVERIFY(testing::ShowAndActivate(window));
        QVERIFY2(QApplication::focusWidget() == OddsBar(window), "the arrow keys work on the odds at once");
    }

    void arrowKeysMoveTheOddsByATenthOfAPercent() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(Odds(window), QString("1.1%"));
        // One step makes the odds 11 tenths: 1 - 0.989^81 is 59.18%. The step back must restore
        // the opening figure exactly.
        QCOMPARE(TripHit(window), QString("59.18%"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY2(Odds(window) == "1.0%", "once moved, the odds show one decimal");
        QCOMPARE(TripHit(window), QString("55.70%"));
    }

    // Rows give the bar position in tenths, the odds text and the trip result at the opening
    // distance of 81. They cover both ends of the bar, 0 and 1000, and values on either side of
    // the opening 10.
    void oddsOverEightyOneLightYears_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("tripHit");
        QTest::newRow("0.1%") << 1 << "0.1%"
                              << "7.78%";
        QTest::newRow("0.5%") << 5 << "0.5%"
                              << "33.37%";
        QTest::newRow("1.5%") << 15 << "1.5%"
                              << "70.60%";
        QTest::newRow("2.5%") << 25 << "2.5%"
                              << "87.14%";
        // Even here the result stays short of certainty: 0.9^81 is about 0.0002, which leaves
        // 99.98%.
        QTest::newRow("10%") << 100 << "10.0%"
                             << "99.98%";
        QTest::newRow("certain") << 1000 << "100.0%"
                                 << "100.00%";
        QTest::newRow("none") << 0 << "0.0%"
                              << "0.00%";
    }
    void oddsOverEightyOneLightYears() {
        QFETCH(int, tenths);
        QFETCH(QString, odds);
        QFETCH(QString, tripHit);
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        testing::StepBarWithKeys(OddsBar(window), tenths);
        // The position is checked before the texts, so a bar that did not get there is told apart
        // from a wrong calculation.
        QCOMPARE(OddsBar(window)->value(), tenths);
        QCOMPARE(Odds(window), odds);
        QCOMPARE(TripHit(window), tripHit);
    }

    void leavingTheDistanceCorrectsAndRecalculates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tripHit");
        QTest::newRow("not a number becomes 0") << "abc"
                                                << "0"
                                                << "0.00%";
        QTest::newRow("empty becomes 0") << ""
                                         << "0"
                                         << "0.00%";
        // The bar's maximum is the limit: 200 is cut to 162, and 1 - 0.99^162 gives 80.37%.
        QTest::newRow("above 162 becomes 162") << "200"
                                               << "162"
                                               << "80.37%";
        QTest::newRow("below 0 becomes 0") << "-3"
                                           << "0"
                                           << "0.00%";
        // This row and the next one pin down rounding of halves to the even neighbour. Rounding
        // halves up would turn 80.5 into 81, while 81.5 becomes 82 under either rule.
        QTest::newRow("80.5 rounds to even 80") << "80.5"
                                                << "80"
                                                << "55.25%";
        QTest::newRow("81.5 rounds to even 82") << "81.5"
                                                << "82"
                                                << "56.14%";
        QTest::newRow("ten light years") << "10"
                                         << "10"
                                         << "9.56%";
        QTest::newRow("one light year") << "1"
                                        << "1"
                                        << "1.00%";
    }
    void leavingTheDistanceCorrectsAndRecalculates() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, tripHit);
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        TypeDistance(window, typed);
        QCOMPARE(Distance(window)->text(), shown);
        // The box, the bar and the window's state hold the same distance, and all three must agree
        // after a correction.
        QCOMPARE(DistanceBar(window)->value(), shown.toInt());
        QCOMPARE(window->State().LYTravelled, int16_t(shown.toInt()));
        QCOMPARE(TripHit(window), tripHit);
    }

    // The edge case is 1 - 0^0, where the power counts as 1, so no distance means no risk. Going
    // on to 1 light year shows that the odds were still 100% all along.
    void aTripOfNoLightYearsIsSafeEvenAtCertainOdds() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        testing::StepBarWithKeys(OddsBar(window), 1000);
        QCOMPARE(TripHit(window), QString("100.00%"));
        TypeDistance(window, "0");
        QCOMPARE(TripHit(window), QString("0.00%"));
        TypeDistance(window, "1");
        QCOMPARE(TripHit(window), QString("100.00%"));
    }

    // 81.2 rounds to the 81 already set, so neither bar nor result moves and the text is not
    // rewritten. Compare 80.5, which does move the bar and is replaced by 80.
    void aFractionOfTheSameDistanceChangesNothing() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        TypeDistance(window, "81.2");
        QVERIFY2(Distance(window)->text() == "81.2", "the bar already holds 81, so the text stays as typed");
        QCOMPARE(DistanceBar(window)->value(), 81);
        QCOMPARE(TripHit(window), QString("55.70%"));
    }

    // The focus goes round in a ring: odds bar, distance box, distance bar, odds bar. Enter must
    // both commit the distance, as Tab does, and move the focus on.
    void enterAndTabFollowTheTabOrder() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Distance(window));
        testing::ReplaceText(Distance(window), "20");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(QApplication::focusWidget() == DistanceBar(window), "Enter moves on to the light-year bar");
        QCOMPARE(Distance(window)->text(), QString("20"));
        QCOMPARE(TripHit(window), QString("18.21%"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), OddsBar(window));
    }

    void shiftMakesBothBarsStepByTen() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // keyPress sends no release, so Shift counts as held for both clicks until the keyRelease
        // below.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        testing::ClickUpperArrow(OddsBar(window));
        testing::ClickUpperArrow(DistanceBar(window));
        QVERIFY2(Odds(window) == "2.0%", "with Shift one arrow click moves the odds by a whole percent");
        QCOMPARE(Distance(window)->text(), QString("91"));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        // With Shift released the steps are single again: 20 tenths become 19 and 91 light years
        // become 90, for which 1 - 0.981^90 gives 82.21%.
        testing::ClickLowerArrow(OddsBar(window));
        testing::ClickLowerArrow(DistanceBar(window));
        QCOMPARE(Odds(window), QString("1.9%"));
        QCOMPARE(Distance(window)->text(), QString("90"));
        QCOMPARE(TripHit(window), QString("82.21%"));
    }

    void reopensAtTheDefaultsAndClosesWithTheMainWindow() {
        Program p;
        MineHit* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        TypeDistance(window, "5");
        window->close();
        QCOMPARE(p.state.MineHitOpen, kFalse);
        // The distance of 5 must not survive the close. From here on only the new pointer is used,
        // as the closed window may be gone.
        MineHit* again = p.Open();
        QCOMPARE(Distance(again)->text(), QString("81"));
        QCOMPARE(Odds(again), QString("1%"));
        QCOMPARE(TripHit(again), QString("55.70%"));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QVERIFY(again->minimumSize() == again->maximumSize());
        QVERIFY(again->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!again->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QRect screen = again->screen()->availableGeometry();
        // Two pixels of slack allow for centres rounded to whole pixels.
        QVERIFY2(qAbs(again->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                     qAbs(again->frameGeometry().center().y() - screen.center().y()) <= 2,
                 "the calculator opens in the middle of the screen");
        QVERIFY(!OddsBar(again)->accessibleName().isEmpty() &&
                !DistanceBar(again)->accessibleName().isEmpty());
        p.main->show();
        // Closing the main window must take the open calculator with it, clearing both its flag
        // and its entry in the registry, so the pointer is not used afterwards.
        p.main->close();
        QCOMPARE(p.state.MineHitOpen, kFalse);
        QVERIFY(p.windows.Loaded(&SharedState::MineHitOpen) == nullptr);
    }
};

SKYVELLUM_UI_TEST_MAIN(MineHitWindowTest)
#include "mine_hit_window_test.moc"
