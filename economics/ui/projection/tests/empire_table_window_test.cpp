// The empire table as the player meets it, from the main window's Economics menu over a generated
// database: its rows are the engine's for each planet of the owner chosen, the turns box takes typed
// turns, a click on a heading sorts by the column's numbers, a double-click models the planet in the
// simulator, and Save as CSV writes exactly what the table shows, replacing a file only whole. The tests
// that show numbers run in English and in German.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>

#include "economics/core/economic_model.h"
#include "economics/core/planet_selection.h"
#include "economics/core/tax_advisor.h"
#include "economics/ui/projection/empire_table_model.h"
#include "projection_test_program.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "tests/support/planet_files.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;
using namespace sky::testing_fixtures;

namespace {

// Drives the empire table through its real window and compares what it shows with figures worked
// out separately. Generated makes the records, Empire writes them to disk and opens the table over
// them, and EngineRow projects a single record directly for comparison. Each test builds its own
// Empire, so no test depends on what another left behind. Tests that send keys or clicks first
// bring the window to the front, since keys go to the widget that has the focus. Rows are
// addressed in the order shown, which a sort changes, so RecordShownAt leads back from a row to
// its record.
constexpr int16_t kLizards = 2;
// With every third record going to owner 3, the 36 records split into 24 for the Lizards and 12
// for the other owner; tests below state these counts as plain numbers.
constexpr int kRecords = 36;

// Planets of two owners whose figures vary from record to record: colonists from 500 to 3,000,000,
// natives of several races or none, minerals that run out within a few turns, temperatures across the
// climates. The colonist counts are chosen so that their texts sort otherwise than their numbers.
PlanetRecord Generated(int i) {
    // Record 4 gets 30000 + 4 clans, which is 3,000,400 colonists at 100 to a clan. Adding the
    // index keeps records that share a base count distinct.
    static constexpr int32_t kClans[] = {9, 100, 25, 1234, 30000, 5};
    PlanetRecord r{};
    r.Owner = static_cast<int16_t>(i % 3 == 2 ? 3 : kLizards);
    // Planet numbers start at 1 and follow the index without gaps, so planet n is records[n - 1].
    // RecordShownAt relies on this.
    r.PlanetNumber = static_cast<int16_t>(i + 1);
    r.ColonistClans = kClans[i % 6] + i;
    r.TemperatureCode = static_cast<int16_t>((i * 17) % 101);
    r.Mines = static_cast<int16_t>((i * 37) % 300);
    r.Factories = static_cast<int16_t>((i * 11) % 200);
    r.Supplies = i * 50;
    r.NeutroniumDensity = static_cast<int16_t>((i * 7) % 100);
    r.DuraniumDensity = static_cast<int16_t>((i * 13) % 100);
    r.TritaniumDensity = static_cast<int16_t>((i * 29) % 100);
    r.MolybdenumDensity = static_cast<int16_t>((i * 31) % 100);
    r.NeutroniumInGround = (i * 13) % 500;
    r.DuraniumInGround = (i * 97) % 900;
    // Kept small, from 40 to 75, while the molybdenum below is the same for all records.
    r.TritaniumInGround = 40 + i;
    r.MolybdenumInGround = 1000;
    r.ColonistTax = static_cast<int16_t>(i % 20);
    r.ColonistHappiness = static_cast<int16_t>(100 - (i % 5) * 12);
    // Records whose index divides by 4 have neither race nor clans. Records 10 and 30 also get
    // race 0, through i % 10, though they hold 10000 native clans, so a test for natives has to
    // ask for the race and not for the clans.
    r.NativeRace = static_cast<int16_t>(i % 4 == 0 ? 0 : i % 10);
    r.NativeGovernment = static_cast<int16_t>(i % 10);
    r.NativeClans = (i % 4) * 5000;
    r.NativeTax = static_cast<int16_t>(i % 15);
    r.NativeHappiness = static_cast<int16_t>(90 - i % 7);
    return r;
}

// A game directory holding the generated database and PLANET.NM, read into the program as the simulator
// reads it, and the empire table opened from the main window's menu.
struct Empire {
    LookAheadProgram p;
    // Initialised from p, so p must stay declared before it.
    QString dir = p.startDir.filePath("game");
    PlanetTable records;
    EmpireTable* table = nullptr;

