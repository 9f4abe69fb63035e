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

#include "shell/ui/browser_window.h"
#include "shell/ui/default_dir_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/native_text.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

struct Program {
    QTemporaryDir root;
    QString startDir = root.filePath("Start");
    QString previousCurrent = QDir::currentPath();
    SharedState state;
    WindowRegistry windows{state};
    Main* main = nullptr;

    Program() {
        QDir().mkpath(startDir);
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
        windows.Register(&SharedState::DefaultDirOpen, [this] { return new DefaultDir(state, windows); });
        windows.Register(&SharedState::BrowserOpen, [this] { return new Browser(state, windows); });
    }
    void Stop() {
        main->close();
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DefaultDir* Directories() { return qobject_cast<DefaultDir*>(windows.Loaded(&SharedState::DefaultDirOpen)); }
    Browser* Browsing() { return qobject_cast<Browser*>(windows.Loaded(&SharedState::BrowserOpen)); }
    DefaultDir* OpenDirectories() { return qobject_cast<DefaultDir*>(windows.Open(&SharedState::DefaultDirOpen)); }

    QPushButton* Button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }
    QString Label(const char* name) { return Directories()->findChild<QLabel*>(name)->text(); }
    void Click(QWidget* window, const char* name) { QTest::mouseClick(Button(window, name), Qt::LeftButton); }

    // Browse, open `directory` in the browser and take it.
    void BrowseAndSelect(const char* browseButton, const QString& directory) {
        Click(Directories(), browseButton);
        Browsing()->OpenDirectory(directory);
        Click(Browsing(), "cmdSelect");
    }

