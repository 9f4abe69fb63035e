// The free fighter tool as the player meets it: opened from the Economics menu at 400 KT, it turns the
// free cargo space into fighters and their Tritanium, Molybdenum and supplies at every change, corrects a
// typed amount in place, and steps by 10 with Shift.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "economics/ui/free_fighters_window.h"
#include "shell/ui/main_window.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// Drives the free fighter tool by its menu item, its cargo box and its scroll bar, then reads back
// the box, the bar and the three cost labels. Each test builds its own Program, which registers
// the window before Open can ask for it. The expected costs follow one rule: ten full kilotons
// hold one fighter, which takes 3 KT of Tritanium, 2 of Molybdenum and 5 of supplies, so 400 KT
// hold 40 fighters and cost 120, 80 and 200. An amount counts once the box has lost the focus,
// which is why typing goes through TypeCargo or ends with Enter.
struct Program : testing::TestProgram {
    Program() {
        windows.Register(&SharedState::FreeFightersOpen, [this] { return new FreeFighters(state); });
    }

    // Works through the menu item, so a second call while the tool is open is the player choosing
    // the item again, and is expected to return the same window.
    FreeFighters* Open() {
        return OpenFromMenu<FreeFighters>("mnuFreeFighterProduction", &SharedState::FreeFightersOpen);
    }
};

QLineEdit* Cargo(QWidget* window) {
    return window->findChild<QLineEdit*>("txtCargo");
}
QScrollBar* CargoBar(QWidget* window) {
    return window->findChild<QScrollBar*>("vsbCargo");
}

// The three results as the window shows them: Tritanium, Molybdenum, supplies.
QStringList Costs(QWidget* window) {
    QStringList costs;
    // This order is the one in which the tests write their expected costs. Texts are compared, not
    // numbers, so the format of the labels counts as well.
    for (const char* name : {"lblTritanium", "lblMolybdenum", "lblSupplies"}) {
        costs << window->findChild<QLabel*>(name)->text();
    }
    return costs;
}

