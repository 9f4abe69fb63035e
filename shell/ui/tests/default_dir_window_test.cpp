// The default directories window and the directory browser as the player meets them: the states of
// their buttons, browsing, the directory and drive lists, storing the directories in PATHS.LST (and
// finding them again at the next start), a refused write, and closing the two together.
#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/core/tests/file_size_limit.h"
#include "shell/ui/browser_window.h"
#include "shell/ui/default_dir_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/native_text.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// Runs the main window, the default directories window and the directory browser on a temporary
// tree, and checks what the player sees, what SharedState holds and which bytes reach PATHS.LST.
// Start builds Main and registers how the other two are made; a test then opens the directories
// window through the registry, presses buttons by object name, and takes null from the registry as
// proof that a window has closed. Stop followed by a cleared state and Start plays the next
// launch. The destructor stops the windows before it restores the process's current directory,
// which later tests inherit.
struct Program {
    QTemporaryDir root;
    QString startDir = root.filePath("Start");
    // Read while the members are initialised, before the constructor body moves into Games. `root`
    // is declared first because the paths are built from it, and it is removed last, once the
    // destructor has left the tree.
    QString previousCurrent = QDir::currentPath();
    SharedState state;
    WindowRegistry windows{state};
    Main* main = nullptr;

    Program() {
        QDir().mkpath(startDir);
        // Made in an order other than the one in which the browser must list them: MyGame,
        // Planets, zeta.
        QDir().mkpath(root.filePath("Games/Planets"));
        QDir().mkpath(root.filePath("Games/MyGame"));
        QDir().mkpath(root.filePath("Games/zeta"));
        // The browser starts in the current directory.
        QDir::setCurrent(root.filePath("Games"));
        Start();
    }
    ~Program() {
        Stop();
        QDir::setCurrent(previousCurrent);
    }

    void Start() {
        main = new Main(state, windows, startDir);
        // The factories capture `this` and build from this object's state, so a Program must stay
        // where it was made. They run when a window is opened, not here.
        windows.Register(&SharedState::DefaultDirOpen, [this] { return new DefaultDir(state, windows); });
        windows.Register(&SharedState::BrowserOpen, [this] { return new Browser(state, windows); });
    }
    void Stop() {
        // Closing main first lets it sweep the windows still open. Deletions asked for with
        // deleteLater wait for an event loop, so they are carried out here by hand; otherwise
        // windows could outlive the state they use.
        main->close();
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DefaultDir* Directories() {
        // Null while the window is not open, since qobject_cast passes null through.
        return qobject_cast<DefaultDir*>(windows.Loaded(&SharedState::DefaultDirOpen));
    }
    Browser* Browsing() { return qobject_cast<Browser*>(windows.Loaded(&SharedState::BrowserOpen)); }
    DefaultDir* OpenDirectories() {
        return qobject_cast<DefaultDir*>(windows.Open(&SharedState::DefaultDirOpen));
    }

    QPushButton* Button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }
    // Asks the open directories window, so it must not be called once that window has closed.
    QString Label(const char* name) { return Directories()->findChild<QLabel*>(name)->text(); }
    void Click(QWidget* window, const char* name) { QTest::mouseClick(Button(window, name), Qt::LeftButton); }

    // Browse, open `directory` in the browser and take it.
    void BrowseAndSelect(const char* browseButton, const QString& directory) {
        // The browser exists only after this click, and cmdSelect closes it again, so Browsing()
        // is asked afresh at each step and the pointer is not kept.
        Click(Directories(), browseButton);
        Browsing()->OpenDirectory(directory);
        Click(Browsing(), "cmdSelect");
    }

    // The tests take an empty result as a sign that PATHS.LST was not written, which holds as long
    // as they put no such file there themselves.
    QByteArray PathsList() { return testing::ReadBytes(QDir(startDir).filePath("PATHS.LST")); }
};

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    // No widget has the focus unless a window is active, so the callers use ShowAndActivate first;
    // the text in brackets keeps a failure message readable.
    return focus != nullptr ? focus->objectName() : QString("(nothing)");
}

} // namespace

