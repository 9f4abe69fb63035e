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

#include "shell/ui/about_window.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/main_window.h"
#include "window_test_support.h"

using namespace sky;

namespace {

// A tool window that keeps its open flag as every tool window does and notes when it was unloaded.
class FlaggedWindow : public QWidget {
public:
    FlaggedWindow(Flag& flag, QString name, QStringList& unloaded) : flag_(flag), unloaded_(unloaded) {
        setObjectName(name);
        flag_ = kTrue;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        flag_ = kFalse;
        unloaded_ << objectName();
        event->accept();
    }

private:
    Flag& flag_;
    QStringList& unloaded_;
};

struct Program {
    QTemporaryDir startDir;
    SharedState state;
    WindowRegistry windows{state};
    Main* main = nullptr;
    QStringList unloaded;

    Program() { main = new Main(state, windows, startDir.path()); }
    ~Program() { delete main; }

    void RegisterFlagged(ToolWindow id, const QString& name) {
        windows.Register(id, [this, id, name] { return new FlaggedWindow(windows.OpenFlag(id), name, unloaded); });
    }
};

QStringList ActionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text());
    }
    return texts;
}

} // namespace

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
        QCOMPARE(titles, (QStringList{"&File", "&Race", "&Economics", "&Defence", "&Help"}));
        auto* file = p.main->findChild<QMenu*>("mnuFile");
        QCOMPARE(ActionTexts(file), (QStringList{"&Options", "-", "&Exit"}));
        QVERIFY2(!p.main->findChild<QAction*>("mnuOptions")->isEnabled(), "File, Options is greyed out");
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuEconomics")),
                 (QStringList{"&Optimize Population", "&Planetary Economic Simulator", "&Free Fighter Production", "-",
                              "&Empire Table"}));
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuDefence")),
                 (QStringList{"&Set Ground Attack/Defence Values", "&Planetary Defence Simulator",
                              "&Mine Hit Probability Calculator"}));
        QCOMPARE(ActionTexts(p.main->findChild<QMenu*>("mnuHelp")),
                 (QStringList{"&Index", "-", "&Mission Order Reference", "-", "About Skyvellum"}));
        for (const char* name : {"mnuDivider1", "mnuDivider2", "mnuDivider3", "mnuDivider4", "mnuEmpireTable",
                                 "mnuSetGrounjdAttackDefenceValues",
                                 "mnuPlanetarySimulator", "mnuAbout"}) {
            QVERIFY2(p.main->findChild<QAction*>(name) != nullptr, name);
        }
    }

    void hasAFixedBorderWithMinimiseButNoMaximise() {
        Program p;
        Qt::WindowFlags flags = p.main->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(p.main->minimumSize(), p.main->maximumSize());
        QCOMPARE(p.main->height(), p.main->menuBar()->sizeHint().height() + 1);
        QVERIFY2(p.main->width() >= p.main->menuBar()->sizeHint().width(), "the five menu titles fit on one line");
        QCOMPARE(p.main->y(), 0);
    }

    void clientAreaIsAGreyLineUnderTheMenuBar() {
        Program p;
        p.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.main));
        const QImage shown = p.main->grab().toImage();
        const int line = p.main->menuBar()->height();
        QCOMPARE(shown.height(), line + 1);
        for (int x : {0, shown.width() / 2, shown.width() - 1}) {
            QCOMPARE(shown.pixelColor(x, line), QColor(0x80, 0x80, 0x80));
        }
        QVERIFY2(shown.pixelColor(shown.width() / 2, line - 1) != QColor(0x80, 0x80, 0x80), "one line, not more");
    }

    void raceMenuListsTheRacesWithOneCheckMark() {
        Program p;
        QStringList names;
        for (QAction* item : p.main->findChild<QMenu*>("mnuRace")->actions()) {
            names << item->text();
        }
        QCOMPARE(names, (QStringList{"Non-Specific", "The Solar Federation", "The Lizards", "The Birdmen",
                                     "The Fascists", "The Privateers", "The Cyborg", "The Crystal People",
                                     "The Evil Empire", "The Robots", "The Rebels", "Missing Colonies of Man"}));
        QVERIFY(p.main->findChild<QAction*>("mnuRaceName(0)")->isChecked());

        p.main->findChild<QAction*>("mnuRaceName(9)")->trigger();
        QCOMPARE(p.state.CurrentRace, int16_t(9));
        p.main->findChild<QAction*>("mnuRaceName(9)")->trigger();
        QCOMPARE(p.state.CurrentRace, int16_t(9));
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
        QVERIFY(!p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled());
        p.main->SetRaceMenuEnabled(true);
        QVERIFY(p.main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled());
    }

    void menuItemOpensOneInstanceOnly() {
        Program p;
        p.RegisterFlagged(ToolWindow::FreeFighters, "FreeFighters");
        p.main->findChild<QAction*>("mnuFreeFighterProduction")->trigger();
        QWidget* first = p.windows.Loaded(ToolWindow::FreeFighters);
        QVERIFY(first != nullptr);
        first->setProperty("touched", true);
        p.main->findChild<QAction*>("mnuFreeFighterProduction")->trigger();
        QCOMPARE(p.windows.Loaded(ToolWindow::FreeFighters), first);
        QVERIFY(first->property("touched").toBool());
        QVERIFY(first->isVisible());
        first->close();
    }

    void menuItemWithoutAWindowDoesNothing() {
        Program p;
        p.main->findChild<QAction*>("mnuPlanetaryDefenceSimulator")->trigger();
        QVERIFY(p.windows.Loaded(ToolWindow::DefenceSim) == nullptr);
        QCOMPARE(p.state.DefenceSimOpen, kFalse);
    }

    void aboutShowsThePictureAndKeepsItsFlag() {
        Program p;
        p.windows.Register(ToolWindow::About, [&p] { return new About(p.state, p.main); });
        p.main->findChild<QAction*>("mnuAbout")->trigger();
        QWidget* about = p.windows.Loaded(ToolWindow::About);
        QVERIFY(about != nullptr);
        QCOMPARE(about->windowTitle(), QString("About Skyvellum"));
        QCOMPARE(p.state.AboutOpen, kTrue);
        auto* picture = about->findChild<QLabel*>("Picture1");
        QCOMPARE(picture->pixmap().size(), QSize(400, 298));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        about->close();
        QCOMPARE(p.state.AboutOpen, kFalse);
    }

    void closingSweepsEveryWindowInOrder() {
        Program p;
        const QStringList order{"About", "AttackDefenceValues", "DefenceSim", "EconomicSim", "FreeFighters",
                                "MineHit", "MissionOrderRef", "PlanetList", "PopOp", "DefaultDir",
                                "Projection", "EmpireTable"};
        for (int i = 0; i < order.size(); ++i) {
            p.RegisterFlagged(static_cast<ToolWindow>(i), order[i]);
        }
        // Opened in another order than the sweep's.
        for (int i = order.size() - 1; i >= 0; --i) {
            p.windows.Open(static_cast<ToolWindow>(i));
        }
        p.main->show();
        p.main->findChild<QAction*>("mnuExit")->trigger();
        QCOMPARE(p.unloaded, order);
        for (int i = 0; i < kToolWindowCount; ++i) {
            QCOMPARE(p.windows.OpenFlag(static_cast<ToolWindow>(i)), kFalse);
        }
        QVERIFY(!p.main->isVisible());
    }

    void startUpReadsPathsListFromTheStartDirectory() {
        QTemporaryDir dir;
        testing::WriteBytes(QDir(dir.path()).filePath("PATHS.LST"), "\"/games/planets\",\"/games/game1\"\r\n");
        SharedState state;
        WindowRegistry windows(state);
        Main main(state, windows, dir.path());
        QCOMPARE(QString::fromStdString(state.PlanetsDir), QString("/games/planets"));
        QCOMPARE(QString::fromStdString(state.GameDir), QString("/games/game1"));
        QCOMPARE(QString::fromStdString(state.StartDir), dir.path());
    }

    void damagedPathsListIsReportedNamingTheFile() {
        QTemporaryDir dir;
        testing::WriteBytes(QDir(dir.path()).filePath("PATHS.LST"), "\"/only/one\"\r\n");
        SharedState state;
        WindowRegistry windows(state);
        Main main(state, windows, dir.path());
        QTRY_VERIFY(main.findChild<QMessageBox*>("msgProblem") != nullptr);
        auto* box = main.findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box->text().contains("PATHS.LST"), qPrintable(box->text()));
        QVERIFY(state.PlanetsDir.empty() && state.GameDir.empty());
        box->close();
    }

    void f1OpensTheHelpFileOfTheStartDirectory() {
        Program p;
        testing::WriteBytes(QDir(p.startDir.path()).filePath("SKYVELLUM.HLP"),
                            "<html><body><h1>Skyvellum help</h1><p>The economic simulator.</p></body></html>");
        QVERIFY(testing::ShowAndActivate(p.main));
        QTest::keyClick(p.main, Qt::Key_F1);
        auto* viewer = p.main->findChild<HelpViewer*>("HelpViewer");
        QVERIFY2(viewer != nullptr && viewer->isVisible(), "F1 must open the help viewer");
        QVERIFY(viewer->Browser()->toPlainText().contains("The economic simulator."));
        p.main->close();
        QVERIFY2(!viewer->isVisible(), "closing the main window closes the help too");
    }
};

SKYVELLUM_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