// The Tab goes to whichever widget has the focus, as it does from a keyboard, so the window has to
// be shown and active before this is called.
void TypeCargo(QWidget* window, const QString& text) {
    testing::ReplaceText(Cargo(window), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

class FreeFightersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtFourHundredKilotons() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY2(window != nullptr, "Economics, Free Fighter Production opens the tool");
        QCOMPARE(window->windowTitle(), QString("Free Fighter Tool"));
        QCOMPARE(p.state.FreeFightersOpen, kTrue);
        QCOMPARE(Cargo(window)->text(), QString("400"));
        QCOMPARE(CargoBar(window)->value(), 400);
        QCOMPARE(CargoBar(window)->maximum(), 999);
        QCOMPARE(CargoBar(window)->minimum(), 0);
        QCOMPARE(Costs(window), (QStringList{"120", "80", "200"}));
        const QStringList captions{
            "Free Cargo Space:", "Tritanium:", "Molybdenum:", "Supplies:", "(All values listed in Kilotons)"};
        QStringList shown;
        // The names stand in the order of the captions above, so Label1, the note about the unit,
        // comes last.
        for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label1"}) {
            shown << window->findChild<QLabel*>(name)->text();
        }
        QCOMPARE(shown, captions);
        // The focus is checked last because a widget becomes the application's focus widget only
        // once its window is active.
        QVERIFY(testing::ShowAndActivate(window));
        QVERIFY2(QApplication::focusWidget() == Cargo(window), "the focus starts in the cargo box");
    }

    void leavingTheCargoBoxCorrectsAndRecalculates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("costs");
        // A number outside the range goes to the nearer end. 999 KT hold 99 whole fighters: 99 x 3
        // = 297, 99 x 2 = 198 and 99 x 5 = 495, with 9 KT left over.
        QTest::newRow("above 999 becomes 999") << "1500"
                                               << "999" << QStringList{"297", "198", "495"};
        QTest::newRow("below 0 becomes 0") << "-5"
                                           << "0" << QStringList{"0", "0", "0"};
        // Text that is no number has no nearer end, so it falls back to the amount the tool opens
        // with.
        QTest::newRow("not a number becomes 400") << "abc"
                                                  << "400" << QStringList{"120", "80", "200"};
        QTest::newRow("empty becomes 400") << ""
                                           << "400" << QStringList{"120", "80", "200"};
        // This row and the next tell rounding to even from rounding half up: 12.5 must go down to
        // 12, where rounding half up would give 13, while 13.5 goes up to 14 under both rules.
        QTest::newRow("12.5 rounds to even 12") << "12.5"
                                                << "12" << QStringList{"3", "2", "5"};
        QTest::newRow("13.5 rounds to even 14") << "13.5"
                                                << "14" << QStringList{"3", "2", "5"};
        // 409 KT hold 40 fighters, the same as 400, but the box and the bar keep the 409.
        QTest::newRow("a part fighter does not count") << "409"
                                                       << "409" << QStringList{"120", "80", "200"};
        QTest::newRow("under ten kilotons holds none") << "9"
                                                       << "9" << QStringList{"0", "0", "0"};
        QTest::newRow("ten kilotons hold one") << "10"
                                               << "10" << QStringList{"3", "2", "5"};
        // The comma is taken as a group separator and the leading zero dropped: 750 KT, 75
        // fighters, and 225, 150 and 375.
        QTest::newRow("grouped digits are a number") << "0,750"
                                                     << "750" << QStringList{"225", "150", "375"};
    }
    void leavingTheCargoBoxCorrectsAndRecalculates() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, costs);
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // From another amount, so that every row moves the bar.
        TypeCargo(window, "250");
        QCOMPARE(Costs(window), (QStringList{"75", "50", "125"}));
        TypeCargo(window, typed);
        QCOMPARE(Cargo(window)->text(), shown);
        QCOMPARE(CargoBar(window)->value(), shown.toInt());
        QCOMPARE(Costs(window), costs);
        // The window's own state has to hold the figure its label shows; costs[0] is the
        // Tritanium.
        QCOMPARE(QString::number(window->State().TritaniumCost), costs[0]);
    }

    void aFractionOfTheSameAmountChangesNothing() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        // The box is rewritten when the bar moves. 40.2 rounds to 40, where the bar already
        // stands, so nothing rewrites the text. The correction test starts from 250 for the same
        // reason: typing "abc" at 400 would leave the bar where it was.
        TypeCargo(window, "40");
        QCOMPARE(Costs(window), (QStringList{"12", "8", "20"}));
        TypeCargo(window, "40.2");
        QVERIFY2(Cargo(window)->text() == "40.2", "the bar already holds 40, so the text stays as typed");
        QCOMPARE(CargoBar(window)->value(), 40);
        QCOMPARE(Costs(window), (QStringList{"12", "8", "20"}));
    }

    void enterMovesOnToTheBarAndCommits() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        testing::ReplaceText(Cargo(window), "100");
        // Qt::Key_Enter is the key of the number pad; the main one is Qt::Key_Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), CargoBar(window));
        QCOMPARE(Cargo(window)->text(), QString("100"));
        QCOMPARE(Costs(window), (QStringList{"30", "20", "50"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == Cargo(window), "Tab goes from the bar back to the box");
    }

    void theBarStepsByOneAndByTenWithShift() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        QScrollBar* bar = CargoBar(window);
        // Shift stays down over three arrow clicks: 400 goes up to 410, then down to 400 and 390.
        // After its release the same arrow adds 1 and gives 391, which holds 39 fighters.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        testing::ClickUpperArrow(bar);
        QCOMPARE(Cargo(window)->text(), QString("410"));
        QCOMPARE(Costs(window), (QStringList{"123", "82", "205"}));
        testing::ClickLowerArrow(bar);
        testing::ClickLowerArrow(bar);
        QCOMPARE(bar->value(), 390);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        testing::ClickUpperArrow(bar);
        QCOMPARE(Cargo(window)->text(), QString("391"));
        QCOMPARE(Costs(window), (QStringList{"117", "78", "195"}));
        // The bar grows upwards, against Qt's default for a vertical scroll bar, so a click above
        // the thumb adds. The page step has to be 1 as well; a slider's own default is 10.
        testing::ClickTrackAboveThumb(bar);
        QVERIFY2(bar->value() == 392, "a click in the track above the thumb adds 1");
    }

    void theBarStopsAtItsEnds() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        testing::StepBarWithKeys(CargoBar(window), 999);
        // One click beyond each end must neither pass the limit nor wrap round to the other end.
        testing::ClickUpperArrow(CargoBar(window));
        QCOMPARE(Cargo(window)->text(), QString("999"));
        QCOMPARE(Costs(window), (QStringList{"297", "198", "495"}));
        testing::StepBarWithKeys(CargoBar(window), 0);
        testing::ClickLowerArrow(CargoBar(window));
        QCOMPARE(Cargo(window)->text(), QString("0"));
        QCOMPARE(Costs(window), (QStringList{"0", "0", "0"}));
    }

    void oneWindowKeptUntilClosedAndThenFreshAgain() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        TypeCargo(window, "123");
        QCOMPARE(p.Open(), window);
        QVERIFY2(Cargo(window)->text() == "123", "choosing the item again shows the window as it was left");
        window->close();
        QCOMPARE(p.state.FreeFightersOpen, kFalse);
        // The amount tells a fresh window from the kept one: 123 would mean that something of the
        // closed window had survived.
        FreeFighters* again = p.Open();
        QVERIFY(again != nullptr);
        QCOMPARE(Cargo(again)->text(), QString("400"));
        QCOMPARE(Costs(again), (QStringList{"120", "80", "200"}));
    }

    void isCentredWithAFixedFrameAndClosesWithTheMainWindow() {
        Program p;
        FreeFighters* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        QVERIFY(window->minimumSize() == window->maximumSize());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QRect screen = window->screen()->availableGeometry();
        // Centres are whole pixels, so halving odd widths and heights can shift them a little; two
        // pixels are allowed for that.
        QVERIFY2(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                     qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 2,
                 "the tool opens in the middle of the screen");
        // The box's own accessible name has to stay empty: Qt takes the name from the buddy label
        // only when the control has none. The bar has no such caption here and needs a name of its
        // own.
        QCOMPARE(Cargo(window)->accessibleName(), QString());
        QVERIFY2(window->findChild<QLabel*>("Label2")->buddy() == Cargo(window),
                 "the caption names the cargo box for a screen reader");
        QVERIFY(!CargoBar(window)->accessibleName().isEmpty());
        p.main->show();
        // Closing the main window has to clear both records of the tool, the flag in the shared
        // state and the registry's entry.
        p.main->close();
        QCOMPARE(p.state.FreeFightersOpen, kFalse);
        QVERIFY(p.windows.Loaded(&SharedState::FreeFightersOpen) == nullptr);
    }
};

SKYVELLUM_UI_TEST_MAIN(FreeFightersWindowTest)
#include "free_fighters_window_test.moc"
