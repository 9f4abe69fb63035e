// The shared entry-field behaviour on a small window of its own: Enter as Tab, Shift steps, upward
// scroll bars, track clicks, and the three ways a text box commits.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/numeric_entry.h"
#include "shell/ui/vertical_scroll_bar.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// A window of two paired fields like the tool windows have: a text box with its scroll bar, and a second
// text box to move the focus to.
struct TestWindow {
    // Declared first because the widgets below take its address as their parent. It also deletes
    // them.
    QWidget window;
    // Qt's default Tab order is the order of creation, so Tab from this box leads to bar. The
    // Enter test relies on that.
    QLineEdit* box = new QLineEdit(&window);
    QScrollBar* bar = new QScrollBar(&window);
    QScrollBar* fixedBar = new QScrollBar(&window);
    QLineEdit* other = new QLineEdit(&window);
    NumericEntry* entry = nullptr;
    // The committed value. It starts at 12 like the bar and the box text, so a test can tell a
    // restored 12 from a new value.
    int stateValue = 12;
    int restores = 0;
    int commits = 0;

    // Ties the box, the bar and stateValue into a loop: a commit sets the bar, and the bar's
    // valueChanged writes the number back into the box. The rule is the one thing the tests vary.
    explicit TestWindow(InvalidTextRule rule) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, bar, fixedBar, other}) {
            layout->addWidget(w);
        }
        SetUpVerticalBar(bar, 0, 450, 12);
        bar->setMinimumHeight(160);
        SetUpVerticalBar(fixedBar, 1, 10, 5);
        entry = new NumericEntry(&window, kEnglishFormat);
        entry->EnterActsAsTab({box, other});
        // fixedBar is left out on purpose, so that a test can show Shift leaves unlisted bars
        // alone.
        entry->StepWithShift({bar});
        // 450 matches the bar's maximum and caps what is typed; "400" is what invalid text becomes
        // under the Default rule.
        entry->AddField(
            box, NumericFieldRule{450, "0", rule, "400"},
            [this] {
                ++restores;
                box->setText(QString::number(stateValue));
            },
            [this](int32_t value) {
                ++commits;
                stateValue = value;
                // Corrected text reaches the box only through this call. Typing 500 commits 450,
                // the bar moves from 12 to 450, and its signal puts "450" in the box. If the bar
                // already holds the value there is no signal and the text stays.
                bar->setValue(value);
            });
        QObject::connect(bar, &QScrollBar::valueChanged, &window,
                         [this](int value) { box->setText(QString::number(value)); });
        box->setText("12");
    }
};

