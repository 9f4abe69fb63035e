// The damaged files the shell's windows meet, as the player meets them: a PATHS.LST at start-up that is
// empty, half there, junk or a directory; a start directory that takes no new PATHS.LST when the
// directories are set; a help file that is missing, empty, binary or tens of megabytes. Each ends in a
// message that names the file, or in the file shown as it stands, and never in lost settings or a window
// that hangs.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

#include <optional>

#include "shell/core/long_lines.h"
#include "shell/core/paths_list.h"
#include "shell/core/tests/file_size_limit.h"
#include "shell/ui/default_dir_window.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/main_window.h"
#include "shell/ui/native_text.h"
#include "shell/ui/window_registry.h"
#include "tests/support/damaged_files.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using testing::Binary;
using testing::ManyLines;
using testing::ReadBytes;
using testing::WithoutLineEnd;
using testing::WriteBytes;

namespace {

// The problem box of `owner`, once the event loop has run the report that was queued.
QMessageBox* ProblemBox(QWidget* owner) {
    QCoreApplication::processEvents();
    // The search goes through children at any depth, so a box owned by a nested widget is found
    // too. Null means that no report was opened, which the rows expecting silence rely on.
    return owner->findChild<QMessageBox*>("msgProblem");
}

} // namespace

// The slots come in pairs: QtTest runs a test once per row of the slot named like it with `_data`
// appended, and QFETCH reads that row's cells by column name. Each run gets a fresh temporary
// directory, and the damage is laid out before the window that meets it is built.
class BadFilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpWithADamagedPathsList_data() {
        // `kind` chooses what is put under the name PATHS.LST, and `bytes` matters to the kinds
        // `file` and `lower case`. A kind without a branch in the test, such as `missing`, leaves
        // the directory empty.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QTest::newRow("missing") << "missing" << QByteArray() << false;
        QTest::newRow("empty") << "file" << QByteArray() << true;
        QTest::newRow("one item") << "file" << QByteArray("\"/games/planets\"\r\n") << true;
        // The length is given because the first byte is zero: built from the bare literal, the
        // array would end before it and the row would repeat the empty file.
        QTest::newRow("junk") << "file" << QByteArray("\0\x01\x02\xfe\xff\x7f", 6) << true;
        QTest::newRow("blanks and line ends") << "file" << QByteArray("  \r\n\t\r\n") << true;
        QTest::newRow("directory in its place") << "directory" << QByteArray() << true;
        QTest::newRow("pipe in its place") << "pipe" << QByteArray() << true;
        QTest::newRow("second item lost its closing quote")
            << "file" << QByteArray("\"/games/planets\",\"/games/Game1\r\n") << true;
        QTest::newRow("control characters in an item")
            << "file" << QByteArray("/p\x1b[31m\r\n/g\r\n") << true;
        // The content is well formed, yet neither a report nor the directories are expected: a
        // file named paths.lst does not count as PATHS.LST. This needs a file system that tells
        // letter case apart.
        QTest::newRow("stored in other letter case")
            << "lower case" << QByteArray("\"/p\",\"/g\"\r\n") << false;
    }

    void startUpWithADamagedPathsList() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("PATHS.LST");
        if (kind == "file") {
            WriteBytes(path, bytes);
        } else if (kind == "directory") {
            QVERIFY(QDir(dir.path()).mkdir("PATHS.LST"));
        } else if (kind == "lower case") {
            WriteBytes(QDir(dir.path()).filePath("paths.lst"), bytes);
        } else if (kind == "pipe") {
            // Nobody ever writes to it: a reader that waits for a writer would hold up the start for good.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        }
        // Main reads PATHS.LST while it is constructed, so the file, directory or pipe has to be
        // in place by now. The state comes first and so outlives the registry and the window,
        // which are handed it.
        SharedState state;
        WindowRegistry windows(state);
        Main main(state, windows, dir.path());
        QMessageBox* box = ProblemBox(&main);
        if (reported) {
            QVERIFY2(box != nullptr, "a PATHS.LST that cannot be used must be reported");
            QVERIFY2(box->text().contains(path),
                     qPrintable("the message must name the file: " + box->text()));
            box->close();
        } else {
            QVERIFY2(box == nullptr, "without a PATHS.LST of this program there is nothing to report");
        }
        // Half a file must not be half used: the row with one item names /games/planets, and
        // PlanetsDir still has to come out empty.
        QVERIFY2(state.PlanetsDir.empty() && state.GameDir.empty(),
                 "without a usable PATHS.LST both directories start empty");
        // Only the kind `file` is compared. For the others the left side is true and ReadBytes is
        // not called, which matters for the pipe, where opening it to read would wait for a
        // writer.
        QVERIFY2(kind != "file" || ReadBytes(path) == bytes, "reading PATHS.LST never changes it");
    }

    void settingDirectoriesWhereNoFileCanBeWritten_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("PATHS.LST is a directory") << "target is a directory";
        QTest::newRow("PATHS.LST leads to a device") << "link to a device";
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("start directory is a regular file") << "start is a file";
    }

    void settingDirectoriesWhereNoFileCanBeWritten() {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        QString startDir = dir.path();
        const QByteArray earlier = "\"/old/planets\",\"/old/game\"\r\n";
        if (obstacle == "start is a file") {
            // The start directory becomes a regular file, so a path below it cannot be created.
            // `dir` stays the directory around it, which is the one listed before and after the
            // click.
            WriteBytes(QDir(dir.path()).filePath("plain"), "x");
            startDir = QDir(dir.path()).filePath("plain");
        } else if (obstacle == "target is a directory") {
            QVERIFY(QDir(dir.path()).mkdir("PATHS.LST"));
        } else {
            WriteBytes(QDir(dir.path()).filePath("PATHS.LST"), earlier);
        }
        if (obstacle == "link to a device") {
            QFile::remove(QDir(dir.path()).filePath("PATHS.LST"));
            QVERIFY(QFile::link("/dev/null", QDir(dir.path()).filePath("PATHS.LST")));
        }
        // Taken once the obstacle stands, so a temporary file left behind by the failed write
        // would show up as an extra name. QDir::System makes the listing take in entries that are
        // neither regular files nor directories.
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        SharedState shared;
        shared.StartDir = startDir.toStdString();
        shared.PlanetsDir = "/new/planets";
        shared.GameDir = "/new/game";
        WindowRegistry windows(shared);
        QWidget owner;
        auto* window = new DefaultDir(shared, windows, &owner);
        window->show();
        auto* setDir = window->findChild<QPushButton*>("cmdSetDir");
        QVERIFY(setDir != nullptr && setDir->isEnabled());
        {
            // A file size limit makes every write beyond it fail, as on a full disk, whoever writes.
            std::optional<testing::FileSizeLimit> full;
            if (obstacle == "disk full") {
                // Eight bytes are fewer than the line to be stored: "/new/planets","/new/game"
                // with its line end takes 14 + 1 + 11 + 2 = 28. The limit ends with the block,
                // before the file is read back.
                full.emplace(8);
            }
            QTest::mouseClick(setDir, Qt::LeftButton);
        }

        QMessageBox* box = ProblemBox(window);
        QVERIFY2(box != nullptr, "a settings file that cannot be written must be reported");
        // This follows shared.StartDir, so in the row with a regular file it lies below `plain`,
        // whereas `target` further down is in the temporary directory in each row.
        const QString path = QString::fromStdString(PathsListPath(shared.StartDir));
        QVERIFY2(box->text().contains(path), qPrintable("the message must name the file: " + box->text()));
        QVERIFY2(window->isVisible() && shared.DefaultDirOpen == kTrue,
                 "the window stays open so the player can try again");
        const QString target = QDir(dir.path()).filePath("PATHS.LST");
        if (obstacle == "disk full") {
            QCOMPARE(ReadBytes(target), earlier);
        }
        if (obstacle == "target is a directory") {
            QVERIFY2(QFileInfo(target).isDir(), "the directory in PATHS.LST's place is left alone");
        }
        if (obstacle == "link to a device") {
            QVERIFY2(QFileInfo(target).isSymLink() && QFileInfo("/dev/null").exists(),
                     "the link and the device it leads to are left alone");
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        box->close();
        window->close();
    }

    void helpFileThatCannotBeShownWhole_data() {
        // `shown` and `reported` are separate because an oversized file is both: its beginning
        // appears and a message opens as well. An empty or binary file is shown without a message.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("reported");
        QTest::newRow("missing") << "missing" << QByteArray() << false << true;
        QTest::newRow("directory in its place") << "directory" << QByteArray() << false << true;
        QTest::newRow("empty") << "file" << QByteArray() << true << false;
        QTest::newRow("binary") << "file" << Binary(64 * 1024) << true << false;
        QTest::newRow("forty megabytes of text")
            << "file"
            << ManyLines(40 * 1024 * 1024,
                         "Every ship on a mission keeps it until new orders arrive; a line of the help.\n")
            << true << true;
        QTest::newRow("twenty megabytes without a line end")
            << "file" << WithoutLineEnd(20 * 1024 * 1024) << true << true;
    }

    void helpFileThatCannotBeShownWhole() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QFETCH(bool, reported);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(kHelpFileName);
        if (kind == "file") {
            WriteBytes(path, bytes);
        } else if (kind == "directory") {
            QVERIFY(QDir(dir.path()).mkdir(kHelpFileName));
        }
        QWidget owner;
        auto* viewer = new HelpViewer(dir.path(), &owner);
        QElapsedTimer clock;
        clock.start();
        viewer->ShowHelpFile();
        QCoreApplication::processEvents();
        QVERIFY2(clock.elapsed() < 20000, "the help must open without holding up the program");
        QCOMPARE(viewer->isVisible(), shown);
        // Searched from the owner, since the viewer stays hidden when the file is missing; a box
        // owned by the viewer would be found this way too.
        QMessageBox* box = owner.findChild<QMessageBox*>("msgProblem");
        QCOMPARE(box != nullptr, reported);
        if (box != nullptr) {
            QVERIFY2(box->text().contains(kHelpFileName),
                     qPrintable("the message must name the file: " + box->text()));
            box->close();
        }
        if (shown) {
            const QString text = viewer->Browser()->toPlainText();
            QVERIFY2(bytes.isEmpty() == text.isEmpty(), "what the file holds is shown");
            // The viewer shows the first 4 MiB, with a line end added after each piece of a long line.
            constexpr qsizetype kShownBytes = 4 * 1024 * 1024;
            // 4 MiB is 4,194,304 bytes, and each full piece of a long line may add one line end.
            // With pieces of 1,000 bytes, for example, the bound would be 4,194,304 + 4,194
            // characters.
            QVERIFY2(text.size() <= kShownBytes + kShownBytes / qsizetype(kLongestShownLine),
                     "a huge file is shown as its beginning");
            QVERIFY2(text.startsWith(FromGameText(bytes.left(64).toStdString())),
                     "the text starts as the file does");
        }
        viewer->close();
    }
};

SKYVELLUM_UI_TEST_MAIN(BadFilesWindowTest)
#include "bad_files_window_test.moc"