    // With loaded false the files are still written but not read, which leaves a test free to open
    // the database through the table or to change a file first.
    explicit Empire(bool loaded = true) {
        QDir().mkpath(dir);
        for (int i = 0; i < kRecords; ++i) {
            records.push_back(Generated(i));
        }
        // The names are raw game bytes, with 0xE9 as one byte. The letter after the escape is not
        // a hexadecimal digit, so the escape ends where it should.
        WriteFile(ToNative(dir + "/PLANET.NM"),
                  NamesBytes({{1, "Vega"}, {2, "alpha"}, {3, "Mira"}, {4, "R\xE9gulus"}}));
        WriteFile(ToNative(dir + "/Pdata3.dat"), DatabaseBytes(records));
        p.state.PlanetsDir = ToNative(dir);
        p.state.GameDir = ToNative(dir);
        if (loaded) {
            const Status read = ReadPlanetDatabase(p.state, ToNative(dir + "/Pdata3.dat"));
            if (!read) {
                // A QVERIFY here would leave only the constructor and let the test run on without
                // data; qFatal ends the program.
                qFatal("the generated database could not be read: %s", read.Message.c_str());
            }
        }
        // The race is set before the table opens, and the tests then expect the owner box to stand
        // at The Lizards.
        p.PlayRace(kLizards);
        table = p.OpenFromMenu<EmpireTable>("mnuEmpireTable", &SharedState::EmpireTableOpen);
    }

    EmpireTableModel* Model() { return table->Model(); }
    QTableView* View() { return Control<QTableView>(table, "tblEmpire"); }
    QString Cell(int row, EmpireColumn c) { return Model()->Text(row, static_cast<int>(c)); }

    const PlanetRecord& RecordShownAt(int row) {
        // The planet number is read from the cell itself, so this holds after any sort. The
        // reference points into records and stays good as long as that table is not changed.
        const int number = Cell(row, EmpireColumn::PlanetNumber).toInt();
        return records[static_cast<size_t>(number - 1)];
    }

    void ClickHeading(EmpireColumn c) {
        QHeaderView* header = View()->horizontalHeader();
        const int section = static_cast<int>(c);
        // A column outside the visible part has a position outside the viewport, where a click
        // would miss it, so it is scrolled into view first. This goes through a cell of row 0, so
        // the table needs at least one row.
        View()->scrollTo(Model()->index(0, section));
        // The middle of the heading is clicked because a press near its edge could start a resize
        // instead of a sort.
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void TypeTurns(const QString& turns) {
        auto* box = Control<QSpinBox>(table, "spnTurnsAhead");
        box->setFocus(Qt::TabFocusReason);
        // The old number is selected so that the typed digits replace it; otherwise 7 typed beside
        // a 1 could become 17 or 71.
        box->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), turns);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

// The engine's own answer for a record, as the simulator would show it after choosing the planet.
struct EngineRow {
    EconomicState Start;
    EconomicState Last;
    std::array<int32_t, kMineralCount> Left{};
    TaxAdvice Advice;