// Selects the old text so that typing replaces it, then leaves by Tab, which makes the box commit.
// The Tab goes to whichever widget has the focus, as a real key press would.
void TypeAndLeave(TestWindow& w, const QString& text) {
    w.box->setFocus();
    w.box->selectAll();
    QTest::keyClicks(w.box, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

// Each test builds a fresh TestWindow and acts on it with real keys and clicks where focus or hit
// positions matter. The counters restores and commits tell apart paths that end with the same text
// and value.
class NumericEntryTest : public QObject {
    Q_OBJECT
private slots:
    void enterMovesTheFocusOnAndCommits_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        // Shift must not turn Enter into a step backwards or an ignored key: the expected target
        // is the same as without it.
        QTest::newRow("Shift and Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Shift and keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << true;
        QTest::newRow("Control and Return is another command")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }

    void enterMovesTheFocusOnAndCommits() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, movesOn);
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QVERIFY(testing::ShowAndActivate(&w.window));
        testing::ReplaceText(w.box, "30");
        // Key and modifiers travel through the table as int and are cast back here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (movesOn) {
            QVERIFY2(QApplication::focusWidget() == w.bar,
                     "Enter in the text box must move the focus to the bar");
            QVERIFY2(w.stateValue == 30 && w.bar->value() == 30,
                     "leaving the box by Enter must commit its text");
            QVERIFY2(w.box->text() == "30", "Enter must insert nothing into the box");
        } else {
            QVERIFY2(QApplication::focusWidget() == w.box, "the key must not move the focus");
            // The commit hangs on leaving the box, so a key that keeps the focus there must leave
            // the counter at 0, even though the text now reads 30.
            QVERIFY2(w.commits == 0, "nothing is committed while the focus stays");
        }
    }

    // A plain vertical QScrollBar has its minimum at the top and lowers its value on Up, so both
    // the appearance and the keys have to be turned round for this to pass.
    void upperArrowAndUpKeyIncreaseTheValue() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QVERIFY(testing::ShowAndActivate(&w.window));
        w.bar->setFocus();
        QTest::keyClick(w.bar, Qt::Key_Up);
        QCOMPARE(w.bar->value(), 13);
        QTest::keyClick(w.bar, Qt::Key_Down);
        QCOMPARE(w.bar->value(), 12);
        testing::ClickUpperArrow(w.bar);
        QCOMPARE(w.bar->value(), 13);
        testing::ClickLowerArrow(w.bar);
        QCOMPARE(w.bar->value(), 12);
        QVERIFY2(w.bar->invertedAppearance(), "the largest value must be at the top");
    }

    // A plain QScrollBar moves by its page step of 10 on a track click, so the bar needs a page
    // step of 1.
    void trackClickMovesByOne() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QVERIFY(testing::ShowAndActivate(&w.window));
        testing::ClickTrackAboveThumb(w.bar);
        QCOMPARE(w.bar->value(), 13);
        testing::ClickTrackBelowThumb(w.bar);
        QCOMPARE(w.bar->value(), 12);
    }

    void shiftStepsListedBarsByTenUntilReleased() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QVERIFY(testing::ShowAndActivate(&w.window));
        // Five below the maximum, so a step of 10 would reach 455 and has to stop at 450.
        w.bar->setValue(445);
        // The focus is in a text box, not on the bar, when Shift goes down: the key has to work
        // from anywhere in the window.
        w.other->setFocus();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        QCOMPARE(w.bar->singleStep(), 10);
        QCOMPARE(w.fixedBar->singleStep(), 1);
        testing::ClickUpperArrow(w.bar);
        QCOMPARE(w.bar->value(), 450);
        w.bar->setValue(100);
        testing::ClickUpperArrow(w.bar);
        QCOMPARE(w.bar->value(), 110);
        testing::ClickLowerArrow(w.bar);
        QCOMPARE(w.bar->value(), 100);
        // Shift changes the single step alone. The page step behind track clicks stays 1, so 100
        // becomes 101 and not 110.
        testing::ClickTrackAboveThumb(w.bar);
        QVERIFY2(w.bar->value() == 101, "a track click moves by 1 also with Shift held");
        testing::ClickUpperArrow(w.fixedBar);
        QVERIFY2(w.fixedBar->value() == 6, "a bar not in the list keeps its step of 1");
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        QCOMPARE(w.bar->singleStep(), 1);
        // From 101 an arrow click now gives 102, which shows the step is back at 1 in use and not
        // just in the property.
        testing::ClickUpperArrow(w.bar);
        QCOMPARE(w.bar->value(), 102);
    }

    void draggedThumbReportsOnlyOnRelease() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QSignalSpy changes(w.bar, &QScrollBar::valueChanged);
        // With the slider held down and tracking off, the position moves but the value does not.
        // Releasing it takes the position over as the value, giving one signal for the whole drag.
        w.bar->setSliderDown(true);
        w.bar->setSliderPosition(200);
        QCOMPARE(changes.count(), 0);
        w.bar->setSliderDown(false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(w.bar->value(), 200);
    }

    void changeHandlerRunsOnlyForANewValue() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QSignalSpy changes(w.bar, &QScrollBar::valueChanged);
        // 12 is the starting value, so setting it again must stay silent. The commit handler
        // depends on this to leave typed text alone.
        w.bar->setValue(12);
        QCOMPARE(changes.count(), 0);
        w.bar->setValue(30);
        QCOMPARE(changes.count(), 1);
    }

    void commitCorrectsTheText_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("restores");
        // The rules are stored as int in the table and cast back to the enum in the test.
        const int restoreContinue = static_cast<int>(InvalidTextRule::RestoreAndContinue);
        const int restoreStop = static_cast<int>(InvalidTextRule::RestoreAndStop);
        const int fallback = static_cast<int>(InvalidTextRule::Default);
        QTest::newRow("above the bound") << restoreContinue << "500"
                                         << "450" << 450 << 0;
        QTest::newRow("negative") << restoreContinue << "-5"
                                  << "0" << 0 << 0;
        // A whole 20 comes out of 20.5; rounding halves up would give 21 and fail.
        QTest::newRow("fraction within range") << restoreContinue << "20.5"
                                               << "20" << 20 << 0;
        // 1e400 is beyond the range of a double, whose largest value is about 1.8e308. It must
        // still count as a number above the bound and give 450, not as invalid text.
        QTest::newRow("huge exponent") << restoreContinue << "1e400"
                                       << "450" << 450 << 0;
        // This row and the next end alike, with 12 shown and one restore. What separates them is
        // the commit count, which has to be 0 for RestoreAndStop.
        QTest::newRow("letters restore and continue") << restoreContinue << "abc"
                                                      << "12" << 12 << 1;
        QTest::newRow("letters restore and stop") << restoreStop << "abc"
                                                  << "12" << 12 << 1;
        QTest::newRow("letters take the default") << fallback << "abc"
                                                  << "400" << 400 << 0;
        // Blanks count as invalid text, not as 0, so they take the default of 400.
        QTest::newRow("blanks take the default") << fallback << "   "
                                                 << "400" << 400 << 0;
    }

    void commitCorrectsTheText() {
        QFETCH(int, rule);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, value);
        QFETCH(int, restores);
        TestWindow w(static_cast<InvalidTextRule>(rule));
        QVERIFY(testing::ShowAndActivate(&w.window));
        TypeAndLeave(w, typed);
        QCOMPARE(w.box->text(), shown);
        QCOMPARE(w.stateValue, value);
        QCOMPARE(w.bar->value(), value);
        QCOMPARE(w.restores, restores);
        if (static_cast<InvalidTextRule>(rule) == InvalidTextRule::RestoreAndStop) {
            QVERIFY2(w.commits == 0, "restore and stop must not commit anything");
        }
    }

    void unchangedValueKeepsTheTextAsTyped() {
        TestWindow w(InvalidTextRule::RestoreAndContinue);
        QVERIFY(testing::ShowAndActivate(&w.window));
        // 12.4 commits as 12, which the bar already holds, so no valueChanged follows and nothing
        // rewrites the box.
        TypeAndLeave(w, "12.4");
        QCOMPARE(w.bar->value(), 12);
        QVERIFY2(w.box->text() == "12.4", "a commit that does not move the bar leaves the text as typed");
    }
};

SKYVELLUM_UI_TEST_MAIN(NumericEntryTest)
#include "numeric_entry_test.moc"
