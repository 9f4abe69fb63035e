// Modelling a planet of the game: the Open Planetary Database command with generated database files and
// PLANET.NM (through a dialog the test answers), the planet list's order, its picks and tie-breaks, the
// menus it disables while open, failed reads, and the real open-file dialog's settings.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "economic_window_test_support.h"
#include "shell/ui/native_text.h"
#include "tests/support/planet_files.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;
using namespace sky::testing_fixtures;

namespace {

// Plays the path from a planet database on disk to a planet modelled in the simulator, with real
// windows and generated files. A Game writes PLANET.NM, opens the simulator and gives it a file
// chooser that answers from a queue. Open triggers the menu command, which reads the file and
// shows the planet list; Pick chooses a row, and the tests then read the simulator's controls and
// title. SelectedPlanet, which the tests check in the shared state, is an index into the records
// in file order, neither a planet number nor a row, and -1 when no planet is chosen. Names appear
// padded to 20 characters in both windows.
QString Padded(const QString& name) {
    return name.leftJustified(20, ' ');
}

// Fills in middling values, so that a test sets only the fields it is about. The mine count
// doubles as a tag: records given different counts can be told apart in txtMines after a pick.
PlanetRecord Planet(int16_t number, int16_t mines = 0) {
    PlanetRecord r{};
    r.PlanetNumber = number;
    r.Owner = 0;
    r.Mines = mines;
    r.TemperatureCode = 50;
    r.NeutroniumDensity = r.DuraniumDensity = r.TritaniumDensity = r.MolybdenumDensity = 50;
    r.ColonistHappiness = r.NativeHappiness = 100;
    return r;
}

// A game directory with PLANET.NM and database files, and a simulator whose open-file dialog answers with
// the next of the files the test names (or with a cancellation).
struct Game {
    // The program has to be declared before dir, whose initialiser asks it for the start
    // directory; members are initialised in the order of their declaration.
    Program p;
    QString dir = p.startDir.filePath("game");
    QStringList answers;
    // The start directory handed to the chooser at each call, in the order of the calls.
    QStringList asked;
    EconomicSim* sim = nullptr;

    explicit Game(const std::vector<std::pair<int, std::string>>& names = {
                      {1, "Vega"}, {2, "alpha"}, {3, "Mira"}}) {
        // The names file and both directories are in place before the simulator opens, and the
        // chooser is replaced before a test can trigger the command, so no real dialog appears and
        // blocks the run.
        QDir().mkpath(dir);
        WriteFile(Path("PLANET.NM"), NamesBytes(names));
        p.state.PlanetsDir = ToNative(dir);
        p.state.GameDir = ToNative(dir);
        sim = p.OpenSimulator();
        // The chooser keeps a pointer to this Game, so a Game must not be moved or copied once
        // built; the tests hold it as a local variable.
        sim->SetDatabaseFileChooser([this](QWidget*, const QString& start) {
            asked << start;
            // An empty queue and an empty name both cancel, but only the name has an entry to
            // remove. Left in place, it would cancel the next dialog as well and hold back the
            // answers behind it.
            if (answers.isEmpty() || answers.front().isEmpty()) {
                if (!answers.isEmpty()) {
                    answers.removeFirst();
                }
                return DatabaseFileChoice{DatabaseFileChoice::Outcome::Cancelled, {}, {}};
            }
            return DatabaseFileChoice{
                DatabaseFileChoice::Outcome::Chosen, dir + "/" + answers.takeFirst(), {}};
        });
    }

    std::string Path(const QString& name) const { return ToNative(dir + "/" + name); }
    void Database(const QString& name, const PlanetTable& records) {
        WriteFile(Path(name), DatabaseBytes(records));
    }

    // File, Open Planetary Database, answered with `file` ("" cancels).
    void Open(const QString& file) {
        // The answer is queued first because the command asks the chooser while trigger() is still
        // running.
        answers << file;
        Control<QAction>(sim, "mnuOpen")->trigger();
    }

