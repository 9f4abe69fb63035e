// The main window as the player meets it: caption, menu tree, Race menu, single-instance opening, the
// About box, F1 help and the closing sweep.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/tool_windows.h"
#include "shell/ui/about_picture.h"
#include "shell/ui/about_window.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/main_window.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

// A tool window that keeps its open flag as every tool window does and notes when it was unloaded.
class FlaggedWindow : public QWidget {
public:
    // Raises the flag on construction and lowers it again in closeEvent. Both the flag and the
    // list are held by reference, so they must outlive the window.
    FlaggedWindow(Flag& flag, QString name, QStringList& unloaded) : flag_(flag), unloaded_(unloaded) {
        setObjectName(name);
        flag_ = kTrue;
    }

protected:
    // Appends the object name at the moment of closing, so the shared list ends up holding the
    // names in closing order, which the closing test compares.
    void closeEvent(QCloseEvent* event) override {
        flag_ = kFalse;
        unloaded_ << objectName();
        event->accept();
    }

private:
    Flag& flag_;
    QStringList& unloaded_;
};

// A complete main window with its state, registry and an empty start directory for one test. The
// member order matters: windows is built from state, so state has to come first.
struct Program {
    QTemporaryDir startDir;
    SharedState state;
    WindowRegistry windows{state};
    Main* main = nullptr;
    QStringList unloaded;

    Program() { main = new Main(state, windows, startDir.path(), ToolWindowEntries()); }
    // The destructor body runs before the members are destroyed, so the main window goes while the
    // state, registry and directory it was given still exist.
    ~Program() { delete main; }

    // Registers a factory that builds a FlaggedWindow when the window is opened, not now. The
    // lambda keeps a pointer to this Program and a copy of the name, so the Program must stay
    // where it is for as long as the registry may call it. OpenFlag hands out the flag itself, so
    // the window's writes reach the registry's state.
    void RegisterFlagged(ToolWindow id, const QString& name) {
        windows.Register(
            id, [this, id, name] { return new FlaggedWindow(windows.OpenFlag(id), name, unloaded); });
    }
};

// Lists a menu's entries from top to bottom with "-" for each separator, so that one comparison
// covers the texts, their order and the places of the dividers.
QStringList ActionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text());
    }
    return texts;
}

} // namespace

