// The mission order reference viewer as the player meets it: opened from the Help menu, it shows
// MISSIONO.TXT exactly, locked, wrapped and scrolling; it reads the file anew at each opening, and a
// missing file is reported by name while the window opens empty.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "reference/ui/mission_order_ref_window.h"
#include "shell/ui/main_window.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// Sets up the whole program around the viewer: a start directory to hold MISSIONO.TXT, the window
// registry and the main window, with the viewer's factory registered on top. A test writes the
// file first and opens the viewer second, because the file is read while the window is being
// constructed. It then looks at the text box, the stored text, the message box and the shared open
// flag. Every test that opens the viewer makes its own Program, so no file or flag carries over.
struct Program : testing::TestProgram {
    Program() {
        // The factory captures this and reads state from it, so a Program must stay where it was
        // constructed. A new window comes from a call to the factory, and with it a fresh read of
        // the file.
        windows.Register(&SharedState::MissionOrderRefOpen, [this] { return new MissionOrderRef(state); });
    }

    QString FilePath() const { return QDir(startDir.path()).filePath("MISSIONO.TXT"); }

    void WriteFile(const QByteArray& bytes) const { testing::WriteBytes(FilePath(), bytes); }

    // Goes through the menu action instead of constructing the window, so the registry takes part
    // as it does for the player. While the viewer is open, a second call returns the same window.
    MissionOrderRef* Open() {
        return OpenFromMenu<MissionOrderRef>("mnuMissionOrderReference", &SharedState::MissionOrderRefOpen);
    }
};

// Relies on the object name given in the viewer's constructor; renaming the text box there makes
// this return null.
QPlainTextEdit* TextBox(QWidget* window) {
    return window->findChild<QPlainTextEdit*>("txtMissionOrderRef");
}

// 200 lines of roughly 150 characters. The window is about 80 columns wide and 30 rows high, so a
// line takes at least two rows and the text needs 400 or more, enough to force both wrapping and
// scrolling. The lines still stay well under the length at which the viewer breaks them.
QString LongReference() {
    QString text;
    for (int i = 1; i <= 200; ++i) {
        text +=
            QString("Mission line %1: the ship does what its order says, and this sentence is long enough "
                    "to run past the right-hand edge of the viewer so that it has to wrap.\n")
                .arg(i);
    }
    return text;
}

} // namespace

class MissionOrderRefWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFileExactly_data() {
        QTest::addColumn<QByteArray>("bytes");
        // What the text box must show for the bytes on disk. The two differ where a byte lies
        // above the ASCII range: 0x80, for example, has to come out as the euro sign U+20AC.
        QTest::addColumn<QString>("text");
        QTest::newRow("lines with a final line end")
            << QByteArray("1. Exploration\n2. Mine Sweep\n\n3. Lay Mines\n")
            << QString("1. Exploration\n2. Mine Sweep\n\n3. Lay Mines\n");
        QTest::newRow("no final line end") << QByteArray("4. Kill") << QString("4. Kill");
        QTest::newRow("blanks and tabs kept") << QByteArray("  Needs:\tbeams   or fighters  \n")
                                              << QString("  Needs:\tbeams   or fighters  \n");
        // The game's files are 8-bit Windows-1252: 0xE9 is an e with an acute accent, 0x97 a long dash.
        QTest::newRow("accented letters and a dash of the 8-bit set")
            << QByteArray("Hisssss! \xe9t\xe9 \x97 happiness \x80\n")
            << QString::fromUtf8("Hisssss! \u00e9t\u00e9 \u2014 happiness \u20ac\n");
    }
    // Compares both forms of the text. The box shows the version that went through line breaking,
    // while MissionOrderText was stored before it; with short lines and plain newlines the two
    // must agree.
    void showsTheFileExactly() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        Program p;
        p.WriteFile(bytes);
        MissionOrderRef* window = p.Open();
        QVERIFY2(window != nullptr, "the Help menu item must open the mission order reference");
        QCOMPARE(window->windowTitle(), QString("Mission Order Reference"));
        QCOMPARE(p.state.MissionOrderRefOpen, kTrue);
        QCOMPARE(TextBox(window)->toPlainText(), text);
        QCOMPARE(window->MissionOrderText(), text);
        QVERIFY2(window->findChild<QMessageBox*>("msgProblem") == nullptr, "a readable file is no problem");
        window->close();
        QCOMPARE(p.state.MissionOrderRefOpen, kFalse);
    }

    void keepsDosLineEndsInItsText() {
        Program p;
        p.WriteFile("Tow\r\nIntercept\r\n");
        MissionOrderRef* window = p.Open();
        QCOMPARE(window->MissionOrderText(), QString("Tow\r\nIntercept\r\n"));
        // The text box takes a carriage return and newline as one break, so two lines and the
        // empty block after the last line end make 3. MissionOrderText above still has the
        // carriage returns.
        QCOMPARE(TextBox(window)->document()->blockCount(), 3);
        QCOMPARE(TextBox(window)->document()->findBlockByNumber(1).text(), QString("Intercept"));
        window->close();
    }

    void emptyFileGivesAnEmptyTextBox() {
        Program p;
        // An empty file is found and read successfully with length 0, unlike a missing one, so no
        // message is due.
        p.WriteFile(QByteArray());
        MissionOrderRef* window = p.Open();
        QVERIFY(window != nullptr);
        QVERIFY2(TextBox(window)->toPlainText().isEmpty(), "an empty file shows an empty text box");
        // Gives the event loop time to run a posted message; checking at once could miss one that
        // was still waiting.
        QTest::qWait(20);
        QVERIFY2(window->findChild<QMessageBox*>("msgProblem") == nullptr, "an empty file is not reported");
        window->close();
    }

    void typingChangesNothingButTheTextCanBeSelectedAndCopied() {
        Program p;
        p.WriteFile("5. Sensor Sweep\n");
        MissionOrderRef* window = p.Open();
        // Key events go to the focus widget, so the window must be active before any key is sent.
        QVERIFY(testing::ShowAndActivate(window));
        QPlainTextEdit* box = TextBox(window);
        QCOMPARE(QApplication::focusWidget(), box);
        // Inserting, deleting in both directions and starting a new line are tried in turn; after
        // them the text must still be the same.
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(box->toPlainText(), QString("5. Sensor Sweep\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        // Qt's selectedText gives U+2029 in place of a newline, so the expected text ends with the
        // paragraph separator.
        QCOMPARE(box->textCursor().selectedText(), QString("5. Sensor Sweep") + QChar::ParagraphSeparator);
        window->close();
    }

    void longTextWrapsAndScrollsVertically() {
        Program p;
        p.WriteFile(LongReference().toUtf8());
        MissionOrderRef* window = p.Open();
        QVERIFY(testing::ShowAndActivate(window));
        QPlainTextEdit* box = TextBox(window);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A maximum of 0 means nothing lies beyond the right edge. The hidden scroll bar alone
        // would not show that.
        QVERIFY2(box->horizontalScrollBar()->maximum() == 0, "long lines wrap instead of scrolling sideways");
        QScrollBar* bar = box->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "a long text must scroll vertically");
        QCOMPARE(bar->value(), 0);
        // Moving the cursor by key in a locked box depends on the keyboard selection flag the
        // viewer sets.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY2(bar->value() == bar->maximum(), "Ctrl+End scrolls to the end of the text");
        // Wrapping is a matter of layout and adds no characters, so the text read back equals what
        // was written.
        QCOMPARE(box->toPlainText(), LongReference());
        window->close();
    }

    void fileIsReadAnewAtEachOpeningOnly() {
        Program p;
        p.WriteFile("Old text\n");
        MissionOrderRef* first = p.Open();
        QCOMPARE(TextBox(first)->toPlainText(), QString("Old text\n"));

        // Choosing the item while the window is open shows the window as it is.
        p.WriteFile("Edited text\n");
        // The same pointer and the old text together show that no second window was made and the
        // file was not read again.
        QCOMPARE(p.Open(), first);
        QCOMPARE(TextBox(first)->toPlainText(), QString("Old text\n"));

        // Closing clears the open flag, after which the menu item builds a new window that reads
        // the edited file.
        first->close();
        QCOMPARE(p.state.MissionOrderRefOpen, kFalse);
        MissionOrderRef* second = p.Open();
        QVERIFY(second != nullptr);
        QCOMPARE(TextBox(second)->toPlainText(), QString("Edited text\n"));
        second->close();
    }

    void missingFileIsReportedByNameAndTheWindowOpensEmpty() {
        Program p;
        // No file is written, so the start directory has none. The search also looks beside the
        // program, so the test needs that place to be without one too.
        MissionOrderRef* window = p.Open();
        QVERIFY2(window != nullptr && window->isVisible(), "the window opens even without its file");
        QCOMPARE(p.state.MissionOrderRefOpen, kTrue);
        QVERIFY(TextBox(window)->toPlainText().isEmpty());
        // The message is posted by a timer, so this keeps running events until the box appears or
        // the wait runs out.
        QTRY_VERIFY(window->findChild<QMessageBox*>("msgProblem") != nullptr);
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box->text().contains("MISSIONO.TXT"),
                 qPrintable("the message names the file: " + box->text()));
        // The message lists the candidate paths, and the start directory must be among them.
        QVERIFY2(box->text().contains(p.startDir.path()),
                 qPrintable("it says where it looked: " + box->text()));
        box->close();
        window->close();
        QCOMPARE(p.state.MissionOrderRefOpen, kFalse);
    }

    void aLineTooLongToLayOutIsShownBrokenAndReported() {
        Program p;
        const QByteArray line(3000, 'x');
        p.WriteFile("Short line\n" + line + "\n");
        MissionOrderRef* window = p.Open();
        // Breaking applies to what is shown; the stored text must still hold the 3000 characters
        // as one line.
        QVERIFY2(window->MissionOrderText() == QString::fromLatin1("Short line\n" + line + "\n"),
                 "the window keeps the file's text as it stands");
        QTextDocument* document = TextBox(window)->document();
        QCOMPARE(document->findBlockByNumber(0).text(), QString("Short line"));
        // Block 0 is the short line. The 3000 characters follow in pieces of 1024, 1024 and 952,
        // as blocks 1 to 3, so block 3 holds 3000 - 2048 = 952.
        QCOMPARE(document->findBlockByNumber(1).text(), QString(1024, 'x'));
        QCOMPARE(document->findBlockByNumber(3).text(), QString(3000 - 2048, 'x'));
        QTRY_VERIFY(window->findChild<QMessageBox*>("msgProblem") != nullptr);
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box->text().contains("MISSIONO.TXT") && box->text().contains("broken"),
                 qPrintable("the message names the file and says its long lines are broken: " + box->text()));
        box->close();
        window->close();
    }

    void theReferenceIsReadable() {
        Program p;
        p.WriteFile("1. Exploration\n");
        MissionOrderRef* window = p.Open();
        QVERIFY(window != nullptr);
        // The problems found are joined into the failure message, so one run reports them
        // together.
        const QStringList problems = testing::UnreadableControls(window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        window->close();
    }

    void showsTheReferenceThatShipsWithTheProgram() {
        Program p;
        QFile shipped(SHIPPED_MISSION_ORDERS);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        p.WriteFile(bytes);
        MissionOrderRef* window = p.Open();
        const QString shown = TextBox(window)->toPlainText();
        // Holds as long as the shipped file uses plain newlines, has no line long enough to be
        // broken and has no bytes that Windows-1252 and Latin-1 read differently. A dash stored as
        // 0x97, or a carriage return before a newline, would fail here although the viewer shows
        // it properly.
        QCOMPARE(shown, QString::fromLatin1(bytes));
        // The search is case-sensitive, so these names must be spelled as in the shipped file,
        // capitals included.
        for (const char* mission :
             {"EXPLORATION", "MINE SWEEP", "LAY MINES", "KILL", "SENSOR SWEEP", "LAND AND DISASSEMBLE", "TOW",
              "INTERCEPT", "SUPER REFIT", "HISSSSSS", "PILLAGE", "ROB SHIP", "SELF REPAIR", "CLOAK",
              "BEAM UP FUEL", "BEAM UP SUPPLIES", "BEAM UP MULTIPLE", "Terraforming", "Gravitonic"}) {
            QVERIFY2(shown.contains(mission), mission);
        }
        window->close();
    }

    void isCentredWithAFixedFrameAndClosesWithTheMainWindow() {
        Program p;
        p.WriteFile("Exploration\n");
        MissionOrderRef* window = p.Open();
        // Equal minimum and maximum sizes are what setFixedSize leaves behind.
        QVERIFY(window->minimumSize() == window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The available area leaves out task bars and docks. The comparison uses the frame with
        // its title bar, and 2 pixels of tolerance absorb the rounding of whole-number centres.
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                     qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 2,
                 "the window opens in the middle of the screen");
        QCOMPARE(TextBox(window)->accessibleName(), QString("Mission Order Reference"));
        p.main->show();
        // The viewer is never closed directly here: the flag can fall only if closing the main
        // window reaches the viewer's closeEvent.
        p.main->close();
        QCOMPARE(p.state.MissionOrderRefOpen, kFalse);
        // The pointer is still used after the close, so the viewer must be hidden by then but not
        // yet destroyed.
        QVERIFY2(!window->isVisible(), "the main window's closing sweep closes the viewer");
    }
};

SKYVELLUM_UI_TEST_MAIN(MissionOrderRefWindowTest)
#include "mission_order_ref_window_test.moc"