    // Null while the planet list is closed. Count, Listed, RowCentre and Pick use the result
    // directly, so they need an open list.
    QListView* ListBox() {
        return p.List() != nullptr ? Control<QListView>(p.List(), "lstPlanetList") : nullptr;
    }

    int Count() { return ListBox()->model()->rowCount(); }

    // Reads the model and not the screen, so rows that are scrolled out of sight are included.
    QStringList Listed() {
        QStringList names;
        for (int i = 0; i < Count(); ++i) {
            names << ListBox()->model()->index(i, 0).data().toString();
        }
        return names;
    }

    // Where the player clicks to choose the row.
    QPoint RowCentre(int row) { return ListBox()->visualRect(ListBox()->model()->index(row, 0)).center(); }

    // Picks as the player does: a click highlights the row, then Select confirms it. The row has
    // to be in sight, because RowCentre gives a point in the viewport's coordinates, and the
    // viewport is the widget that takes a list's mouse clicks.
    void Pick(int row) {
        QListView* list = ListBox();
        QVERIFY(ShowAndActivate(p.List()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(row));
        QTest::mouseClick(Control<QPushButton>(p.List(), "cmdSelect"), Qt::LeftButton);
    }

    // The entry in the menu bar is the menu's own action, so that is where its enabled state is
    // read.
    bool FileMenuEnabled() { return Control<QMenu>(sim, "mnuFile")->menuAction()->isEnabled(); }
    bool SelectPlanetEnabled() { return Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(); }
};

} // namespace

class PlanetListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingADatabaseListsItsPlanetsInOrder() {
        Game g;
        g.Database("PDATA1.DAT", {Planet(1), Planet(2), Planet(3)});
        g.Open("PDATA1.DAT");
        // The chooser is asked once, and the native path in GameDir reaches it as the Qt path it
        // was made from.
        QCOMPARE(g.asked, QStringList{g.dir});
        QVERIFY2(g.p.List() != nullptr, "a database read shows the planet list");
        QCOMPARE(g.p.List()->windowTitle(), QString("Select Planet to Model"));
        // The order ignores the case of plain letters: compared byte by byte, the M of Mira (0x4D)
        // would come before the a of alpha (0x61).
        QCOMPARE(g.Listed(), (QStringList{Padded("alpha"), Padded("Mira"), Padded("Vega")}));
        QVERIFY2(!g.ListBox()->selectionModel()->hasSelection(), "no planet is selected when the list opens");
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(-1));
        QCOMPARE(g.p.state.PlanetListOpen, kTrue);
        QVERIFY2(!g.FileMenuEnabled() && !g.SelectPlanetEnabled(),
                 "File and Select Planet wait for the list to close");
        QVERIFY2(!Control<QPushButton>(g.p.List(), "cmdSort")->isEnabled(), "Sort is always greyed");
        QVERIFY(!g.p.List()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!g.p.List()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        QVERIFY(ShowAndActivate(g.p.List()));
        QCOMPARE(FocusName(), QString("lstPlanetList"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("cmdSelect"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(FocusName() == "cmdCancel", "the greyed Sort button is skipped");
    }

    // The literal for the first name is split after its escape because a C++ hex escape takes
    // every hex digit that follows: the d and e of "den" would otherwise become part of the
    // number.
    void eightBitNamesShowAsTheGameWroteThem() {
        // PLANET.NM holds Windows-1252 bytes: 0xC9 is a capital E with an acute accent, 0x80 the euro sign.
        Game g({{1, "\xC9"
                    "den"},
                {2, "Vega"},
                {3, "\x80uro"}});
        g.Database("PDATA1.DAT", {Planet(1), Planet(2, 7), Planet(3, 9)});
        g.Open("PDATA1.DAT");
        // In the order of the bytes, as the list sorts them.
        QCOMPARE(g.Listed(), (QStringList{Padded("Vega"), Padded(QString::fromUtf8("\u20ACuro")),
                                          Padded(QString::fromUtf8("\u00C9den"))}));
        // Row 1 is planet 3, the third record of the file, so the index is 2 and the mine count 9.
        // A name changed on its way through the list would no longer match the bytes of PLANET.NM.
        g.Pick(1);
        QVERIFY2(g.p.state.SelectedPlanet == 2, "the pick finds the planet by the file's own bytes");
        QVERIFY2(Shown(g.sim, "txtMines") == "9", "the picked planet's figures are shown");
        QCOMPARE(g.sim->windowTitle(),
                 "Planetary Economic Simulator - " + Padded(QString::fromUtf8("\u20ACuro")));
        Control<QAction>(g.sim, "mnuSelectPlanet")->trigger();
        // Row 2 is planet 1, the first record, so this pick must give index 0.
        g.Pick(2);
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(0));
        QCOMPARE(g.sim->windowTitle(),
                 "Planetary Economic Simulator - " + Padded(QString::fromUtf8("\u00C9den")));
    }

    void pickingAPlanetModelsIt() {
        Game g;
        PlanetRecord lizard = Planet(2);
        lizard.ColonistClans = 1234;
        lizard.TemperatureCode = 30;
        lizard.Owner = 2;
        lizard.Mines = 12;
        lizard.NeutroniumOnSurface = 1200;
        lizard.NeutroniumInGround = 5000;
        lizard.NeutroniumDensity = 70;
        g.Database("PDATA1.DAT", {Planet(1), lizard, Planet(3)});
        // These two bars belong to the player and not to the planet. They are moved off their
        // opening values before the pick, so that a pick that reset them would show.
        Control<QScrollBar>(g.sim, "vsbClimateDeathRate")->setValue(5);
        Control<QScrollBar>(g.sim, "vsbShipsHissing")->setValue(3);
        g.Open("PDATA1.DAT");
        // Row 0 is alpha, planet 2, whose record is the second in the file; SelectedPlanet must
        // therefore be 1.
        g.Pick(0);
        QVERIFY2(g.p.List() == nullptr, "a pick closes the list");
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(1));
        // The record counts clans of a hundred: 1234 clans are 123,400 colonists. The temperature
        // below is 100 less the record's code, 100 - 30 = 70.
        QCOMPARE(Shown(g.sim, "txtColonistPopulation"), QString("123,400"));
        QCOMPARE(Shown(g.sim, "txtTemp"), QString("70"));
        QCOMPARE(Shown(g.sim, "cmbColonistRace"), QString("The Lizards"));
        QCOMPARE(Shown(g.sim, "lblRaceTaxModifier"), QString("1.0"));
        QCOMPARE(Shown(g.sim, "txtMines"), QString("12"));
        // The 17 KT mined are added to the 1200 KT on the surface, which makes 1217. The 5000 KT
        // still in the ground appear only in the next label.
        QVERIFY2(Shown(g.sim, "lblNeutroniumOutput") == " 17KT +  1200KT =  1217KT",
                 "12 Lizard mines at 70% bring up 17 KT of neutronium");
        QCOMPARE(Shown(g.sim, "lblFuelStats"), QString("( 1200KT/ 5000KT )"));
        QVERIFY2(Shown(g.sim, "lblClimateDeathRate") == " 5%", "the player's climate settings stay");
        QVERIFY2(Shown(g.sim, "lblShipsHissing") == "3", "the player's hiss settings stay");
        QCOMPARE(g.sim->windowTitle(), "Planetary Economic Simulator - " + Padded("alpha"));
        QVERIFY2(g.FileMenuEnabled() && g.SelectPlanetEnabled(), "closing the list gives the menus back");
        QCOMPARE(g.p.state.PlanetListOpen, kFalse);

        QTest::mouseClick(Control<QPushButton>(g.sim, "cmdResetDefaults"), Qt::LeftButton);
        QCOMPARE(g.sim->windowTitle(), QString("Planetary Economic Simulator - Simulated World"));
        // Zero fuel shows that the picked planet's stores are gone from the figures and not only
        // its name from the title.
        QCOMPARE(Shown(g.sim, "lblFuelStats"), QString("( 0KT/ 0KT )"));
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(-1));
        QVERIFY2(g.SelectPlanetEnabled(), "Reset Defaults keeps the database");
        Control<QAction>(g.sim, "mnuSelectPlanet")->trigger();
        QVERIFY2(g.p.List() != nullptr && g.Count() == 3, "Select Planet lists the database again");
    }

