// MISSIONO.TXT as it may reach the player: binary bytes, a directory in the file's place, tens of
// megabytes of text, or megabytes without a single line end. The viewer opens on each without hanging the
// program, shows what the file holds (its beginning when it is huge), and names the file in a message
// whenever it cannot show it whole.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/tool_windows.h"
#include "reference/core/mission_order_file.h"
#include "reference/ui/mission_order_ref_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/native_text.h"
#include "tests/support/damaged_files.h"
#include "tests/support/window_test_support.h"

using namespace sky;

using testing::Binary;
using testing::WithoutLineEnd;

// Runs the viewer inside a real main window against one damaged MISSIONO.TXT per data row. The
// _data slot supplies the kind of entry, its bytes and whether a message is expected; the test
// slot places the entry in a temporary start directory, triggers the menu action and lets pending
// events run. It then compares the text box, the message box and the shared open flag with the
// row.
class MissionOrderBadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnADamagedFileWithoutHanging_data() {
        constexpr qint64 kMegabyte = 1024 * 1024;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QTest::newRow("binary") << "file" << Binary(64 * 1024) << false;
        QTest::newRow("directory in its place") << "directory" << QByteArray() << true;
        // 40 MB is beyond the 16 MB cap, so the reader cuts it and the viewer must say so.
        QTest::newRow("forty megabytes of text")
            << "file"
            << testing::ManyLines(
                   40 * kMegabyte,
                   "Kill  - the ship attacks every ship in its path that is not of its own race.\n")
            << true;
        // Both limits are hit here: 20 MB is over the cap, and what remains is one overlong line.
        // Both notes belong in a single message box.
        QTest::newRow("twenty megabytes without a line end")
            << "file" << WithoutLineEnd(20 * kMegabyte) << true;
    }

    void opensOnADamagedFileWithoutHanging() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        QTemporaryDir startDir;
        const QString path = QDir(startDir.path()).filePath(reference::kMissionOrderFileName);
        if (kind == "directory") {
            QVERIFY(QDir(startDir.path()).mkdir(reference::kMissionOrderFileName));
        } else {
            testing::WriteBytes(path, bytes);
        }
        SharedState state;
        // Locals are destroyed in reverse order, so the main window and the registry go before the
        // state they are built on, and the start directory goes last.
        WindowRegistry windows(state);
        Main main(state, windows, startDir.path(), ToolWindowEntries());
        // The flag's member pointer is the key: Loaded below finds the window by the same one. The
        // factory must be registered before the action is triggered.
        windows.Register(&SharedState::MissionOrderRefOpen, [&state] { return new MissionOrderRef(state); });

        QElapsedTimer clock;
        clock.start();
        main.findChild<QAction*>("mnuMissionOrderReference")->trigger();
        auto* window = qobject_cast<MissionOrderRef*>(windows.Loaded(&SharedState::MissionOrderRefOpen));
        QVERIFY2(window != nullptr && window->isVisible(), "the viewer opens whatever the file holds");
        // The viewer posts its message with a zero timer, so events must run before the box is
        // looked for. This also brings that work under the clock.
        QCoreApplication::processEvents();
        QVERIFY2(clock.elapsed() < 30000, "the viewer must open without holding up the program");
        QCOMPARE(state.MissionOrderRefOpen, kTrue);

        auto* text = window->findChild<QPlainTextEdit*>("txtMissionOrderRef");
        QVERIFY(text != nullptr);
        const QString shown = text->toPlainText();
        if (kind == "file") {
            QVERIFY2(!shown.isEmpty(), "what the file holds is shown");
            // Characters are compared with a cap in bytes, which works because the 8-bit text
            // gives one character per byte. Line ends added to break long lines must fit under the
            // cap too.
            QVERIFY2(shown.size() <= qsizetype(reference::kLargestMissionOrderText),
                     "a huge file is shown as its beginning");
            // The first 64 bytes are enough: further on, a huge file may be cut and a long line
            // broken.
            QVERIFY2(shown.startsWith(FromGameText(bytes.left(64).toStdString())),
                     "the text starts as the file does");
        } else {
            QVERIFY2(shown.isEmpty(), "without a file the viewer is empty");
        }
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        // Checked both ways, so an unexpected message fails the row just as a missing one does.
        QCOMPARE(box != nullptr, reported);
        if (box != nullptr) {
            QVERIFY2(box->text().contains(reference::kMissionOrderFileName),
                     qPrintable("the message must name the file: " + box->text()));
            box->close();
        }
        window->close();
        QCOMPARE(state.MissionOrderRefOpen, kFalse);
    }
};

SKYVELLUM_UI_TEST_MAIN(MissionOrderBadFilesTest)
#include "mission_order_bad_files_test.moc"