// Each test builds its own main window, mostly through Program, and drives it by triggering
// actions found by object name or by sending keys. Results are read from the widgets, the shared
// state and the registry, so the object names used here are part of what the window has to keep.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsCaptionAndTheFiveMenus() {
        Program p;
        QCOMPARE(p.main->windowTitle(), QString("Skyvellum"));
        QStringList titles;
        for (QAction* action : p.main->menuBar()->actions()) {
            titles << action->text();
        }
        // QAction::text keeps the ampersand that marks the access key, so these lists fix the
        // access keys as well as the words.
        QCOMPARE(titles, (QStringList{"&File", "&Race", "&Economics", "&Defence", "&Help"}));
        auto* file = p.main->findChild<QMenu*>("mnuFile");
        QCOMPARE(ActionTexts(file), (QStringList{"&Options", "-", "&Exit"}));
        QVERIFY2(!p.main->findChild<QAction*>("mnuOptions")->isEnabled(), "File, Options is greyed out");
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuEconomics")),
                 (QStringList{"&Optimize Population", "&Planetary Economic Simulator",
                              "&Free Fighter Production", "-", "&Empire Table"}));
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuDefence")),
                 (QStringList{"&Set Ground Attack/Defence Values", "&Planetary Defence Simulator",
                              "&Mine Hit Probability Calculator"}));
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuHelp")),
                 (QStringList{"&Index", "-", "&Mission Order Reference", "-", "About Skyvellum"}));
        // findChild matches object names exactly, so renaming an action in the window needs the
        // same change here. The name doubles as the failure message.
        for (const char* name : {"mnuDivider1", "mnuDivider2", "mnuDivider3", "mnuDivider4", "mnuEmpireTable",
                                 "mnuSetGrounjdAttackDefenceValues", "mnuPlanetarySimulator", "mnuAbout"}) {
            QVERIFY2(p.main->findChild<QAction*>(name) != nullptr, name);
        }
    }

    void hasAFixedBorderWithMinimiseButNoMaximise() {
        Program p;
        Qt::WindowFlags flags = p.main->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(p.main->minimumSize(), p.main->maximumSize());
        // The extra 1 is the single row of client area under the menu bar, whose colour the next
        // test checks.
        QCOMPARE(p.main->height(), p.main->menuBar()->sizeHint().height() + 1);
        QVERIFY2(p.main->width() >= p.main->menuBar()->sizeHint().width(),
                 "the five menu titles fit on one line");
        QCOMPARE(p.main->y(), 0);
    }

    void clientAreaIsAGreyLineUnderTheMenuBar() {
        Program p;
        p.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.main));
        // grab returns an image in device pixels, while the menu bar's height is in widget units.
        // The comparisons below take the two as equal, which holds at a device pixel ratio of 1.
        const QImage shown = p.main->grab().toImage();
        // Rows count from 0, so the row numbered with the menu bar's height is the first one below
        // it. With a bar of 20 pixels the image has 21 rows and the line is row 20.
        const int line = p.main->menuBar()->height();
        QCOMPARE(shown.height(), line + 1);
        // The left edge, middle and right edge together show that the line spans the whole width.
        for (int x : {0, shown.width() / 2, shown.width() - 1}) {
            QCOMPARE(shown.pixelColor(x, line), QColor(0x80, 0x80, 0x80));
        }
        // The row above must have another colour, or a thicker grey band would pass too.
        QVERIFY2(shown.pixelColor(shown.width() / 2, line - 1) != QColor(0x80, 0x80, 0x80),
                 "one line, not more");
    }

    void raceMenuListsTheRacesWithOneCheckMark() {
        Program p;
        QStringList names;
        for (QAction* item : p.main->findChild<QMenu*>("mnuRace")->actions()) {
            names << item->text();
        }
        QCOMPARE(names,
                 (QStringList{"Non-Specific", "The Solar Federation", "The Lizards", "The Birdmen",
                              "The Fascists", "The Privateers", "The Cyborg", "The Crystal People",
                              "The Evil Empire", "The Robots", "The Rebels", "Missing Colonies of Man"}));
        // Entry 0 carries the check mark before anything has been chosen.
        QVERIFY(p.main->findChild<QAction*>("mnuRaceName(0)")->isChecked());

        // The number in the object name is the race's index, and the same number lands in
        // CurrentRace. The second trigger matters because a plain checkable action would switch
        // its mark off when chosen again.
        p.main->findChild<QAction*>("mnuRaceName(9)")->trigger();
        QCOMPARE(p.state.CurrentRace, int16_t(9));
        p.main->findChild<QAction*>("mnuRaceName(9)")->trigger();
        QCOMPARE(p.state.CurrentRace, int16_t(9));
        // Counting over all the items catches a mark left behind on entry 0, which looking at item
        // 9 alone would miss.
        int checked = 0;
        for (int i = 0; i < kRaceCount; ++i) {
            checked += p.main->RaceItem(i)->isChecked() ? 1 : 0;
        }
        QVERIFY2(checked == 1 && p.main->RaceItem(9)->isChecked(),
                 "choosing the checked race again leaves exactly its mark");
    }

    void raceMenuCanBeDisabled() {
        Program p;
        p.main->SetRaceMenuEnabled(false);
        // A menu's title in the bar is drawn from its menuAction, so that action's enabled state
        // decides whether the menu can be opened.
        QVERIFY(!p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled());
        p.main->SetRaceMenuEnabled(true);
        QVERIFY(p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled());
    }

    void menuItemOpensOneInstanceOnly() {
        Program p;
        p.RegisterFlagged(&SharedState::FreeFightersOpen, "FreeFighters");
        p.main->findChild<QAction*>("mnuFreeFighterProduction")->trigger();
        QWidget* first = p.windows.Loaded(&SharedState::FreeFightersOpen);
        QVERIFY(first != nullptr);
        // The property marks this very object. A window deleted and created anew could land at the
        // same address and pass the pointer comparison, but it would not carry the mark.
        first->setProperty("touched", true);
        p.main->findChild<QAction*>("mnuFreeFighterProduction")->trigger();
        QCOMPARE(p.windows.Loaded(&SharedState::FreeFightersOpen), first);
        QVERIFY(first->property("touched").toBool());
        QVERIFY(first->isVisible());
        // Closed while p still exists, because closeEvent writes to p's state and list.
        first->close();
    }

    void menuItemWithoutAWindowDoesNothing() {
        Program p;
        // Nothing was registered for this tool window, so the registry has no factory to call. The
        // trigger must neither create a window nor leave the open flag raised.
        p.main->findChild<QAction*>("mnuPlanetaryDefenceSimulator")->trigger();
        QVERIFY(p.windows.Loaded(&SharedState::DefenceSimOpen) == nullptr);
        QCOMPARE(p.state.DefenceSimOpen, kFalse);
    }

    void aboutShowsThePictureAndKeepsItsFlag() {
        Program p;
        // The factory refers to the local p, which is fine because it is only called while this
        // test runs.
        p.windows.Register(&SharedState::AboutOpen, [&p] { return new About(p.state, p.main); });
        p.main->findChild<QAction*>("mnuAbout")->trigger();
        QWidget* about = p.windows.Loaded(&SharedState::AboutOpen);
        QVERIFY(about != nullptr);
        QCOMPARE(about->windowTitle(), QString("About Skyvellum"));
        QCOMPARE(p.state.AboutOpen, kTrue);
        auto* picture = about->findChild<QLabel*>("Picture1");
        QCOMPARE(picture->pixmap().size(), QSize(400, 298));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The flag has to follow the window both ways: true once it is open, false as soon as it
        // is closed.
        about->close();
        QCOMPARE(p.state.AboutOpen, kFalse);
    }

    void theShellsWindowsAreReadable() {
        Program p;
        p.windows.Register(&SharedState::AboutOpen, [&p] { return new About(p.state, p.main); });
        // Long enough for the help's scroll bar to show.
        testing::WriteBytes(QDir(p.startDir.path()).filePath("SKYVELLUM.HLP"),
                            "<html><body>" + QByteArray("<p>Help.</p>").repeated(200) + "</body></html>");
        // Qt matches window shortcuts only in the active window, so the main window is activated
        // before F1 is sent.
        QVERIFY(testing::ShowAndActivate(p.main));
        QTest::keyClick(p.main, Qt::Key_F1);
        p.main->findChild<QAction*>("mnuAbout")->trigger();
        // The casts give the entries one common type, without which the braced list could not be
        // deduced. The help viewer is looked up as a child of the main window, the About box
        // through the registry.
        for (QWidget* window : {static_cast<QWidget*>(p.main), p.windows.Loaded(&SharedState::AboutOpen),
                                static_cast<QWidget*>(p.main->findChild<HelpViewer*>("HelpViewer"))}) {
            // The null test comes first, so a window that failed to open ends the test here
            // instead of being dereferenced.
            QVERIFY(window != nullptr && window->isVisible());
            const QStringList problems = testing::UnreadableControls(window);
            QVERIFY2(problems.isEmpty(), qPrintable(window->objectName() + ":\n" + problems.join("\n")));
        }
    }

    void everyLineOfTheAboutPictureFitsWhole_data() {
        QTest::addColumn<QString>("version");
        // The version is part of the drawn text and changes its width, so a long made-up version
        // is measured beside the current one.
        QTest::newRow("this version") << QString(SKYVELLUM_TEST_VERSION);
        QTest::newRow("a long version") << QString("10.20.30-rc1");
    }

    void everyLineOfTheAboutPictureFitsWhole() {
        QFETCH(QString, version);
        const std::vector<AboutPictureLine> lines = AboutPictureLines(version);
        QCOMPARE(lines.size(), size_t(3));
        QVERIFY2(lines.back().Text.startsWith("By the Skyvellum developers"),
                 "the credits line runs along the bottom");
        const QRect picture(0, 0, kAboutPictureWidth, kAboutPictureHeight);
        for (const AboutPictureLine& line : lines) {
            QVERIFY2(picture.contains(line.Box), qPrintable(line.Text + " must lie on the picture"));
            // QRect::right is the last column inside the box, not the one after it. For a picture
            // 400 wide the last column is 399, so a box may cover columns 1 to 398 and leaves at
            // least one free column at each side.
            QVERIFY2(line.Box.left() > 0 && line.Box.right() < kAboutPictureWidth - 1,
                     qPrintable(line.Text + " must keep clear of the picture's edges"));
            // Measures the text in the line's own font. The strict comparison below keeps at least
            // one pixel spare, so text exactly as wide as its box fails.
            const int width = QFontMetrics(line.Font).horizontalAdvance(line.Text);
            QVERIFY2(width < line.Box.width(), qPrintable(QString("%1 is %2 px wide, its box only %3")
                                                              .arg(line.Text)
                                                              .arg(width)
                                                              .arg(line.Box.width())));
        }
    }

    void closingSweepsEveryWindowInOrder() {
        Program p;
        const std::vector<std::pair<ToolWindow, QString>> sweep{
            {&SharedState::AboutOpen, "About"},
            {&SharedState::AttackDefenceValuesOpen, "AttackDefenceValues"},
            {&SharedState::DefenceSimOpen, "DefenceSim"},
            {&SharedState::EconomicSimOpen, "EconomicSim"},
            {&SharedState::FreeFightersOpen, "FreeFighters"},
            {&SharedState::MineHitOpen, "MineHit"},
            {&SharedState::MissionOrderRefOpen, "MissionOrderRef"},
            {&SharedState::PlanetListOpen, "PlanetList"},
            {&SharedState::PopOpOpen, "PopOp"},
            {&SharedState::DefaultDirOpen, "DefaultDir"}};
        QStringList order;
        // Registered and opened in other orders than the sweep's.
        for (auto window = sweep.rbegin(); window != sweep.rend(); ++window) {
            p.RegisterFlagged(window->first, window->second);
        }
        // Indices into sweep, each of 0 to 9 once. Closing by opening order would begin with
        // FreeFighters and closing by registration order with DefaultDir, while the expected list
        // begins with About.
        for (int i : {4, 0, 9, 2, 7, 1, 8, 3, 6, 5}) {
            p.windows.Open(sweep[i].first);
        }
        for (const auto& window : sweep) {
            order << window.second;
        }
        p.main->show();
        p.main->findChild<QAction*>("mnuExit")->trigger();
        // Comparing the whole list also shows that no window was skipped or closed twice.
        QCOMPARE(p.unloaded, order);
        // Goes through the full table of tool windows, including those this test never opened.
        for (const ToolWindowRow& row : ToolWindows()) {
            QVERIFY2(p.windows.OpenFlag(row.Entry.Id) == kFalse, row.Name);
        }
        QVERIFY(!p.main->isVisible());
    }

    void startUpClearsTheOpenFlagOfEveryToolWindow() {
        QTemporaryDir dir;
        SharedState state;
        for (const ToolWindowRow& row : ToolWindows()) {
            // Id is a pointer to a Flag member of SharedState, so this raises each window's flag
            // in turn, as if all were open before the main window exists.
            state.*row.Entry.Id = kTrue;
        }
        WindowRegistry windows(state);
        // Declared after state and windows, so it is destroyed before them.
        Main main(state, windows, dir.path(), ToolWindowEntries());
        // A guard on the table's size: adding or removing a tool window means changing this number
        // too.
        QCOMPARE(static_cast<int>(ToolWindows().size()), 13);
        for (const ToolWindowRow& row : ToolWindows()) {
            QVERIFY2(state.*row.Entry.Id == kFalse, row.Name);
        }
    }

    void startUpReadsPathsListFromTheStartDirectory() {
        QTemporaryDir dir;
        // The file has to be in place before Main is constructed, since the paths are expected in
        // the state as soon as the constructor returns. The first quoted field becomes PlanetsDir,
        // the second GameDir.
        testing::WriteBytes(QDir(dir.path()).filePath("PATHS.LST"),
                            "\"/games/planets\",\"/games/game1\"\r\n");
        SharedState state;
        WindowRegistry windows(state);
        Main main(state, windows, dir.path());
        QCOMPARE(QString::fromStdString(state.PlanetsDir), QString("/games/planets"));
        QCOMPARE(QString::fromStdString(state.GameDir), QString("/games/game1"));
        QCOMPARE(QString::fromStdString(state.StartDir), dir.path());
    }

    void damagedPathsListIsReportedNamingTheFile() {
        QTemporaryDir dir;
        // One field where two are needed. The readable first path must not be taken over either:
        // both directories stay empty.
        testing::WriteBytes(QDir(dir.path()).filePath("PATHS.LST"), "\"/only/one\"\r\n");
        SharedState state;
        WindowRegistry windows(state);
        Main main(state, windows, dir.path());
        // QTRY_VERIFY keeps the event loop running while it waits, so the message may also appear
        // after the constructor has returned.
        QTRY_VERIFY(main.findChild<QMessageBox*>("msgProblem") != nullptr);
        auto* box = main.findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box->text().contains("PATHS.LST"), qPrintable(box->text()));
        QVERIFY(state.PlanetsDir.empty() && state.GameDir.empty());
        box->close();
    }

    void f1OpensTheHelpFileOfTheStartDirectory() {
        Program p;
        // Bytes E9, 96 and 80 are é, an en dash and the euro sign in Windows-1252. The last two
        // are control codes in Latin-1, so they tell the encodings apart. The space after each hex
        // escape also ends it, as C++ would take in any hex digit that follows.
        testing::WriteBytes(QDir(p.startDir.path()).filePath("SKYVELLUM.HLP"),
                            "<html><body><h1>Skyvellum help</h1><p>The economic simulator.</p>"
                            "<p>Caf\xe9 \x96 \x80 5</p></body></html>");
        QVERIFY(testing::ShowAndActivate(p.main));
        QTest::keyClick(p.main, Qt::Key_F1);
        auto* viewer = p.main->findChild<HelpViewer*>("HelpViewer");
        QVERIFY2(viewer != nullptr && viewer->isVisible(), "F1 must open the help viewer");
        QVERIFY(viewer->Browser()->toPlainText().contains("The economic simulator."));
        QVERIFY2(viewer->Browser()->toPlainText().contains(QString::fromUtf8("Caf\u00e9 \u2013 \u20ac 5")),
                 "the help file's 8-bit letters must show as Windows-1252 has them");
        p.main->close();
        // The viewer is still read after the main window has closed, so closing must hide it and
        // not delete it on the spot.
        QVERIFY2(!viewer->isVisible(), "closing the main window closes the help too");
    }
};

SKYVELLUM_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