// Each test makes its own Program, apart from the one whose start directory has a name that
// QString cannot carry; that one builds state, registry and main window by hand.
class DefaultDirWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aFirstRunFillsBothDirectoriesBeforeTheyCanBeSet() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        QCOMPARE(window->windowTitle(), QString("Set Default Directories (Include Path)"));
        QCOMPARE(p.state.DefaultDirOpen, kTrue);
        QCOMPARE(p.Label("lblPlanetsDir"), QString());
        QCOMPARE(p.Label("lblGameDir"), QString());
        QVERIFY2(!p.Button(window, "cmdSetDir")->isEnabled(),
                 "without directories Set Directories is greyed");
        QVERIFY2(!p.Button(window, "cmdCancel")->isEnabled(), "without directories Cancel is greyed");
        QVERIFY(sky::testing::ShowAndActivate(window));
        QVERIFY2(FocusName() == "cmdBrowsePlanetsDir", "the focus starts on the first enabled button");

        const QString planets = p.root.filePath("Games/Planets");
        p.BrowseAndSelect("cmdBrowsePlanetsDir", planets);
        QVERIFY(p.Browsing() == nullptr);
        QCOMPARE(p.Label("lblPlanetsDir"), QDir::toNativeSeparators(planets));
        QVERIFY2(!p.Button(window, "cmdSetDir")->isEnabled(), "one directory is not enough to store");

        const QString game = p.root.filePath("Games/MyGame");
        p.BrowseAndSelect("cmdBrowseGameDir", game);
        QVERIFY2(p.Label("lblGameDir") == QDir::toNativeSeparators(game),
                 "a mixed-case directory keeps the letter case the file system gives it");
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled(),
                 "with both directories Set Directories is enabled");
        // The labels alone do not enable Cancel: it was greyed because no directories were stored
        // when the window opened, while Set Directories follows the labels as they are filled.
        QVERIFY2(!p.Button(window, "cmdCancel")->isEnabled(), "Cancel stays greyed for this opening");
        // Browsing fills a label and nothing more. The state keeps its empty path until Set
        // Directories, so leaving the window another way loses nothing stored.
        QCOMPARE(p.state.PlanetsDir, std::string());

        p.Click(window, "cmdSetDir");
        QVERIFY2(p.Directories() == nullptr, "Set Directories closes the window");
        QCOMPARE(p.state.DefaultDirOpen, kFalse);
        QCOMPARE(FromNative(p.state.PlanetsDir), QDir::toNativeSeparators(planets));
        QCOMPARE(FromNative(p.state.GameDir), QDir::toNativeSeparators(game));
        // One line holds both paths, each in double quotes, with a comma between and CR LF at the
        // end, for example "/x/Planets","/x/MyGame".
        const QByteArray expected = "\"" + QDir::toNativeSeparators(planets).toLocal8Bit() + "\",\"" +
                                    QDir::toNativeSeparators(game).toLocal8Bit() + "\"\r\n";
        QCOMPARE(p.PathsList(), expected);

        // The next start finds them again.
        p.Stop();
        // Cleared after Stop, when no window uses it any more, and before Start, so that the paths
        // checked below can have come from PATHS.LST alone.
        p.state = SharedState{};
        p.Start();
        QCOMPARE(FromNative(p.state.PlanetsDir), QDir::toNativeSeparators(planets));
        QCOMPARE(FromNative(p.state.GameDir), QDir::toNativeSeparators(game));
        window = p.OpenDirectories();
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled() && p.Button(window, "cmdCancel")->isEnabled(),
                 "opened with both directories set, Set Directories and Cancel are enabled");
        QVERIFY(sky::testing::ShowAndActivate(window));
        QCOMPARE(FocusName(), QString("cmdCancel"));
        // The focus is on cmdCancel, so the first Tab wraps round to the first button and the
        // fourth returns to cmdCancel: the four buttons form a closed ring.
        for (const char* next : {"cmdBrowsePlanetsDir", "cmdBrowseGameDir", "cmdSetDir", "cmdCancel"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(FocusName() == next,
                     qPrintable(QString("Tab moves on to ") + next + ", not " + FocusName()));
        }
    }

    void theCloseControlLeavesWithoutStoring() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        p.BrowseAndSelect("cmdBrowsePlanetsDir", p.root.filePath("Games/Planets"));
        window->close();
        QVERIFY(p.Directories() == nullptr);
        QCOMPARE(p.state.PlanetsDir, std::string());
        QVERIFY2(p.PathsList().isEmpty(), "nothing is written");
    }

    void cancelKeepsTheStoredDirectories() {
        Program p;
        // Set in memory after Main has started, with no file behind them, so an empty PathsList at
        // the end shows that Cancel wrote nothing.
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        QCOMPARE(p.Label("lblPlanetsDir"), QString("/old/planets"));
        p.BrowseAndSelect("cmdBrowseGameDir", p.root.filePath("Games/MyGame"));
        p.Click(window, "cmdCancel");
        QVERIFY(p.Directories() == nullptr);
        QCOMPARE(p.state.GameDir, std::string("/old/game"));
        QVERIFY(p.PathsList().isEmpty());
    }

    void whileBrowsingSetDirectoriesIsGreyedAndASecondBrowseIsRefused() {
        Program p;
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowseGameDir");
        QVERIFY(p.Browsing() != nullptr);
        QCOMPARE(p.state.BrowserOpen, kTrue);
        QVERIFY2(!p.Button(window, "cmdSetDir")->isEnabled(), "Set Directories waits for the browser");
        Browser* first = p.Browsing();
        p.Click(window, "cmdBrowsePlanetsDir");
        QVERIFY2(p.Browsing() == first, "a second Browse opens no second browser");
        // The refused click was on the other Browse button. Were the target to follow it, the open
        // browser would put its choice in the planets label though it was opened for the game.
        QVERIFY2(p.state.BrowseTargetLabel == BrowseTarget::GameDir, "the browser keeps its first target");

        p.Click(p.Browsing(), "cmdCancel");
        QVERIFY(p.Browsing() == nullptr);
        QCOMPARE(p.state.BrowserOpen, kFalse);
        QVERIFY2(p.Label("lblGameDir") == "/old/game", "Cancel in the browser changes no label");
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled(),
                 "with both labels filled Set Directories is back");
    }

    void closingTheWindowClosesTheBrowser() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowsePlanetsDir");
        QVERIFY(p.Browsing() != nullptr);
        window->close();
        // The browser hands its choice to a label of the directories window, so it must not stay
        // open without it.
        QVERIFY(p.Browsing() == nullptr);
        QCOMPARE(p.state.BrowserOpen, kFalse);
        QCOMPARE(p.state.DefaultDirOpen, kFalse);
    }

    void theMainWindowsSweepClosesBoth() {
        Program p;
        p.Click(p.OpenDirectories(), "cmdBrowsePlanetsDir");
        p.main->close();
        QCOMPARE(p.state.DefaultDirOpen, kFalse);
        QCOMPARE(p.state.BrowserOpen, kFalse);
    }

    void theBrowserShowsTheOpenDirectoryWithItsAncestorsAndSubdirectories() {
        Program p;
        p.Click(p.OpenDirectories(), "cmdBrowsePlanetsDir");
        Browser* browser = p.Browsing();
        QCOMPARE(browser->windowTitle(), QString("Directory Browser"));
        const QString games = QDir(p.root.filePath("Games")).absolutePath();
        QVERIFY2(browser->OpenedDirectory() == games, "the browser starts in the current directory");
        auto* list = browser->findChild<QListWidget*>("dlbDirectory");
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text().trimmed();
        }
        // The slashes in an absolute path count its ancestors, the root included. /tmp/t/Games has
        // three, so the list holds /, tmp, t, Games and three subdirectories: 3 + 1 + 3 = 7
        // entries, with Games at index 3.
        const int depth = games.count('/');
        QCOMPARE(names.size(), depth + 1 + 3);
        QCOMPARE(names.first(), QDir::toNativeSeparators("/"));
        QCOMPARE(names.mid(depth), (QStringList{"Games", "MyGame", "Planets", "zeta"}));
        QVERIFY2(browser->HighlightedDirectory() == QDir::toNativeSeparators(games),
                 "the open directory is highlighted");

        QVERIFY(sky::testing::ShowAndActivate(browser));
        QVERIFY2(FocusName() == "dlbDrive", "the focus starts in the drive list");
        for (const char* next : {"dlbDirectory", "cmdSelect", "cmdCancel", "dlbDrive"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(FocusName() == next,
                     qPrintable(QString("Tab moves on to ") + next + ", not " + FocusName()));
        }

        // Below Games at `depth` follow MyGame, Planets and zeta, so `depth + 2` is Planets and
        // `depth + 3`, used further on, is zeta.
        QListWidgetItem* planets = list->item(depth + 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(planets).center());
        QVERIFY2(browser->OpenedDirectory() == games, "a single click only highlights");
        QCOMPARE(browser->HighlightedDirectory(), QDir::toNativeSeparators(games + "/Planets"));
        // The point is worked out once, before the clicks. The single click highlights the row as
        // a player's first press would and must leave the list as it is, or the double click would
        // land on another entry.
        const QPoint at = list->visualItemRect(list->item(depth + 3)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY2(browser->OpenedDirectory() == games + "/zeta", "a double click opens the entry");
        // zeta lies one level deeper and has no subdirectories: `depth + 1` ancestors plus zeta
        // itself. In the example of /tmp/t/Games that is 5 entries.
        QCOMPARE(list->count(), depth + 2);

        // With zeta open, index `depth` is still Games, since the ancestors keep their places from
        // the root down.
        const QPoint parent = list->visualItemRect(list->item(depth)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, parent);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, parent);
        QVERIFY2(browser->OpenedDirectory() == games, "a double click on an ancestor goes back up to it");
        p.Click(browser, "cmdSelect");
        QCOMPARE(p.Label("lblPlanetsDir"), QDir::toNativeSeparators(games));
    }

    void theDriveListShowsTheMountedVolumesAndMovesTheDirectoryList() {
        Program p;
        p.Click(p.OpenDirectories(), "cmdBrowsePlanetsDir");
        Browser* browser = p.Browsing();
        auto* drives = browser->findChild<QComboBox*>("dlbDrive");
        QStringList shown;
        for (int i = 0; i < drives->count(); ++i) {
            shown << drives->itemText(i);
        }
        QVERIFY2(shown.contains(QDir::toNativeSeparators(QDir::rootPath())), "the root is one of the drives");
        QCOMPARE(drives->currentText(),
                 QDir::toNativeSeparators(QStorageInfo(QDir::currentPath()).rootPath()));
        // The player picks the root from the drive list's popup, which reports the pick even when the
        // root is the drive already shown.
        const int rootIndex = drives->findText(QDir::toNativeSeparators(QDir::rootPath()));
        emit drives->activated(rootIndex);
        QVERIFY2(browser->OpenedDirectory() == QDir::rootPath(), "choosing a drive opens its root");
        // Emitting activated does not move the combo box's own index. When another volume was
        // shown before, this holds because the window moves the index itself.
        QCOMPARE(drives->currentIndex(), rootIndex);
        auto* list = browser->findChild<QListWidget*>("dlbDirectory");
        QVERIFY2(list->currentItem() != nullptr && list->currentRow() == 0,
                 "the drive's root is highlighted");
    }

    void aRefusedWriteIsReportedAndTheEarlierFileStays() {
        Program p;
        testing::WriteBytes(QDir(p.startDir).filePath("PATHS.LST"), "\"/old/planets\",\"/old/game\"\r\n");
        // The file was written after Main had started and so was not read; the state is set by
        // hand to the same two paths.
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        p.BrowseAndSelect("cmdBrowseGameDir", p.root.filePath("Games/MyGame"));
        {
            // Eight bytes are too few for the two quoted paths, so the write cannot finish. The
            // limit ends with the block, before the box is examined and the file read back.
            testing::FileSizeLimit full(8);
            p.Click(window, "cmdSetDir");
        }
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a refused write is reported");
        QVERIFY2(box->text().contains("PATHS.LST"), qPrintable("the report names the file: " + box->text()));
        QVERIFY2(p.Directories() == window, "the window stays open so the player can try again");
        QCOMPARE(p.PathsList(), QByteArray("\"/old/planets\",\"/old/game\"\r\n"));
        box->close();
    }

    void eightBitDirectoryNamesAreStoredByteForByte_data() {
        QTest::addColumn<QByteArray>("planets");
        QTest::addColumn<QByteArray>("game");
        // The byte E8 followed by a plain letter is not valid UTF-8, nor are FF and FE in the next
        // row. The last row guards the ordinary case, where the bytes do form characters.
        QTest::newRow("Latin-1 letter") << QByteArray("/games/plan\xE8tes") << QByteArray("/games/jeu1");
        QTest::newRow("bytes no character set shares")
            << QByteArray("/p\xFF\xFE") << QByteArray("/g\xA0\x9A");
        QTest::newRow("valid UTF-8") << QByteArray("/games/plan\xC3\xA8tes")
                                     << QByteArray("/games/\xE2\x82\xAC");
    }

    void eightBitDirectoryNamesAreStoredByteForByte() {
        QFETCH(QByteArray, planets);
        QFETCH(QByteArray, game);
        const QByteArray line = "\"" + planets + "\",\"" + game + "\"\r\n";
        QTemporaryDir root;
        // The start directory's own name is not UTF-8 either: PATHS.LST must still be read from it and
        // written back to it.
        const std::string start = QFile::encodeName(root.path()).toStdString() + "/start\xE9";
        QVERIFY(std::filesystem::create_directory(start));
        // Qt's own removal goes through QString names, which cannot reach this directory.
        struct Remove {
            std::string Path;
            // Runs on a failed QVERIFY as well, since that returns from the function. Being
            // declared after `root`, it goes first, so QTemporaryDir finds its directory already
            // emptied.
            ~Remove() { std::filesystem::remove_all(Path); }
        } removeAfterwards{start};
        {
            // Written with the bytes of the name: no QString leads to this directory.
            std::FILE* file = std::fopen((start + "/PATHS.LST").c_str(), "wb");
            QVERIFY(file != nullptr);
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), file);
            std::fclose(file);
        }
        SharedState state;
        WindowRegistry windows(state);
        windows.Register(&SharedState::DefaultDirOpen, [&] { return new DefaultDir(state, windows); });
        Main main(state, windows, start);
        QCOMPARE(QByteArray::fromStdString(state.PlanetsDir), planets);
        auto* window = qobject_cast<DefaultDir*>(windows.Open(&SharedState::DefaultDirOpen));
        QVERIFY(window != nullptr);
        QVERIFY2(!window->findChild<QLabel*>("lblPlanetsDir")->text().isEmpty(), "the directory is shown");
        // Nothing is browsed, so the paths must be stored from the bytes first read, not from the
        // labels. Under UTF-8, a lone E8 decodes to the replacement character, and encoding that
        // gives EF BF BD instead of E8.
        QTest::mouseClick(window->findChild<QPushButton*>("cmdSetDir"), Qt::LeftButton);
        QVERIFY2(windows.Loaded(&SharedState::DefaultDirOpen) == nullptr,
                 "Set Directories stored and closed");
        QCOMPARE(QByteArray::fromStdString(state.PlanetsDir), planets);
        QCOMPARE(QByteArray::fromStdString(state.GameDir), game);
        std::ifstream in(start + "/PATHS.LST", std::ios::binary);
        const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        QVERIFY2(QByteArray::fromStdString(stored) == line,
                 "Set Directories with no change must write back the very bytes it read");
        main.close();
    }

    void aDirectoryOfAnotherCharacterSetIsBrowsedAndStoredByteForByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Latin-1 letter") << QByteArray("Plan\xE8tes");
        QTest::newRow("bytes no character set shares") << QByteArray("Jeu\xFF\xFE");
        QTest::newRow("valid UTF-8") << QByteArray("Plan\xC3\xA8tes");
    }

    void aDirectoryOfAnotherCharacterSetIsBrowsedAndStoredByteForByte() {
        QFETCH(QByteArray, name);
        Program p;
        const std::string games =
            QFile::encodeName(QDir(p.root.filePath("Games")).absolutePath()).toStdString();
        const std::string chosen = games + "/" + name.toStdString();
        QVERIFY(std::filesystem::create_directory(chosen));
        // Qt's own removal goes through QString names, which cannot reach this directory.
        struct Remove {
            std::string Path;
            // This removes one directory and so relies on it being empty. It runs before Program's
            // temporary tree is removed, as it was declared later.
            ~Remove() { std::filesystem::remove(Path); }
        } removeAfterwards{chosen};
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowseGameDir");
        Browser* browser = p.Browsing();
        QVERIFY(sky::testing::ShowAndActivate(browser));
        auto* list = browser->findChild<QListWidget*>("dlbDirectory");
        QListWidgetItem* entry = nullptr;
        for (int i = 0; i < list->count(); ++i) {
            // The name is decoded as the list shows it, so it matches even where decoding loses
            // bytes; which directory the row really stands for is settled later, by the bytes
            // stored.
            if (list->item(i)->text().trimmed() == QFile::decodeName(name)) {
                entry = list->item(i);
            }
        }
        QVERIFY2(entry != nullptr, "the directory is listed under the name it shows");
        const QPoint at = list->visualItemRect(entry).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // A highlighted row that is also the last means nothing is listed below it. Had the parent
        // been opened instead, its subdirectories MyGame, Planets and zeta would follow.
        QVERIFY2(list->currentItem() != nullptr &&
                     list->currentItem()->text().trimmed() == QFile::decodeName(name) &&
                     list->count() == list->currentRow() + 1,
                 "a double click opens the directory itself (highlighted, without subdirectories), not its "
                 "parent");
        p.Click(browser, "cmdSelect");
        p.Click(window, "cmdSetDir");
        QVERIFY2(p.Directories() == nullptr, "Set Directories stored the directories and closed");
        QCOMPARE(QByteArray::fromStdString(p.state.GameDir), QByteArray::fromStdString(chosen));
        QCOMPARE(p.PathsList(),
                 QByteArray("\"/old/planets\",\"") + QByteArray::fromStdString(chosen) + "\"\r\n");
    }

    void aDirectoryWithAQuoteInItsNameIsRefusedBeforeAnythingIsWritten() {
        Program p;
        // PATHS.LST puts its paths in double quotes, so a quote inside one would end the item
        // early: "/x/My "best" game" reads as /x/My followed by stray text.
        const QString quoted = p.root.filePath("Games/My \"best\" game");
        QVERIFY(QDir().mkpath(quoted));
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        p.BrowseAndSelect("cmdBrowseGameDir", quoted);
        QCOMPARE(p.Label("lblGameDir"), QDir::toNativeSeparators(quoted));
        p.Click(window, "cmdSetDir");
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a directory PATHS.LST cannot hold is refused with a message");
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(quoted)) &&
                     box->text().contains("double quote"),
                 qPrintable("the message names the directory and the reason: " + box->text()));
        QVERIFY2(!QFile::exists(QDir(p.startDir).filePath("PATHS.LST")), "nothing is written");
        QCOMPARE(p.state.GameDir, std::string("/old/game"));
        QVERIFY2(p.Directories() == window, "the window stays open for another choice");
        box->close();
    }

    void theBrowserOpensTheNearestDirectoryWhenTheCurrentOneWasRemoved_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("nearest");
        QTest::newRow("the current directory") << "Games/Gone"
                                               << "Games";
        QTest::newRow("it and its parent") << "Games/Gone/Deeper"
                                           << "Games";
    }

    void theBrowserOpensTheNearestDirectoryWhenTheCurrentOneWasRemoved() {
        QFETCH(QString, removed);
        QFETCH(QString, nearest);
        Program p;
        QVERIFY(QDir().mkpath(p.root.filePath(removed)));
        QVERIFY(QDir::setCurrent(p.root.filePath(removed)));
        // The directory is removed while it is the current one, so the system can no longer give a
        // path for it. Both rows lose Games/Gone, and from Games/Gone/Deeper the nearest directory
        // left is two levels up.
        QVERIFY(QDir(p.root.filePath("Games/Gone")).removeRecursively());
        // The start directory is made the removed path as well, so it cannot offer an existing
        // directory to fall back on.
        p.state.StartDir = QFile::encodeName(p.root.filePath(removed)).toStdString();
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowsePlanetsDir");
        Browser* browser = p.Browsing();
        QVERIFY(browser != nullptr);
        QCOMPARE(browser->OpenedDirectory(), p.root.filePath(nearest));
        auto* list = browser->findChild<QListWidget*>("dlbDirectory");
        QVERIFY2(list->count() > 0 && list->currentItem() != nullptr, "the list shows the nearest directory");
        p.Click(browser, "cmdSelect");
        QCOMPARE(p.Label("lblPlanetsDir"), QDir::toNativeSeparators(p.root.filePath(nearest)));
    }

    void everyControlHasANameForScreenReaders() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowsePlanetsDir");
        // A directory label is read by the path it shows, and described by what the path is for.
        for (QLabel* label :
             {window->findChild<QLabel*>("lblPlanetsDir"), window->findChild<QLabel*>("lblGameDir")}) {
            // On a first run both labels are empty, and comparing an empty name with an empty text
            // would prove little.
            label->setText("/games/planets");
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(node->text(QAccessible::Name) == label->text(),
                     qPrintable(label->objectName() + " hides its path"));
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(),
                     qPrintable(label->objectName() + " does not say what it is for"));
        }
        // Lists carry no caption of their own that a screen reader could use, so the name has to
        // be set on them.
        for (QWidget* control :
             {static_cast<QWidget*>(p.Browsing()->findChild<QComboBox*>("dlbDrive")),
              static_cast<QWidget*>(p.Browsing()->findChild<QListWidget*>("dlbDirectory"))}) {
            QVERIFY2(!control->accessibleName().isEmpty(),
                     qPrintable(control->objectName() + " has no name"));
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(DefaultDirWindowTest)
#include "default_dir_window_test.moc"
