// The ground combat values editor as the player meets it: the eleven races and their factors, the
// ring of 22 boxes that Tab, Enter and the arrow keys walk, the corrections made when a box is left, and
// the two ways of closing it, each of which stores the box being edited.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "combat_window_fixture.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Finds a box by its object name. A missing box ends the whole test program through qFatal, so
// callers can use the result without a null check.
QLineEdit* Box(QWidget* editor, const QString& name) {
    auto* box = editor->findChild<QLineEdit*>(name);
    if (box == nullptr) {
        qFatal("the editor has no box %s", qPrintable(name));
    }
    return box;
}

// Turns a place on the ring into a box name: 0 to 10 are the attack boxes and 11 to 21 the defence
// boxes, so 13 gives txtDefenceValue(2). Callers keep the position within 0 to 21.
QString RingName(int position) {
    return position < 11 ? QString("txtAttackValue(%1)").arg(position)
                         : QString("txtDefenceValue(%1)").arg(position - 11);
}

} // namespace

// Each test builds its own CombatProgram, so factors stored by one do not reach the next. Boxes
// count their rows from 0 while the race table and the factor arrays are read from 1, so row r
// belongs to race r + 1: txtAttackValue(1) edits GroundAttackValues[2], the Lizards.
class AttackDefenceValuesWindowTest : public QObject {
    Q_OBJECT
private:
    // Opens the editor through the program's window list and makes it the active window.
    // Activation matters because QApplication::focusWidget(), which many tests rely on, is null
    // while no window of the program is active.
    QWidget* OpenEditor(CombatProgram& p) {
        QWidget* window = p.windows.Open(&SharedState::AttackDefenceValuesOpen);
        if (window == nullptr || !ShowAndActivate(window)) {
            qFatal("the editor did not open");
        }
        return window;
    }

private slots:
    void loadShowsEveryRaceButNonSpecificWithItsFactors() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        QCOMPARE(editor->windowTitle(), QString("Edit Ground Attack/Defence Values"));
        QVERIFY2(IsSet(p.state.AttackDefenceValuesOpen), "loading the editor sets its open flag");
        // A window whose smallest and largest sizes are equal cannot be resized.
        QVERIFY2(editor->minimumSize() == editor->maximumSize(), "the editor's window has a fixed size");
        QVERIFY2(!editor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) &&
                     !editor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint),
                 "the editor has neither a minimise nor a maximise button");
        QVERIFY2(QApplication::focusWidget() == Box(editor, "txtAttackValue(0)"),
                 "the focus starts in the first attack box");
        for (int row = 0; row < 11; ++row) {
            auto* name = editor->findChild<QLabel*>(QString("lblRaceNames(%1)").arg(row));
            QVERIFY(name != nullptr);
            // Row 0 shows entry 1 of the table; entry 0 has no row.
            QCOMPARE(name->text(), QString(kRaceTable[row + 1]));
            const bool lizards = row == 1;
            const bool fascists = row == 3;
            // Only two races start with factors other than 1: row 1, the Lizards, with 30 and 15,
            // and row 3, the Fascists, with 15 and 5.
            const QString attack = lizards ? "30" : fascists ? "15" : "1";
            const QString defence = lizards ? "15" : fascists ? "5" : "1";
            QVERIFY2(Box(editor, QString("txtAttackValue(%1)").arg(row))->text() == attack,
                     qPrintable(QString("%1 attack with %2 at start-up").arg(kRaceTable[row + 1], attack)));
            QVERIFY2(Box(editor, QString("txtDefenceValue(%1)").arg(row))->text() == defence,
                     qPrintable(QString("%1 defend with %2 at start-up").arg(kRaceTable[row + 1], defence)));
        }
        // Goes through every label of the window and not just the eleven names, so a stray heading
        // or extra row would be caught as well.
        for (QLabel* label : editor->findChildren<QLabel*>()) {
            QVERIFY2(label->text() != "Non-Specific", "Non-Specific is not edited and not shown");
        }
        auto* button = editor->findChild<QPushButton*>("cmdSetValuesAndExit");
        QVERIFY(button != nullptr);
        // The ampersand makes Alt+S the button's access key, which
        // theAccessKeyOfTheButtonClosesTheEditorToo presses.
        QCOMPARE(button->text(), QString("&Set Values and Exit"));
    }

    void everyBoxIsNamedByItsRaceAndColumn() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        // Asks the accessibility interface for the name, which is where a screen reader gets it.
        // One attack box and the last defence box are checked word for word, and the loop below
        // only makes sure that none of the 22 is left unnamed.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Box(editor, "txtAttackValue(1)"))->text(QAccessible::Name),
            QString("The Lizards attack"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Box(editor, "txtDefenceValue(10)"))
                     ->text(QAccessible::Name),
                 QString("Missing Colonies of Man defence"));
        for (int position = 0; position < 22; ++position) {
            QVERIFY2(!QAccessible::queryAccessibleInterface(Box(editor, RingName(position)))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     qPrintable(RingName(position) + " is named for a screen reader"));
        }
    }

    // In each row, race is the index into the stored factors, one more than the number in the
    // box's name, and attack picks the attack or the defence array. Shown and stored are separate
    // columns because a fraction in range keeps its text while a whole number is stored.
    void leavingABoxCorrectsAndStoresTheFactor_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("race");
        QTest::addColumn<bool>("attack");
        QTest::addColumn<int>("stored");
        // Zero lies inside the range, so the correction to 1 applies to values below it and not to
        // zero itself.
        QTest::newRow("zero is a factor and is kept") << "txtAttackValue(0)"
                                                      << "0"
                                                      << "0" << 1 << true << 0;
        QTest::newRow("a negative factor becomes 1") << "txtAttackValue(1)"
                                                     << "-3"
                                                     << "1" << 2 << true << 1;
        // Rounding first would turn -0.4 into an allowed 0. The expected 1 shows that the sign is
        // checked on the value as typed.
        QTest::newRow("a little below zero becomes 1") << "txtDefenceValue(1)"
                                                       << "-0.4"
                                                       << "1" << 2 << false << 1;
        QTest::newRow("letters become 1") << "txtDefenceValue(3)"
                                          << "abc"
                                          << "1" << 4 << false << 1;
        QTest::newRow("an empty box becomes 1") << "txtAttackValue(3)"
                                                << ""
                                                << "1" << 4 << true << 1;
        QTest::newRow("above 100 stops at 100") << "txtAttackValue(5)"
                                                << "150"
                                                << "100" << 6 << true << 100;
        // The typed 100.7 is already over the limit, so the text is replaced by 100, unlike the
        // 99.5 below, which is in range and stays as typed.
        QTest::newRow("the limit comes before rounding") << "txtDefenceValue(5)"
                                                         << "100.7"
                                                         << "100" << 6 << false << 100;
        // Halves round to the even neighbour: 2.5 goes down to 2, while 99.5 and 3.5 in the rows
        // below go up to 100 and 4. Rounding halves always up would store 3 here.
        QTest::newRow("2.5 stores 2 and keeps its text") << "txtAttackValue(7)"
                                                         << "2.5"
                                                         << "2.5" << 8 << true << 2;
        QTest::newRow("99.5 stores 100") << "txtDefenceValue(7)"
                                         << "99.5"
                                         << "99.5" << 8 << false << 100;
        // Together with the 2.5 row this rules out dropping the fraction, which would store 3.
        QTest::newRow("3.5 stores 4") << "txtDefenceValue(10)"
                                      << "3.5"
                                      << "3.5" << 11 << false << 4;
        QTest::newRow("a factor in range is stored as typed") << "txtDefenceValue(9)"
                                                              << "42"
                                                              << "42" << 10 << false << 42;
    }

    void leavingABoxCorrectsAndStoresTheFactor() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, race);
        QFETCH(bool, attack);
        QFETCH(int, stored);
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        // Tab takes the focus out of the box, and leaving it is what triggers the correction and
        // the store.
        TypeAndTab(Box(editor, box), typed);
        QVERIFY2(Box(editor, box)->text() == shown,
                 qPrintable(QString("leaving %1 with \"%2\" shows \"%3\", not \"%4\"")
                                .arg(box, typed, shown, Box(editor, box)->text())));
        // Reads the shared state directly, since the box's text cannot tell what was stored: 2.5
        // on the screen stands for a 2 in the record.
        const int16_t factor = attack ? p.state.GroundAttackValues[race] : p.state.GroundDefenceValues[race];
        QVERIFY2(factor == stored,
                 qPrintable(QString("typing \"%1\" stores %2, not %3").arg(typed).arg(stored).arg(factor)));
    }

    // Covers steps inside each column and all four crossings between the columns, where the two
    // lists of eleven join into one ring.
    void arrowKeysWalkTheRingOfBoxes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Down goes down the attack column")
            << "txtAttackValue(4)" << int(Qt::Key_Down) << "txtAttackValue(5)";
        QTest::newRow("Up goes up the attack column")
            << "txtAttackValue(4)" << int(Qt::Key_Up) << "txtAttackValue(3)";
        QTest::newRow("Down from the last attack box goes to the first defence box")
            << "txtAttackValue(10)" << int(Qt::Key_Down) << "txtDefenceValue(0)";
        // Going up from position 0 wraps to position 21, the last defence box.
        QTest::newRow("Up from the first attack box goes to the last defence box")
            << "txtAttackValue(0)" << int(Qt::Key_Up) << "txtDefenceValue(10)";
        QTest::newRow("Down from the last defence box goes to the first attack box")
            << "txtDefenceValue(10)" << int(Qt::Key_Down) << "txtAttackValue(0)";
        QTest::newRow("Up from the first defence box goes to the last attack box")
            << "txtDefenceValue(0)" << int(Qt::Key_Up) << "txtAttackValue(10)";
        QTest::newRow("Down goes down the defence column")
            << "txtDefenceValue(6)" << int(Qt::Key_Down) << "txtDefenceValue(7)";
    }

    void arrowKeysWalkTheRingOfBoxes() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        // Sets the focus directly so that a row can start anywhere on the ring without walking
        // there first.
        Box(editor, from)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY2(QApplication::focusWidget() == Box(editor, to),
                 qPrintable(QString("the arrow leads from %1 to %2").arg(from, to)));
    }

    void tabEnterAndDownWalkTheSameRing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Down arrow") << int(Qt::Key_Down);
    }

    // The walk starts in the first attack box, where loading the editor puts the focus, and takes
    // one full turn with a single key.
    void tabEnterAndDownWalkTheSameRing() {
        QFETCH(int, key);
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        // Each key press goes to whichever box has the focus at that moment, so a wrong step shows
        // up at once.
        for (int step = 1; step <= 22; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            // Step 11 reaches position 11, the first defence box, and step 22 gives 22 % 22 = 0,
            // back at the start.
            const QString expected = RingName(step % 22);
            QVERIFY2(QApplication::focusWidget() == Box(editor, expected),
                     qPrintable(QString("step %1 of the ring reaches %2").arg(step).arg(expected)));
        }
        // Every box was left once on the way, so each went through the correction. The Lizards' 30
        // must come through it unchanged.
        QVERIFY2(Box(editor, "txtAttackValue(1)")->text() == "30", "walking the ring changes no text");
    }

    void anArrowKeyStoresTheBoxItLeaves() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        QLineEdit* box = Box(editor, "txtAttackValue(1)");
        ReplaceText(box, "40");
        // Row 1 moves up to row 0, and the 40 must land in race 2, the row that was left, not in
        // the row the focus arrives at.
        QTest::keyClick(box, Qt::Key_Up);
        QVERIFY2(p.state.GroundAttackValues[2] == 40,
                 "moving on with the Up arrow stores the Lizards' new attack factor");
        QVERIFY2(QApplication::focusWidget() == Box(editor, "txtAttackValue(0)"),
                 "the Up arrow moved the focus");
    }

    void setValuesAndExitStoresTheBoxBeingEdited() {
        CombatProgram p;
        // A QPointer turns null when its object is destroyed, which lets the last check see that
        // the editor is gone without touching a deleted window.
        QPointer<QWidget> editor = OpenEditor(p);
        QLineEdit* box = Box(editor, "txtDefenceValue(3)");
        ReplaceText(box, "77");
        // The box has not been left by Tab or an arrow key, so the 77 has yet to be stored when
        // the button is pressed.
        QTest::mouseClick(editor->findChild<QPushButton*>("cmdSetValuesAndExit"), Qt::LeftButton);
        QVERIFY2(p.state.GroundDefenceValues[4] == 77,
                 "the button stores the Fascists' defence factor being typed");
        QVERIFY2(!IsSet(p.state.AttackDefenceValuesOpen), "the button closes the editor");
        // A deferred deletion normally waits for the event loop, which does not run inside this
        // test, so the pending deletions are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(editor.isNull(), "the closed editor is gone");
    }

    void theAccessKeyOfTheButtonClosesTheEditorToo() {
        CombatProgram p;
        OpenEditor(p);
        // The tab out of the box stores the 9 before the access key is pressed, so this test is
        // about closing and not about storing a half-finished entry. The editor is fetched again
        // through the window list because OpenEditor's result was not kept.
        TypeAndTab(Box(p.windows.Loaded(&SharedState::AttackDefenceValuesOpen), "txtAttackValue(2)"), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // Qt answers an access key with an animated click that finishes a moment later, so the
        // flag is polled instead of being read once.
        QTRY_VERIFY2(!IsSet(p.state.AttackDefenceValuesOpen), "Alt+S sets the values and closes the editor");
        QCOMPARE(p.state.GroundAttackValues[3], int16_t{9});
    }

    void closingByTheTitleBarStoresTheBoxBeingEdited() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        QLineEdit* box = Box(editor, "txtAttackValue(5)");
        ReplaceText(box, "55");
        // Closes the window with the typed 55 still in the focused box. The store has to happen
        // during the close itself, since the next line already reads the factor.
        editor->close();
        QVERIFY2(p.state.GroundAttackValues[6] == 55,
                 "closing the window stores the factor that was being typed");
        QVERIFY2(!IsSet(p.state.AttackDefenceValuesOpen), "closing the editor clears its open flag");
    }

    void reopeningShowsTheStoredWholeNumbers() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        // Stores 2 for race 3 while the box goes on showing 2.5. The next line does the same on
        // the defence side, with 99.5 stored as 100.
        TypeAndTab(Box(editor, "txtAttackValue(2)"), "2.5");
        TypeAndTab(Box(editor, "txtDefenceValue(2)"), "99.5");
        QCOMPARE(Box(editor, "txtAttackValue(2)")->text(), QString("2.5"));
        editor->close();
        // Finishes deleting the closed editor before the next one is opened, so the second window
        // loads its texts afresh from the stored factors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* again = OpenEditor(p);
        QVERIFY2(Box(again, "txtAttackValue(2)")->text() == "2", "the reopened editor shows the stored 2");
        QVERIFY2(Box(again, "txtDefenceValue(2)")->text() == "100",
                 "the reopened editor shows the stored 100");
        // Closing and reopening must not disturb the other rows: the Lizards still have their
        // starting 30.
        QVERIFY2(Box(again, "txtAttackValue(1)")->text() == "30", "untouched factors keep their values");
    }

    void openingTwiceKeepsWhatTheBoxesShow() {
        CombatProgram p;
        QWidget* editor = OpenEditor(p);
        QLineEdit* box = Box(editor, "txtAttackValue(4)");
        // The text is replaced but the box is not left, so 12.5 exists only on the screen. A
        // reload would overwrite it with the stored factor, which is a whole number, and so the
        // fraction reveals whether one took place.
        ReplaceText(box, "12.5");
        // A second Open must hand back the same window.
        QVERIFY2(p.windows.Open(&SharedState::AttackDefenceValuesOpen) == editor,
                 "the menu item opens no second editor");
        QVERIFY2(box->text() == "12.5", "the open editor's boxes keep what they show");
    }
};

SKYVELLUM_UI_TEST_MAIN(AttackDefenceValuesWindowTest)
#include "attack_defence_values_window_test.moc"