    EngineRow(const PlanetRecord& rec, const PlanetNameTable& names, int turns) {
        InitializeValues(Start, rec.Owner);
        ChoosePlanet(Start, rec, names);
        // Each call overwrites Last and Left, so after the projection they hold the figures of the
        // final call, those the table should show for that number of turns.
        ProjectPlanet(Start, turns, [this](const PlanetProjection& p) {
            Last = p.Row();
            for (Mineral m : kMinerals) {
                Left[static_cast<int>(m)] = p.LeftInGround(m);
            }
        });
        // The advice is asked of the starting state, not of the last projected turn.
        Advice = AdviseTax(Start);
    }
};

// The fields of one CSV line, quotes undone.
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    // A comma ends a field only outside quotes, and two quotes inside a quoted field stand for
    // one. The line "a ""b""",2 gives the fields a "b" and 2: each doubled quote adds one and
    // skips its partner, the single quote closes the field, and the comma then ends it. A line
    // break inside quotes is not handled, since callers split the text into lines first.
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here. An empty line therefore gives one
    // empty field, and a trailing comma gives an empty last field.
    fields << field;
    return fields;
}

// Each row runs the test once more; the name in quotes is what the test log shows.
void AddLocales() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QString("en");
    QTest::newRow("German") << QString("de");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name.
class EmpireTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAreTheEnginesForEachPlanetOfTheOwner_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typedTurns");
        QTest::addColumn<int>("turns");
        // An empty typedTurns leaves the turns box untouched, so these rows check its starting
        // value of 1.
        QTest::newRow("English, next turn") << QString("en") << QString() << 1;
        QTest::newRow("German, next turn") << QString("de") << QString() << 1;
        QTest::newRow("English, seven turns typed") << QString("en") << QString("7") << 7;
        QTest::newRow("German, twelve turns typed") << QString("de") << QString("12") << 12;
    }
    void rowsAreTheEnginesForEachPlanetOfTheOwner() {
        QFETCH(QString, locale);
        QFETCH(QString, typedTurns);
        QFETCH(int, turns);
        // Set before the window and the expected texts are made, because both depend on the locale
        // in force.
        TestLocale use(locale);
        Empire e;
        QVERIFY(e.table != nullptr);
        QVERIFY(ShowAndActivate(e.table));
        QCOMPARE(Shown(e.table, "cmbOwner"), QString("The Lizards"));
        if (!typedTurns.isEmpty()) {
            e.TypeTurns(typedTurns);
            QVERIFY2(FocusName() != "spnTurnsAhead", "Enter moves on from the turns box");
        }
        QCOMPARE(Control<QSpinBox>(e.table, "spnTurnsAhead")->value(), turns);
        const int lizards = static_cast<int>(std::count_if(
            e.records.begin(), e.records.end(), [](const PlanetRecord& r) { return r.Owner == kLizards; }));
        // The Lizards hold planets 1, 2, 4, 5 and so on, as planet 3 belongs to the other owner.
        // In planet order, row 2 is therefore planet 4, the one with the accented name.
        QCOMPARE(e.Model()->rowCount(), lizards);
        // The game's names are Windows-1252: planet 4's 0xE9 is an "e" with an acute accent.
        QCOMPARE(e.Cell(2, EmpireColumn::PlanetNumber), QString("4"));
        QCOMPARE(e.Cell(2, EmpireColumn::Name), QString::fromUtf8("R\xC3\xA9gulus"));
        const NumberFormat format = LocaleNumberFormat();
        const auto grouped = [&format](int64_t v) { return FromNative(FormatGrouped(v, format)); };
        for (int row = 0; row < e.Model()->rowCount(); ++row) {
            const PlanetRecord& rec = e.RecordShownAt(row);
            QCOMPARE(int(rec.Owner), int(kLizards));
            // Worked out afresh from the raw record and the same number of turns, without reading
            // the table's model, so an error in the table cannot hide in the expected value.
            const EngineRow engine(rec, e.p.state.PlanetNames, turns);
            // A cell is expected empty, not 0, where there is nothing to tell: native happiness
            // without a native race, and an advised tax when the advice holds no rate.
            const std::pair<EmpireColumn, QString> cells[] = {
                {EmpireColumn::Name, FromGameText(engine.Start.PlanetName).trimmed()},
                {EmpireColumn::Owner, "The Lizards"},
                {EmpireColumn::Temperature, QString::number(engine.Last.Temperature)},
                {EmpireColumn::Colonists, grouped(engine.Last.ColonistPopulation)},
                {EmpireColumn::MaxColonists, grouped(engine.Last.MaxColonists)},
                {EmpireColumn::TotalIncome, grouped(engine.Last.TotalIncome)},
                {EmpireColumn::ColonistHappiness, QString::number(engine.Last.NewColonistHappiness)},
                {EmpireColumn::ColonistAttitude, FromNative(engine.Last.ColonistNewAttitude)},
                {EmpireColumn::ColonistGrowthClans, grouped(engine.Last.ColonistGrowthClans)},
                {EmpireColumn::Supplies, grouped(engine.Last.NewSupplies)},
                {EmpireColumn::DuraniumMined, grouped(engine.Last.DuraniumMined)},
                {EmpireColumn::DuraniumInGround, grouped(engine.Left[static_cast<int>(Mineral::Duranium)])},
                {EmpireColumn::TritaniumInGround, grouped(engine.Left[static_cast<int>(Mineral::Tritanium)])},
                {EmpireColumn::AdvisedColonistTax,
                 engine.Advice.ColonistTax ? QString::number(*engine.Advice.ColonistTax) : QString()},
                {EmpireColumn::AdvisedTotalIncome, grouped(engine.Advice.TotalIncome)},
                {EmpireColumn::NativeHappiness,
                 rec.NativeRace != 0 ? QString::number(engine.Last.NewNativeHappiness) : QString()},
                {EmpireColumn::AdvisedNativeTax,
                 engine.Advice.NativeTax ? QString::number(*engine.Advice.NativeTax) : QString()},
            };
            for (const auto& [column, expected] : cells) {
                // The message names planet and column, which a plain comparison inside this double
                // loop would not.
                QVERIFY2(e.Cell(row, column) == expected,
                         qPrintable(QString("planet %1, %2: the table shows \"%3\", the engine \"%4\"")
                                        .arg(rec.PlanetNumber)
                                        .arg(EmpireColumnTitle(column))
                                        .arg(e.Cell(row, column), expected)));
            }
        }
    }

    void headingsSortByTheColumnsNumbers_data() { AddLocales(); }
    void headingsSortByTheColumnsNumbers() {
        QFETCH(QString, locale);
        TestLocale use(locale);
        Empire e;
        QVERIFY(ShowAndActivate(e.table));
        // Reads the shown text back as a number under the current locale, so that grouping marks
        // are understood: 3.000.400 in German is the same count as 3,000,400 in English.
        const auto colonists = [&e](int row) {
            bool ok = false;
            const qlonglong v = QLocale().toLongLong(e.Cell(row, EmpireColumn::Colonists), &ok);
            if (!ok) {
                // QVERIFY cannot be used in a lambda that returns a value, so a text that is no
                // number ends the program.
                qFatal("a colonist count that does not read back as a number");
            }
            return v;
        };
        e.ClickHeading(EmpireColumn::Colonists);
        QStringList texts;
        for (int row = 0; row < e.Model()->rowCount(); ++row) {
            texts << e.Cell(row, EmpireColumn::Colonists);
            if (row > 0) {
                QVERIFY2(colonists(row - 1) <= colonists(row),
                         "one click sorts the colonists upward by number");
            }
        }
        // Guards the test itself. As text 10,000 comes before 900, so an upward order by number
        // must differ from the sorted texts; were they equal, the check above could not tell the
        // two kinds of sort apart.
        QStringList asText = texts;
        asText.sort();
        QVERIFY2(asText != texts,
                 "the generated counts sort otherwise as text, so the order shows a numeric sort");
        e.ClickHeading(EmpireColumn::Colonists);
        for (int row = 1; row < e.Model()->rowCount(); ++row) {
            QVERIFY2(colonists(row - 1) >= colonists(row), "a second click sorts downward");
        }
        // Names sort without regard to letter case: "alpha" before "Mira" before "Planet ..." and "Vega".
        e.ClickHeading(EmpireColumn::Name);
        for (int row = 1; row < e.Model()->rowCount(); ++row) {
            QVERIFY2(e.Cell(row - 1, EmpireColumn::Name)
                             .compare(e.Cell(row, EmpireColumn::Name), Qt::CaseInsensitive) <= 0,
                     "names sort alphabetically");
        }
    }

    void doubleClickModelsThePlanetInTheSimulator() {
        Empire e;
        QVERIFY(ShowAndActivate(e.table));
        e.ClickHeading(EmpireColumn::Colonists);
        e.ClickHeading(EmpireColumn::Colonists); // the most colonists first, so row 0 is not record 0
        const PlanetRecord& rec = e.RecordShownAt(0);
        QVERIFY2(rec.PlanetNumber != 1, "the sort has moved the first record away from the top");
        QTableView* view = e.View();
        // The cell is taken after the sorts, since row 0 now stands for another planet.
        const QRect cell = view->visualRect(e.Model()->index(0, static_cast<int>(EmpireColumn::Name)));
        // An item view acts on a double-click only when the same cell was pressed just before, so
        // a plain click goes first.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EconomicSim* sim = e.p.Simulator();
        QVERIFY2(sim != nullptr, "a double-click opens the simulator");
        // SelectedPlanet is a position in the records and counts from 0, while PlanetNames below
        // is indexed by the planet number itself. Planet 5 is position 4 in the one and entry 5 in
        // the other.
        QCOMPARE(int(e.p.state.SelectedPlanet), rec.PlanetNumber - 1);
        QCOMPARE(sim->windowTitle(),
                 "Planetary Economic Simulator - " +
                     FromNative(e.p.state.PlanetNames[static_cast<size_t>(rec.PlanetNumber)]));
        // The simulator starts from the record as read, so the population is the clans times 100,
        // without the growth that the table's projected count includes.
        QCOMPARE(Shown(sim, "txtColonistPopulation"),
                 FromNative(FormatGrouped(int64_t{rec.ColonistClans} * 100, LocaleNumberFormat())));
        QCOMPARE(Shown(sim, "cmbColonistRace"), QString("The Lizards"));
        // Enter on another row models that one, in the simulator already open.
        QVERIFY(ShowAndActivate(e.table));
        view->setFocus();
        // Return acts on the current row, so the row is made current before the key is sent.
        view->setCurrentIndex(e.Model()->index(1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(int(e.p.state.SelectedPlanet), e.RecordShownAt(1).PlanetNumber - 1);
        QVERIFY2(e.p.Simulator() == sim, "the open simulator models the planet");
    }

    void savesWhatTheTableShows_data() { AddLocales(); }
    void savesWhatTheTableShows() {
        QFETCH(QString, locale);
        TestLocale use(locale);
        Empire e;
        QVERIFY(ShowAndActivate(e.table));
        // Sorting by income moves the rows out of planet order, so a file written in the order of
        // the records would fail the comparison below.
        e.ClickHeading(EmpireColumn::TotalIncome);
        const QString path = e.p.startDir.filePath("lizards.csv");
        // The path already holds a file, so the line comparisons below also show that nothing of
        // the old text is left.
        WriteBytes(path, "an older file\n");
        QStringList offered;
        // Stands in for the save dialog: it notes the suggested name and answers with the path at
        // once, so no window waits for a user.
        e.table->SetSaveFileChooser([&](QWidget*, const QString& suggested) {
            offered << suggested;
            return path;
        });
        Control<QAction>(e.table, "mnuSaveCsv")->trigger();
        QVERIFY2(offered.size() == 1 && offered.front().endsWith(".csv"), "the dialog offers a CSV name");
        const QStringList lines = QString::fromUtf8(ReadBytes(path)).split('\n');
        QCOMPARE(lines.size(), e.Model()->rowCount() + 2); // headings, rows, and the end of the last line
        QVERIFY(lines.back().isEmpty());
        QStringList headings;
        for (int c = 0; c < kEmpireColumnCount; ++c) {
            headings << e.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        // The headings go through the same parser as the rows, so a heading with a comma in it
        // would have to be quoted as well.
        QCOMPARE(CsvFields(lines[0]), headings);
        for (int row = 0; row < e.Model()->rowCount(); ++row) {
            QStringList shown;
            for (int c = 0; c < kEmpireColumnCount; ++c) {
                // Read through the view's own model, so the comparison is with the texts on
                // display, in their present order.
                shown << e.View()->model()->index(row, c).data().toString();
            }
            QVERIFY2(CsvFields(lines[row + 1]) == shown,
                     qPrintable(QString("line %1 is row %1 as shown: %2").arg(row + 1).arg(lines[row + 1])));
        }
        // English groups digits with commas, which would split the field if it were not quoted.
        // German groups them with periods, so there is nothing to quote for that reason. Planet 5
        // starts with 3,000,400 colonists, the one Lizard count that begins with 3,000.
        if (locale == "en") {
            QVERIFY2(lines.join('\n').contains("\"3,000,"), "grouped numbers with commas are quoted");
        }
        QVERIFY2(ReadBytes(path).contains("R\xC3\xA9gulus"), "the file holds the names in UTF-8");
    }

    void aSaveThatFailsSaysWhyAndLeavesNoFile() {
        Empire e;
        // The directory is not created, so the file cannot be opened for writing.
        const QString path = e.p.startDir.filePath("no such directory/lizards.csv");
        e.table->SetSaveFileChooser([&](QWidget*, const QString&) { return path; });
        Control<QAction>(e.table, "mnuSaveCsv")->trigger();
        // The trigger has already returned, so the message box does not hold up the program; it is
        // found as a child of the table by its name.
        auto* box = e.table->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a failed save is told");
        QVERIFY2(box->text().contains(path), qPrintable(box->text()));
        QVERIFY(!QFile::exists(path));
        box->close();
        // A cancelled dialog writes nothing and says nothing.
        e.table->SetSaveFileChooser([](QWidget*, const QString&) { return QString(); });
        // Closing alone may leave the object in place, and the search below would then find the
        // old box and take it for a new one.
        delete box;
        Control<QAction>(e.table, "mnuSaveCsv")->trigger();
        QVERIFY(e.table->findChild<QMessageBox*>("msgProblem") == nullptr);
    }

    void opensADatabaseItselfAndFollowsTheOwnerChosen() {
        Empire e(false);
        QCOMPARE(e.Model()->rowCount(), 0);
        QVERIFY2(Shown(e.table, "lblPlanetCount").contains("No planetary database is loaded"),
                 qPrintable(Shown(e.table, "lblPlanetCount")));
        QStringList asked;
        e.table->SetDatabaseFileChooser([&](QWidget*, const QString& start) {
            asked << start;
            return DatabaseFileChoice{DatabaseFileChoice::Outcome::Chosen, e.dir + "/Pdata3.dat", {}};
        });
        Control<QAction>(e.table, "mnuOpen")->trigger();
        // One entry shows that the chooser was asked once, and that it was started in the game
        // directory.
        QCOMPARE(asked, QStringList{e.dir});
        QCOMPARE(e.p.state.DatabaseLoaded, kTrue);
        QCOMPARE(e.Model()->rowCount(), 24);
        QCOMPARE(Shown(e.table, "lblPlanetCount"), QString("24 of 36 planets belong to The Lizards."));
        QVERIFY(ShowAndActivate(e.table));
        auto* owner = Control<QComboBox>(e.table, "cmbOwner");
        owner->setFocus(Qt::TabFocusReason);
        // Down moves to the next owner in the list. The count drops from 24 to 12, which shows
        // that the rows were chosen anew and not only relabelled.
        QTest::keyClick(owner, Qt::Key_Down);
        QCOMPARE(Shown(e.table, "cmbOwner"), QString("The Birdmen"));
        QCOMPARE(e.Model()->rowCount(), 12);
        QCOMPARE(e.Cell(0, EmpireColumn::Owner), QString("The Birdmen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), QString("spnTurnsAhead"));
    }

    void followsADatabaseReadElsewhereWhenItComesToTheFront() {
        Empire e;
        QVERIFY(ShowAndActivate(e.table));
        QCOMPARE(e.Model()->rowCount(), 24);
        // The simulator reads a database of two Lizard planets while the table is behind it.
        EconomicSim* sim = e.p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        // Records 0 and 3 are planets 1 and 4, both of the Lizards, so the table should list both.
        PlanetTable two{Generated(0), Generated(3)};
        WriteFile(ToNative(e.dir + "/Pdata4.dat"), DatabaseBytes(two));
        // Read straight into the shared state, with no call to the table; it has to notice the new
        // records when it is activated.
        QVERIFY(ReadPlanetDatabase(e.p.state, ToNative(e.dir + "/Pdata4.dat")));
        QVERIFY(ShowAndActivate(e.table));
        // Activation arrives as an event, so the test waits for it before it counts the rows.
        QTRY_VERIFY(QApplication::activeWindow() == e.table);
        QCOMPARE(e.Model()->rowCount(), 2);
        QCOMPARE(Shown(e.table, "lblPlanetCount"), QString("2 of 2 planets belong to The Lizards."));
    }

    // However the database came to the table, the simulator's Select Planet lists it: read by the table
    // while the simulator is open, read while the simulator's planet list is open (the menu comes back as
    // the list closes), or read by the table before a double-click opens the simulator on one of its planets.
    void theSimulatorsSelectPlanetListsTheDatabaseTheTableRead_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("simulator open") << QString("simulator open");
        QTest::newRow("planet list open") << QString("planet list open");
        QTest::newRow("simulator opened by a double-click") << QString("double-click");
    }
    void theSimulatorsSelectPlanetListsTheDatabaseTheTableRead() {
        QFETCH(QString, when);
        Empire e(false);
        // Two databases of different size tell the readers apart: the table opens the one with 36
        // planets, and the simulator, in one case, the one with 2.
        PlanetTable two{Generated(0), Generated(3)};
        WriteFile(ToNative(e.dir + "/Pdata4.dat"), DatabaseBytes(two));
        e.table->SetDatabaseFileChooser([&](QWidget*, const QString&) {
            return DatabaseFileChoice{DatabaseFileChoice::Outcome::Chosen, e.dir + "/Pdata3.dat", {}};
        });
        EconomicSim* sim = nullptr;
        if (when != "double-click") {
            sim = e.p.OpenSimulator();
            QVERIFY2(!Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(),
                     "Select Planet waits for a database");
        }
        if (when == "planet list open") {
            // The simulator gets its own chooser for the smaller file, so its list is open over 2
            // planets when the table reads the other 36.
            sim->SetDatabaseFileChooser([&](QWidget*, const QString&) {
                return DatabaseFileChoice{DatabaseFileChoice::Outcome::Chosen, e.dir + "/Pdata4.dat", {}};
            });
            Control<QAction>(sim, "mnuOpen")->trigger();
            QVERIFY2(e.p.List() != nullptr, "the simulator's own Open shows the planet list");
        }
        QVERIFY(ShowAndActivate(e.table));
        Control<QAction>(e.table, "mnuOpen")->trigger();
        QCOMPARE(e.Model()->rowCount(), 24);
        if (when == "planet list open") {
            QVERIFY2(!Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(),
                     "the open list keeps the menu disabled");
            QVERIFY(ShowAndActivate(e.p.List()));
            // Alt+C closes the list. It may go away only after events have run, so its absence is
            // waited for.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(e.p.List() == nullptr);
        }
        if (when == "double-click") {
            QTableView* view = e.View();
            const QRect cell = view->visualRect(e.Model()->index(0, static_cast<int>(EmpireColumn::Name)));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            sim = e.p.Simulator();
            QVERIFY2(sim != nullptr, "a double-click opens the simulator");
        }
        QVERIFY2(Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(),
                 "Select Planet offers the database read");
        QVERIFY(ShowAndActivate(sim));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(e.p.List() != nullptr);
        auto* list = Control<QListView>(e.p.List(), "lstPlanetList");
        // The list holds planets of all owners, hence 36 and not the 24 the table shows; a count
        // of 2 would mean the simulator still listed its own earlier database.
        QCOMPARE(list->model()->rowCount(), kRecords);
        QVERIFY2(!Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(), "the list disables the menu again");
        e.p.List()->close();
    }

    // A name of the twenty characters PLANET.NM holds is shown whole when the table opens.
    void aNameOfTwentyLettersShowsWhole() {
        const QString longest = "Corvantis Reach West";
        // Makes sure that the sample name really fills all twenty characters, should someone
        // change it.
        QCOMPARE(longest.size(), 20);
        Empire e(false);
        // Replaces the names file that Empire wrote, and must come before the database is read, as
        // the new name reaches the table through that read.
        WriteFile(ToNative(e.dir + "/PLANET.NM"), NamesBytes({{1, longest.toStdString()}}));
        QVERIFY(ReadPlanetDatabase(e.p.state, ToNative(e.dir + "/Pdata3.dat")));
        QVERIFY(ShowAndActivate(e.table));
        e.table->Refresh();
        QTableView* view = e.View();
        const int row = 0; // sorted by planet number, planet 1 comes first
        QCOMPARE(e.Cell(row, EmpireColumn::Name), longest);
        const int column = static_cast<int>(EmpireColumn::Name);
        // Measured in the view's own font, so the check holds whatever font the test machine uses.
        const int needed = view->fontMetrics().horizontalAdvance(longest) + 6;
        QVERIFY2(view->horizontalHeader()->sectionSize(column) >= needed,
                 qPrintable(QString("the name column is %1 pixels wide, the name needs %2")
                                .arg(view->horizontalHeader()->sectionSize(column))
                                .arg(needed)));
    }

    void f1OpensTheHelpAtTheTablesSection() {
        Empire e;
        // The help file is copied to the program's start directory before F1 is pressed.
        QVERIFY(QFile::copy(SKYVELLUM_HELP_FILE, e.p.startDir.filePath(kHelpFileName)));
        e.p.main->show();
        QVERIFY(ShowAndActivate(e.table));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* help = e.p.main->findChild<HelpViewer*>();
        QVERIFY2(help != nullptr && help->isVisible(), "F1 opens the help");
        // The text block at the top left corner of the browser shows how far it has scrolled; the
        // help could be open at another section and still be visible.
        const QString top = help->Browser()->cursorForPosition(QPoint(4, 4)).block().text();
        QVERIFY2(top.startsWith("Empire Table"), qPrintable(top));
        help->close();
    }

    void controlsAreNamedForScreenReaders() {
        Empire e;
        QVERIFY(ShowAndActivate(e.table));
        // Counts the controls visited, because an empty list of problems would also come from a
        // walk that reached nothing.
        int walked = 0;
        const QStringList problems = UnreadableControls(e.table, &walked);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY2(walked >= 3, "the walk reaches the window's labels");
        for (const char* name : {"cmbOwner", "spnTurnsAhead", "tblEmpire"}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Control<QWidget>(e.table, name));
            QVERIFY2(a != nullptr && !a->text(QAccessible::Name).isEmpty(), name);
        }
        // A list reads out the item it shows; the caption that says what it is for labels it.
        QStringList labels;
        // relations gives pairs of an object and its relation; asking for Label leaves those that
        // label the owner box. The comparison below expects exactly one, the caption.
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(Control<QWidget>(e.table, "cmbOwner"))
                 ->relations(QAccessible::Label)) {
            labels << other->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList{"Owner:"});
        auto* count = Control<QLabel>(e.table, "lblPlanetCount");
        // The count label is read out by its own text, so a screen reader hears the same sentence
        // as is shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Name), count->text());
    }
};

SKYVELLUM_UI_TEST_MAIN(EmpireTableWindowTest)
#include "empire_table_window_test.moc"