    void theOwnersRaceAndTheNativesGovernmentAreSettled_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("nativeRace");
        QTest::addColumn<int>("government");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<QString>("shownGovernment");
        QTest::newRow("the Solar Federation pays twice") << 1 << 0 << 0 << "2.0"
                                                         << "None";
        QTest::newRow("Reptillians under no government get Anarchy") << 0 << 3 << 0 << "1.0"
                                                                     << "Anarchy";
        // The reverse of the row above: a government without natives is dropped, where natives
        // without a government are given one.
        QTest::newRow("no natives have no government") << 0 << 0 << 5 << "1.0"
                                                       << "None";
        QTest::newRow("natives keep their own government") << 5 << 6 << 7 << "1.0"
                                                           << "Representative";
    }

    void theOwnersRaceAndTheNativesGovernmentAreSettled() {
        QFETCH(int, owner);
        QFETCH(int, nativeRace);
        QFETCH(int, government);
        QFETCH(QString, modifier);
        QFETCH(QString, shownGovernment);
        Game g;
        PlanetRecord r = Planet(1);
        r.Owner = static_cast<int16_t>(owner);
        r.NativeRace = static_cast<int16_t>(nativeRace);
        r.NativeGovernment = static_cast<int16_t>(government);
        g.Database("PDATA1.DAT", {r});
        g.Open("PDATA1.DAT");
        g.Pick(0);
        QCOMPARE(Shown(g.sim, "lblRaceTaxModifier"), modifier);
        QCOMPARE(Shown(g.sim, "cmbNativeGovernment"), shownGovernment);
        // The factor has to fit the government shown and not the one in the record, since the two
        // can differ: it is twice the entry's index, so index 7 gives 14.
        QCOMPARE(g.sim->State().GovernmentTaxFactor,
                 int16_t(2 * Control<QComboBox>(g.sim, "cmbNativeGovernment")->currentIndex()));
        // The population box takes typing only if the planet has natives.
        QCOMPARE(Control<QWidget>(g.sim, "txtNativePopulation")->isEnabled(), nativeRace != 0);
    }

    void twinNamesPickTheLowerPlanetNumber() {
        Game g({{30, "Twin"}, {12, "Twin"}, {7, "Twin"}});
        // Planet 7 has no record; of the records of planet 12 the first in the file counts.
        g.Database("PDATA1.DAT", {Planet(30, 300), Planet(12, 120), Planet(12, 121)});
        g.Open("PDATA1.DAT");
        // The list has a row for each record, not for each name: one for planet 30 and two for
        // planet 12. Planet 7 has a name but no record and adds none.
        QCOMPARE(g.Listed(), (QStringList{Padded("Twin"), Padded("Twin"), Padded("Twin")}));
        QListView* list = g.ListBox();
        QVERIFY(ShowAndActivate(g.p.List()));
        const QPoint at = g.RowCentre(2);
        // A double-click, as the system delivers it: the first click, then the second one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY2(g.p.List() == nullptr, "a double-click picks like Select");
        // The three rows bear the same name, so the row clicked cannot decide. Planet 7 comes
        // first by number but has no record; planet 12 is next, and its first record has index 1.
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(1));
        QVERIFY2(Shown(g.sim, "txtMines") == "120", "the lower planet number's first record is modelled");
    }

    void aLargeDatabaseIsListedWholeAndReachedByKeyAndScrollBar() {
        // 500 names in an order of their own, each carried by four records.
        std::vector<std::pair<int, std::string>> names;
        for (int n = 1; n <= 500; ++n) {
            // 263 and 500 share no factor, so the remainder takes each value from 0 to 499 once:
            // planet 1 becomes Orbit 1263 and planet 500 Orbit 1000. All the numbers have four
            // digits, so the order of the texts is also the order of the numbers.
            names.emplace_back(n, "Orbit " + std::to_string(1000 + (n * 263) % 500));
        }
        Game g(names);
        PlanetTable records;
        for (int i = 0; i < 2000; ++i) {
            // 7 shares no factor with 500 either, so each run of 500 records names every planet
            // once, and 2000 records name each one four times.
            records.push_back(Planet(static_cast<int16_t>(1 + (i * 7) % 500), static_cast<int16_t>(i % 450)));
        }
        g.Database("PDATA1.DAT", records);
        g.Open("PDATA1.DAT");
        QCOMPARE(g.Count(), 2000);
        const QStringList listed = g.Listed();
        QCOMPARE(listed.front(), Padded("Orbit 1000"));
        QCOMPARE(listed.back(), Padded("Orbit 1499"));
        QVERIFY2(std::is_sorted(listed.begin(), listed.end()), "the rows are in order all the way down");

        QListView* list = g.ListBox();
        QVERIFY(ShowAndActivate(g.p.List()));
        QScrollBar* bar = list->verticalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // A point just inside the viewport finds the row at its top. When a list scrolls by whole
        // rows, the value of its bar is the number of that row.
        const int top = list->indexAt(QPoint(2, 2)).row();
        QVERIFY2(top == bar->value() && top > 1,
                 qPrintable(QString("the bar scrolls row by row: row %1 at the top "
                                    "at %2")
                                .arg(top)
                                .arg(bar->value())));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), 1999);
        QVERIFY2(bar->value() == bar->maximum(), "End scrolls to the last row");
        const QRect last = list->visualRect(list->currentIndex());
        QVERIFY2(last.top() >= 0 && last.bottom() <= list->viewport()->rect().bottom(),
                 "the last row is in sight");
        // Page Up from the last row goes to the top row in sight, and the list still answers afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        const int pageTop = list->indexAt(QPoint(2, 2)).row();
        QVERIFY2(list->currentIndex().row() == pageTop && pageTop < 1999,
                 qPrintable(QString("Page Up highlights the top row in sight: row %1, top %2")
                                .arg(list->currentIndex().row())
                                .arg(pageTop)));
        // The highlight stands on the top row in sight, so one more step up has to scroll the list
        // and not merely move the highlight.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), pageTop - 1);

        // Rows lie back to back at the height of the list's font, in a larger font as well.
        for (const int points : {0, 3 * QFontInfo(list->font()).pointSize()}) {
            if (points > 0) {
                QFont larger = list->font();
                larger.setPointSize(points);
                list->setFont(larger);
                // Lets the change of font reach the list's layout before the rows are measured
                // again.
                QCoreApplication::processEvents();
            }
            const QRect first = list->visualRect(list->model()->index(top, 0));
            const QRect next = list->visualRect(list->model()->index(top + 1, 0));
            QVERIFY2(first.height() >= QFontMetrics(list->font()).height(), "a row is as high as its text");
            // QRect::bottom() is the last pixel inside the rectangle, top + height - 1, so a row
            // that follows without a gap starts one pixel below it.
            QVERIFY2(next.top() == first.bottom() + 1 && next.height() == first.height(),
                     qPrintable(
                         QString("rows follow each other without gap or overlap at %1 points").arg(points)));
        }

        // The highlight was left near the last page, so End puts it back on the last row before
        // Select is clicked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::mouseClick(Control<QPushButton>(g.p.List(), "cmdSelect"), Qt::LeftButton);
        // Orbit 1499 is planet 173 (173 x 263 = 499 mod 500), whose first record is record 96 (96 x 7 = 172
        // mod 500), with 96 mines.
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(96));
        QCOMPARE(g.sim->windowTitle(), "Planetary Economic Simulator - " + Padded("Orbit 1499"));
        QCOMPARE(Shown(g.sim, "txtMines"), QString("96"));
    }

    void selectWithNothingHighlightedOrCancelChangesNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Select") << "cmdSelect";
        QTest::newRow("Cancel") << "cmdCancel";
    }

    void selectWithNothingHighlightedOrCancelChangesNothing() {
        QFETCH(QString, button);
        Game g;
        // The record has 44 mines, so a pick made by mistake would show in txtMines, which has to
        // stay at 0.
        g.Database("PDATA1.DAT", {Planet(1, 44)});
        g.Open("PDATA1.DAT");
        QVERIFY(ShowAndActivate(g.p.List()));
        // The byte array made by toLatin1() lives until the end of this statement, which covers
        // the lookup by name inside Control.
        QTest::mouseClick(Control<QPushButton>(g.p.List(), button.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(g.p.List() == nullptr);
        QCOMPARE(g.sim->windowTitle(), QString("Planetary Economic Simulator - Simulated World"));
        QCOMPARE(Shown(g.sim, "txtMines"), QString("0"));
        QCOMPARE(g.p.state.SelectedPlanet, int16_t(-1));
        QVERIFY(g.FileMenuEnabled() && g.SelectPlanetEnabled());
    }

    void cancellingTheDialogKeepsTheDatabaseRead() {
        Game g;
        g.Database("PDATA1.DAT", {Planet(1), Planet(2)});
        g.Open("PDATA1.DAT");
        // The list has to be closed first, because the File menu is disabled while it is open.
        g.p.List()->close();
        g.Open("");
        QVERIFY2(g.p.List() == nullptr, "a cancelled dialog shows no list");
        QVERIFY2(g.sim->findChild<QMessageBox*>("msgProblem") == nullptr, "a cancelled dialog is no failure");
        QVERIFY2(g.SelectPlanetEnabled(), "Select Planet stays enabled after a cancelled dialog");
        Control<QAction>(g.sim, "mnuSelectPlanet")->trigger();
        // Mira is named in PLANET.NM but has no record in this database, so it is not offered.
        QCOMPARE(g.Listed(), (QStringList{Padded("alpha"), Padded("Vega")}));
    }

    void aSecondDatabaseReplacesTheFirstForTheList() {
        Game g;
        g.Database("PDATA1.DAT", {Planet(1, 11), Planet(2, 22), Planet(3, 33)});
        // The second file has no Vega and gives Mira 333 mines instead of 33, so the figures and
        // the rows tell which database they come from.
        g.Database("PDATA2.DAT", {Planet(3, 333)});
        g.Open("PDATA1.DAT");
        g.Pick(2); // Vega
        QCOMPARE(Shown(g.sim, "txtMines"), QString("11"));
        g.Open("PDATA2.DAT");
        QCOMPARE(g.Listed(), QStringList{Padded("Mira")});
        // Cancelling the new list leaves the simulator as it was, although the records its planet
        // came from have been replaced.
        QTest::mouseClick(Control<QPushButton>(g.p.List(), "cmdCancel"), Qt::LeftButton);
        QVERIFY2(Shown(g.sim, "txtMines") == "11", "the planet of the first database is still modelled");
        QCOMPARE(g.sim->windowTitle(), "Planetary Economic Simulator - " + Padded("Vega"));
        Control<QAction>(g.sim, "mnuSelectPlanet")->trigger();
        QCOMPARE(g.Listed(), QStringList{Padded("Mira")});
    }

    void aFailedReadIsReportedAndTheEarlierDatabaseStays_data() {
        QTest::addColumn<QString>("file");
        // The name the report has to contain. In the last row it is PLANET.NM and not the database
        // chosen, because that is the file the player has to supply.
        QTest::addColumn<QString>("named");
        QTest::newRow("a missing file") << "PDATA9.DAT"
                                        << "PDATA9.DAT";
        QTest::newRow("a file shorter than its count") << "PDATA_SHORT.DAT"
                                                       << "PDATA_SHORT.DAT";
        QTest::newRow("no PLANET.NM in the planets directory") << "PDATA_NONAMES.DAT"
                                                               << "PLANET.NM";
    }

    void aFailedReadIsReportedAndTheEarlierDatabaseStays() {
        QFETCH(QString, file);
        QFETCH(QString, named);
        Game g;
        g.Database("PDATA1.DAT", {Planet(1), Planet(2)});
        // The count at the head of the file says three records, but only one follows.
        Bytes shortFile = DatabaseBytes(3, {Planet(1)});
        WriteFile(g.Path("PDATA_SHORT.DAT"), shortFile);
        g.Database("PDATA_NONAMES.DAT", {Planet(3)});
        g.Open("PDATA1.DAT");
        g.p.List()->close();
        if (file == "PDATA_NONAMES.DAT") {
            // PLANET.NM was written to the game directory below this one, so the planets directory
            // now has none. The database chosen is itself complete.
            g.p.state.PlanetsDir = ToNative(g.p.startDir.path());
        }
        g.Open(file);
        QVERIFY2(g.p.List() == nullptr, "a failed read shows no list");
        auto* box = g.sim->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a failed read is reported");
        QVERIFY2(box->text().contains(named), qPrintable("the report names " + named + ": " + box->text()));
        box->close();
        // The flag is false after the failed read although the earlier records are kept and can
        // still be listed. It must not be taken to mean that there are no planets to choose from.
        QCOMPARE(g.p.state.DatabaseLoaded, kFalse);
        QVERIFY2(g.SelectPlanetEnabled(), "the database read before is still offered");
        Control<QAction>(g.sim, "mnuSelectPlanet")->trigger();
        // The names of the earlier read have to be kept along with its records, also when the
        // planets directory has changed since.
        QCOMPARE(g.Listed(), (QStringList{Padded("alpha"), Padded("Vega")}));
    }

    void planetNamesAreFoundWhateverTheirLetterCase() {
        Game g;
        // On a file system that tells letter case apart, only the lower-case name exists after
        // this, so a lookup of the exact name would fail.
        QFile::rename(g.dir + "/PLANET.NM", g.dir + "/planet.nm");
        g.Database("pdata1.dat", {Planet(3)});
        g.Open("pdata1.dat");
        QVERIFY2(g.p.List() != nullptr, "planet.nm serves as PLANET.NM");
        QCOMPARE(g.Listed(), QStringList{Padded("Mira")});
    }

    void recordsWithoutAPlanetOfTheGameAreNotListed() {
        Game g;
        // 0 and 501 lie just outside the planet numbers, which run from 1 to 500; both records
        // have to be passed over without stopping the read.
        g.Database("PDATA1.DAT", {Planet(0), Planet(1), Planet(501)});
        g.Open("PDATA1.DAT");
        QCOMPARE(g.Listed(), QStringList{Padded("Vega")});
    }

    void theListClosesWithTheSimulator() {
        Game g;
        g.Database("PDATA1.DAT", {Planet(1)});
        g.Open("PDATA1.DAT");
        QVERIFY(g.p.List() != nullptr);
        QTest::mouseClick(Control<QPushButton>(g.sim, "cmdExitSimulator"), Qt::LeftButton);
        QVERIFY2(g.p.List() == nullptr && g.p.state.PlanetListOpen == kFalse,
                 "the list closes with the simulator");
        // A closing list gives the simulator its menus back. When the simulator is itself closing,
        // that step must not open it again.
        QVERIFY2(g.p.Simulator() == nullptr, "closing the list does not bring the simulator back");
        // The simulator has been closed, so the pointer is cleared and nothing later can use it by
        // mistake.
        g.sim = nullptr;
    }

    void theMainWindowsSweepClosesSimulatorAndList() {
        Game g;
        g.Database("PDATA1.DAT", {Planet(1)});
        g.Open("PDATA1.DAT");
        g.p.main->close();
        // The flags in the shared state and the registry's entries have to agree that both windows
        // are gone.
        QCOMPARE(g.p.state.EconomicSimOpen, kFalse);
        QCOMPARE(g.p.state.PlanetListOpen, kFalse);
        QVERIFY(g.p.Simulator() == nullptr);
        QVERIFY(g.p.List() == nullptr);
    }

    void theOpenFileDialogStartsInTheGameDirectoryAndOffersDatabases() {
        // A plain Program and not a Game, because a Game replaces the dialog that is under test
        // here.
        Program p;
        QDir().mkpath(p.startDir.filePath("game"));
        // Opening a file for writing creates it empty, and the temporary QFile closes it at the
        // end of the statement. The two databases differ in letter case on purpose of the filter;
        // notes.txt must be left out.
        QFile(p.startDir.filePath("game/pdata1.dat")).open(QIODevice::WriteOnly);
        QFile(p.startDir.filePath("game/PDATA2.DAT")).open(QIODevice::WriteOnly);
        QFile(p.startDir.filePath("game/notes.txt")).open(QIODevice::WriteOnly);
        QString title, filter, directory;
        QStringList offered;
        bool seen = false;
        // The dialog blocks its caller until it is closed, so the inspection is queued beforehand
        // and runs inside the dialog's own event loop. If no file dialog is up at that moment,
        // seen stays false and the check after the call fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen = true;
            title = dialog->windowTitle();
            filter = dialog->nameFilters().join(";");
            directory = dialog->directory().absolutePath();
            // "listView" is the name Qt's own file dialog gives its list, so this relies on that
            // dialog and not on one drawn by the system.
            auto* view = dialog->findChild<QListView*>("listView");
            // The dialog's file system model reads directories in the background, so the rows may
            // arrive only after the dialog is up.
            QTRY_VERIFY_WITH_TIMEOUT(view != nullptr && view->model()->rowCount(view->rootIndex()) > 0, 5000);
            // The model holds the file system as a tree, so the rows are counted and read below
            // the view's root, the directory on show.
            for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i) {
                offered << view->model()->index(i, 0, view->rootIndex()).data().toString();
            }
            // Ends the modal loop, so that the call below returns with the outcome Cancelled.
            dialog->reject();
        });
        const DatabaseFileChoice choice = ChooseDatabaseFileWithDialog(nullptr, p.startDir.filePath("game"));
        QVERIFY2(seen, "the open-file dialog is shown modal");
        QCOMPARE(title, QString("Open Planetary Database"));
        QCOMPARE(filter, QString("Planetary Databases (*Pdata*.*)"));
        QCOMPARE(directory, QDir(p.startDir.filePath("game")).absolutePath());
        // The model's own order is not under test. A plain sort puts capitals before small
        // letters, so PDATA2.DAT comes ahead of pdata1.dat.
        offered.sort();
        QVERIFY2(offered == (QStringList{"PDATA2.DAT", "pdata1.dat"}),
                 qPrintable("the dialog offers the databases in any letter case: " + offered.join(",")));
        QVERIFY2(choice.Result == DatabaseFileChoice::Outcome::Cancelled,
                 "cancelling is told apart from a failure");
    }
};

SKYVELLUM_UI_TEST_MAIN(PlanetListWindowTest)
#include "planet_list_window_test.moc"