    QByteArray PathsList() { return testing::ReadBytes(QDir(startDir).filePath("PATHS.LST")); }
};

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(nothing)");
}

} // namespace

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
        QVERIFY2(!p.Button(window, "cmdSetDir")->isEnabled(), "without directories Set Directories is greyed");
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
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled(), "with both directories Set Directories is enabled");
        QVERIFY2(!p.Button(window, "cmdCancel")->isEnabled(), "Cancel stays greyed for this opening");
        QCOMPARE(p.state.PlanetsDir, std::string());

        p.Click(window, "cmdSetDir");
        QVERIFY2(p.Directories() == nullptr, "Set Directories closes the window");
        QCOMPARE(p.state.DefaultDirOpen, kFalse);
        QCOMPARE(FromNative(p.state.PlanetsDir), QDir::toNativeSeparators(planets));
        QCOMPARE(FromNative(p.state.GameDir), QDir::toNativeSeparators(game));
        const QByteArray expected = "\"" + QDir::toNativeSeparators(planets).toLocal8Bit() + "\",\"" +
                                    QDir::toNativeSeparators(game).toLocal8Bit() + "\"\r\n";
        QCOMPARE(p.PathsList(), expected);

        // The next start finds them again.
        p.Stop();
        p.state = SharedState{};
        p.Start();
        QCOMPARE(FromNative(p.state.PlanetsDir), QDir::toNativeSeparators(planets));
        QCOMPARE(FromNative(p.state.GameDir), QDir::toNativeSeparators(game));
        window = p.OpenDirectories();
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled() && p.Button(window, "cmdCancel")->isEnabled(),
                 "opened with both directories set, Set Directories and Cancel are enabled");
        QVERIFY(sky::testing::ShowAndActivate(window));
        QCOMPARE(FocusName(), QString("cmdCancel"));
        for (const char* next : {"cmdBrowsePlanetsDir", "cmdBrowseGameDir", "cmdSetDir", "cmdCancel"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(FocusName() == next, qPrintable(QString("Tab moves on to ") + next + ", not " + FocusName()));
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
        QVERIFY2(p.state.BrowseTargetLabel == BrowseTarget::GameDir, "the browser keeps its first target");

        p.Click(p.Browsing(), "cmdCancel");
        QVERIFY(p.Browsing() == nullptr);
        QCOMPARE(p.state.BrowserOpen, kFalse);
        QVERIFY2(p.Label("lblGameDir") == "/old/game", "Cancel in the browser changes no label");
        QVERIFY2(p.Button(window, "cmdSetDir")->isEnabled(), "with both labels filled Set Directories is back");
    }

    void closingTheWindowClosesTheBrowser() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowsePlanetsDir");
        QVERIFY(p.Browsing() != nullptr);
        window->close();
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
        const int depth = games.count('/');
        QCOMPARE(names.size(), depth + 1 + 3);
        QCOMPARE(names.first(), QDir::toNativeSeparators("/"));
        QCOMPARE(names.mid(depth), (QStringList{"Games", "MyGame", "Planets", "zeta"}));
        QVERIFY2(browser->HighlightedDirectory() == QDir::toNativeSeparators(games), "the open directory is highlighted");

        QVERIFY(sky::testing::ShowAndActivate(browser));
        QVERIFY2(FocusName() == "dlbDrive", "the focus starts in the drive list");
        for (const char* next : {"dlbDirectory", "cmdSelect", "cmdCancel", "dlbDrive"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(FocusName() == next, qPrintable(QString("Tab moves on to ") + next + ", not " + FocusName()));
        }

        QListWidgetItem* planets = list->item(depth + 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(planets).center());
        QVERIFY2(browser->OpenedDirectory() == games, "a single click only highlights");
        QCOMPARE(browser->HighlightedDirectory(), QDir::toNativeSeparators(games + "/Planets"));
        const QPoint at = list->visualItemRect(list->item(depth + 3)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY2(browser->OpenedDirectory() == games + "/zeta", "a double click opens the entry");
        QCOMPARE(list->count(), depth + 2);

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
        QCOMPARE(drives->currentText(), QDir::toNativeSeparators(QStorageInfo(QDir::currentPath()).rootPath()));
        // The player picks the root from the drive list's popup, which reports the pick even when the
        // root is the drive already shown.
        const int rootIndex = drives->findText(QDir::toNativeSeparators(QDir::rootPath()));
        emit drives->activated(rootIndex);
        QVERIFY2(browser->OpenedDirectory() == QDir::rootPath(), "choosing a drive opens its root");
        QCOMPARE(drives->currentIndex(), rootIndex);
        auto* list = browser->findChild<QListWidget*>("dlbDirectory");
        QVERIFY2(list->currentItem() != nullptr && list->currentRow() == 0, "the drive's root is highlighted");
    }

    void aRefusedWriteIsReportedAndTheEarlierFileStays() {
        Program p;
        testing::WriteBytes(QDir(p.startDir).filePath("PATHS.LST"), "\"/old/planets\",\"/old/game\"\r\n");
        // A directory where the new file would be written first makes the write fail.
        QDir().mkpath(QDir(p.startDir).filePath("PATHS.LST.new"));
        p.state.PlanetsDir = "/old/planets";
        p.state.GameDir = "/old/game";
        DefaultDir* window = p.OpenDirectories();
        p.BrowseAndSelect("cmdBrowseGameDir", p.root.filePath("Games/MyGame"));
        p.Click(window, "cmdSetDir");
        auto* box = window->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a refused write is reported");
        QVERIFY2(box->text().contains("PATHS.LST"), qPrintable("the report names the file: " + box->text()));
        QVERIFY2(p.Directories() == window, "the window stays open so the player can try again");
        QCOMPARE(p.PathsList(), QByteArray("\"/old/planets\",\"/old/game\"\r\n"));
        box->close();
    }

    void everyControlHasANameForScreenReaders() {
        Program p;
        DefaultDir* window = p.OpenDirectories();
        p.Click(window, "cmdBrowsePlanetsDir");
        // A directory label is read by the path it shows, and described by what the path is for.
        for (QLabel* label : {window->findChild<QLabel*>("lblPlanetsDir"), window->findChild<QLabel*>("lblGameDir")}) {
            label->setText("/games/planets");
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(node->text(QAccessible::Name) == label->text(), qPrintable(label->objectName() + " hides its path"));
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(),
                     qPrintable(label->objectName() + " does not say what it is for"));
        }
        for (QWidget* control : {static_cast<QWidget*>(p.Browsing()->findChild<QComboBox*>("dlbDrive")),
                                 static_cast<QWidget*>(p.Browsing()->findChild<QListWidget*>("dlbDirectory"))}) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName() + " has no name"));
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(DefaultDirWindowTest)
#include "default_dir_window_test.moc"
