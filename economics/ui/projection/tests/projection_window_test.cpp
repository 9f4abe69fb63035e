// The projection window as the player meets it, opened from the simulator's menu bar: the charts hold the
// engine's turns, the window follows every change made in the simulator, the turns box takes typed
// numbers and Enter, the tax curve marks the advisor's rate and the planet's own, hovering a curve shows
// that rate's figures, F1 opens the help at the window's section, and the window closes with the
// simulator. The tests that show numbers run in English and in German.
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>

#include "economics/core/projection.h"
#include "economics/core/tax_advisor.h"
#include "projection_test_program.h"
#include "shell/ui/help_viewer.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Drives the simulator and its projection window through their own widgets and compares what the
// charts, labels and accessible texts hold with figures got by running ProjectPlanet, AdviseTax
// and CalculateEconomics directly on the simulator's state. A test that needs the projection opens
// the simulator first, since the registered factory hands the loaded simulator to the new
// projection, and then triggers the menu action. EngineRun is a snapshot of the state it is given,
// so it has to be built after the last change whose effect is checked. ChooseNatives and
// AddLocales prepare the native population and the language rows for the tests that share them.
Projection* OpenProjection(EconomicSim* sim, LookAheadProgram& p) {
    Control<QAction>(sim, "mnuProjection")->trigger();
    return p.ProjectionWindow();
}

// The engine's own rows for a state, gathered once per test.
struct EngineRun {
    // Index 0 is turn 1, so the row of turn t + 1 is Rows[t]. LeftInGround is filled in the same
    // callback and shares the index.
    std::vector<EconomicState> Rows;
    // The inner index is the Mineral's integer value; the tests read 0 for neutronium and 3 for
    // molybdenum.
    std::vector<std::array<int32_t, kMineralCount>> LeftInGround;
    // Its ColonistsAtMaximum is the turn in which the maximum is reached, counted from 1; the
    // tests take 0 to mean that it was not reached in the turns run.
    ProjectionStops Stops;

    // ProjectPlanet calls the lambda once a turn, and each call copies that turn's figures out, so
    // the rows of past turns stay readable after the projection has moved on. The stops come back
    // as the return value of the same run, which keeps them in line with the rows.
    EngineRun(const EconomicState& start, int turns) {
        Stops = ProjectPlanet(start, turns, [this](const PlanetProjection& projection) {
            Rows.push_back(projection.Row());
            std::array<int32_t, kMineralCount> left{};
            for (Mineral m : kMinerals) {
                left[static_cast<int>(m)] = projection.LeftInGround(m);
            }
            LeftInGround.push_back(left);
        });
    }
};

// The race has to come first: the population box is greyed while the race is "No Natives" and
// could not take the typing. The Down keys count from the entry now chosen, so on a freshly opened
// simulator 1 picks the first real race. The population is typed and committed with Enter like a
// player's entry.
void ChooseNatives(EconomicSim* sim, int downs, const QString& population) {
    auto* natives = Control<QComboBox>(sim, "cmbNativeRace");
    natives->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < downs; ++i) {
        QTest::keyClick(natives, Qt::Key_Down);
    }
    TypeAndEnter(sim, "txtNativePopulation", population);
}

// Shared by the data functions of the tests that show numbers. The column name has to match the
// tests' QFETCH, and "de" is the one value TestLocale turns into German; another string gives
// English.
void AddLocales() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QString("en");
    QTest::newRow("German") << QString("de");
}

} // namespace

// Qt Test runs the private slots one by one and feeds a slot from the function of the same name
// ending in _data, so renaming one means renaming both. The tests share no state: each builds its
// own program. Q_OBJECT in a source file needs the .moc include at the end.
class ProjectionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheSimulatorsMenuBarForItsPlanet() {
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        QVERIFY2(projection != nullptr, "Projection opens the projection window");
        QCOMPARE(p.state.ProjectionOpen, kTrue);
        QCOMPARE(projection->windowTitle(), QString("Projection - Simulated World"));
        QCOMPARE(Control<QTabWidget>(projection, "tabProjection")->tabText(0), QString("&Turns Ahead"));
        QCOMPARE(Control<QTabWidget>(projection, "tabProjection")->tabText(1), QString("Tax &Curve"));
        // The menu action is triggered a second time while the window is loaded, and the pointer
        // must stay the same, so the factory has not made a second projection beside the first.
        Control<QAction>(sim, "mnuProjection")->trigger();
        QVERIFY2(p.ProjectionWindow() == projection, "choosing Projection again shows the same window");
    }

    void seriesHoldTheEnginesTurnsForTheDefaultPlanet_data() { AddLocales(); }
    // Takes one engine run over the full 50 turns and holds it against every point of eight
    // series, then checks a few points against fixed numbers, so that an error shared by the
    // engine and the chart would still show.
    void seriesHoldTheEnginesTurnsForTheDefaultPlanet() {
        QFETCH(QString, locale);
        // Declared before the program so that the windows are built under this locale. Locals are
        // destroyed in reverse order, so the program is gone before the English locale returns.
        TestLocale use(locale);
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        const EngineRun engine(sim->State(), kMostProjectedTurns);

        using Figure = std::function<double(size_t turn)>;
        // Pairs each series with the engine figure it should draw. The engine gives the maximum in
        // people while the chart counts clans of 100, hence the division: 10,000,000 / 100.0 is
        // the 100,000 checked below.
        const std::pair<const char*, Figure> rows[] = {
            {"serColonists", [&](size_t t) { return engine.Rows[t].ColonistClans; }},
            {"serMaxColonists", [&](size_t t) { return engine.Rows[t].MaxColonists / 100.0; }},
            {"serNatives", [&](size_t t) { return engine.Rows[t].NativeClans; }},
            {"serColonistHappiness", [&](size_t t) { return engine.Rows[t].NewColonistHappiness; }},
            {"serNativeHappiness", [&](size_t t) { return engine.Rows[t].NewNativeHappiness; }},
            {"serTotalIncome", [&](size_t t) { return engine.Rows[t].TotalIncome; }},
            {"serNeutronium", [&](size_t t) { return engine.LeftInGround[t][0]; }},
            {"serMolybdenum", [&](size_t t) { return engine.LeftInGround[t][3]; }},
        };
        for (const auto& [name, figure] : rows) {
            QLineSeries* series = Series(projection, name);
            // A failed QVERIFY2 leaves the test here, so the calls of at() below do not run past
            // the end of a short series.
            QVERIFY2(series->count() == kMostProjectedTurns, name);
            for (size_t t = 0; t < engine.Rows.size(); ++t) {
                // The horizontal axis counts turns from 1 while the points count from 0, so point
                // 0 lies at x = 1.
                QVERIFY2(series->at(static_cast<int>(t)) == QPointF(t + 1.0, figure(t)),
                         qPrintable(QString("%1 at turn %2 holds the engine's figure").arg(name).arg(t + 1)));
            }
        }
        // The default world as the simulator shows it: 30,000 clans growing by 1,500 in the first turn,
        // room for 100,000, full happiness, no tax.
        QCOMPARE(Series(projection, "serColonists")->at(0).y(), 30000.0);
        // The first turn's growth is 5 % of 30,000 clans, which is 1,500.
        QCOMPARE(Series(projection, "serColonists")->at(1).y(), 31500.0);
        QCOMPARE(Series(projection, "serMaxColonists")->at(0).y(), 100000.0);
        QCOMPARE(Series(projection, "serColonistHappiness")->at(0).y(), 100.0);
        // Series ends the run if the name is not found, so this asks for a native line that exists
        // and is hidden, not for one that is absent.
        QVERIFY2(!Series(projection, "serNatives")->isVisible(),
                 "a planet without natives shows no native line");
        QVERIFY2(Series(projection, "serMaxColonists")->pen().style() == Qt::DashLine, "a maximum is dashed");
        const QString line = Control<QLabel>(projection, "lblTurnsThatMatter")->text();
        // Checked before the sentence is built, since a 0 here would have the next check look for
        // "turn 0".
        QVERIFY2(engine.Stops.ColonistsAtMaximum > 0,
                 "the default colonists fill their planet within 50 turns");
        QVERIFY2(
            line.contains(
                QString("Colonists reach their maximum in turn %1.").arg(engine.Stops.ColonistsAtMaximum)),
            qPrintable(line));
        QVERIFY2(line.contains("The colonists do not riot."), qPrintable(line));
        // TestLocale has set the default that QLocale() returns, so the chart must carry the
        // test's locale itself for its numbers to be written that way.
        QCOMPARE(ChartView(projection, "chtPopulation")->chart()->locale(), QLocale());
    }

    // Makes changes by arrow clicks, by keys and by Reset Defaults, and after each one reads the
    // chart without reopening or refreshing anything. The last part repeats this with the turns
    // tab hidden.
    void followsEveryChangeInTheSimulator() {
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        QVERIFY(ShowAndActivate(sim));
        auto* tax = Control<QScrollBar>(sim, "vsbColonistTax");
        for (int clicks = 1; clicks <= 3; ++clicks) {
            ClickUpperArrow(tax);
            QCOMPARE(sim->State().ColonistTax, int16_t(clicks));
            QVERIFY2(Series(projection, "serTotalIncome")->at(0).y() == sim->State().TotalIncome,
                     "the first turn's income is the simulator's income after each click");
            // A new run for each click: the first turn could be copied from the simulator's own
            // figures, but the fiftieth is right only if the whole projection was worked out
            // again.
            QVERIFY2(EngineRun(sim->State(), kMostProjectedTurns).Rows.back().ColonistClans ==
                         Series(projection, "serColonists")->at(kMostProjectedTurns - 1).y(),
                     "the last turn follows the click too");
        }
        // At 80 % the colonists turn "very angry" (44) in the first turn and riot in the second; they
        // pay 2,400 MC before that.
        tax->setFocus();
        // The bar stands at 3 after the clicks. Each percent brings 30 MC from 3,000,000 colonists
        // (3,000,000 x 1 % x 0.001), so the 2,400 below belong to a rate of 80 %.
        StepBarWithKeys(tax, 80);
        QCOMPARE(Series(projection, "serColonistHappiness")->at(0).y(), 44.0);
        QCOMPARE(Series(projection, "serTotalIncome")->at(0).y(), 2400.0);
        // The first turn took 56 off the happiness, 100 to 44, and a fall of that size takes the
        // second below 40, where the colonists riot.
        QVERIFY2(Series(projection, "serColonistHappiness")->at(1).y() < 40, "the second turn riots");
        const QString line = Control<QLabel>(projection, "lblTurnsThatMatter")->text();
        QVERIFY2(line.contains("Colonists first riot in turn 2."), qPrintable(line));
        // Reset Defaults is a change like any other.
        QTest::mouseClick(Control<QPushButton>(sim, "cmdResetDefaults"), Qt::LeftButton);
        QCOMPARE(Series(projection, "serTotalIncome")->at(0).y(), 0.0);
        QVERIFY2(
            Control<QLabel>(projection, "lblTurnsThatMatter")->text().contains("The colonists do not riot."),
            "the riot is gone with the tax");
        // With the tax curve in front, the simulator's changes reach both tabs.
        auto* tabs = Control<QTabWidget>(projection, "tabProjection");
        // The reset above put the tax back to 0, so the one click that follows gives 1 %, the rate
        // the mark must stand at. The turns series is read only after its tab is in front again,
        // as a player would see it.
        tabs->setCurrentIndex(1);
        ClickUpperArrow(tax);
        QCOMPARE(Series(projection, "serColonistCurrentTax")->at(0).x(), 1.0);
        tabs->setCurrentIndex(0);
        QVERIFY2(Series(projection, "serTotalIncome")->at(0).y() == sim->State().TotalIncome,
                 "the turns tab shows the change made while it was behind");
        QCOMPARE(sim->State().TotalIncome, 30);
    }

    void turnsBoxTakesTypedTurnsAndEnterMovesOn_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("turns");
        QTest::newRow("ten turns") << QString("10") << 10;
        QTest::newRow("one turn") << QString("1") << 1;
        QTest::newRow("the most, fifty") << QString("50") << 50;
        // The first 9 is accepted; a second would make 99, above the box's most of 50, so that key
        // is dropped and 9 is committed.
        QTest::newRow("a digit too many is refused") << QString("99") << 9;
    }
    // Types into the turns box without Enter, checks that the charts have not moved, then commits
    // and checks that the series have as many points as the turns asked for.
    void turnsBoxTakesTypedTurnsAndEnterMovesOn() {
        QFETCH(QString, typed);
        QFETCH(int, turns);
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        QVERIFY(ShowAndActivate(projection));
        auto* box = Control<QSpinBox>(projection, "spnTurns");
        box->setFocus(Qt::TabFocusReason);
        // The typed digits replace the number in the box instead of being added to it.
        box->selectAll();
        // The keys go to whichever widget holds the focus, as a player's would, so a box that had
        // not taken the focus would fail the checks below.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QVERIFY2(Series(projection, "serColonists")->count() == kMostProjectedTurns,
                 "a number being typed counts only once it is committed");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(QApplication::focusWidget() != box, "Enter moves on from the turns box");
        QCOMPARE(box->value(), turns);
        QCOMPARE(Series(projection, "serColonists")->count(), turns);
        QCOMPARE(Series(projection, "serTotalIncome")->count(), turns);
        const QString line = Control<QLabel>(projection, "lblTurnsThatMatter")->text();
        const EngineRun engine(sim->State(), turns);
        // Only a run too short to fill the planet has a sentence naming its length. The text stops
        // at "turn" so that it matches both "1 turn" and "10 turns".
        if (engine.Stops.ColonistsAtMaximum == 0) {
            QVERIFY2(line.contains(QString("within %1 turn").arg(turns)), qPrintable(line));
        }
    }

    void taxCurveMarksTheAdvisedAndTheCurrentRate_data() { AddLocales(); }
    // Sets up one planet with known rates, then checks the marks, the curves, the rate box and the
    // advice in turn. The native population and the colonist tax of 3 % set first are what the
    // later figures are worked from.
    void taxCurveMarksTheAdvisedAndTheCurrentRate() {
        QFETCH(QString, locale);
        TestLocale use(locale);
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        QVERIFY(ShowAndActivate(sim));
        ChooseNatives(sim, 1, "2000000"); // Humanoid under Anarchy
        auto* tax = Control<QScrollBar>(sim, "vsbColonistTax");
        for (int i = 0; i < 3; ++i) {
            ClickUpperArrow(tax);
        }
        // The curves are drawn on their tab, as the player brings it to the front.
        Control<QTabWidget>(projection, "tabProjection")->setCurrentIndex(1);
        // Read after the natives and the tax are set, since the advice is for the state at this
        // moment.
        const TaxAdvice advice = AdviseTax(sim->State());
        // Worked from the model: colonists lose happiness from 11 %, Humanoids under Anarchy from 6 %.
        QCOMPARE(advice.ColonistTax, std::optional<int16_t>(10));
        QCOMPARE(advice.NativeTax, std::optional<int16_t>(5));
        const std::pair<const char*, double> marks[] = {
            {"serColonistAdvisedTax", *advice.ColonistTax},
            {"serNativeAdvisedTax", *advice.NativeTax},
            {"serColonistCurrentTax", 3},
            {"serNativeCurrentTax", 0},
        };
        // A mark is an upright line: two points with the same x, which is the rate. The native tax
        // bar is never touched, so its current rate is 0.
        for (const auto& [name, rate] : marks) {
            QLineSeries* mark = Series(projection, name);
            QVERIFY2(mark->count() == 2, name);
            QVERIFY2(mark->at(0).x() == rate && mark->at(1).x() == rate,
                     qPrintable(QString("%1 at %2").arg(name).arg(rate)));
        }
        // Every rate's figures are the model's at that rate.
        QLineSeries* income = Series(projection, "serColonistIncome");
        QLineSeries* change = Series(projection, "serColonistHappinessChange");
        // One point for each whole rate from 0 to 100 inclusive makes 101, so a point's index is
        // its rate. The at(rate) calls below rest on this.
        QCOMPARE(income->count(), 101);
        QCOMPARE(change->count(), 101);
        // Both ends, the middle, and the two rates on either side of where the colonists begin to
        // lose happiness.
        for (int rate : {0, 10, 11, 50, 100}) {
            // A copy, so that trying out other rates leaves the simulator's own state at 3 %.
            EconomicState at = sim->State();
            at.ColonistTax = static_cast<int16_t>(rate);
            CalculateEconomics(at);
            QCOMPARE(income->at(rate), QPointF(rate, at.ColonistIncome));
            QCOMPARE(change->at(rate), QPointF(rate, at.ColonistHappinessChange));
        }
        QCOMPARE(Series(projection, "serNativeIncome")->at(5).y(), 20.0); // 2,000,000 x 5 % x 0.2 x 0.001

        // The rate box reads out one rate's figures for both peoples, typed as any number is.
        // The projection belongs to the simulator, which shares its activation: wait for the projection
        // itself to take the keyboard.
        QVERIFY(ShowAndActivate(projection));
        QTRY_VERIFY(QApplication::activeWindow() == projection);
        auto* rateBox = Control<QSpinBox>(projection, "spnTaxRate");
        rateBox->setFocus(Qt::TabFocusReason);
        rateBox->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "50");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(QApplication::focusWidget() != rateBox, "Enter moves on from the rate box");
        // 3,000,000 x 50 % x 0.001 is 1,500 for the colonists, and 2,000,000 x 50 % x 0.2 x 0.001
        // is 200 for the natives. Only the group separator follows the locale; the words are
        // English in both runs.
        const QString expected = locale == "de" ? "Colonist tax 50%: income 1.500 MC, happiness change -32\n"
                                                  "Native tax 50%: income 200 MC, happiness change -38"
                                                : "Colonist tax 50%: income 1,500 MC, happiness change -32\n"
                                                  "Native tax 50%: income 200 MC, happiness change -38";
        QCOMPARE(Control<QLabel>(projection, "lblTaxRate")->text(), expected);
        const QString advised = Control<QLabel>(projection, "lblTaxAdvice")->text();
        QVERIFY2(advised.contains("Colonist tax 10%"), qPrintable(advised));
        QVERIFY2(advised.contains("Native tax 5%"), qPrintable(advised));
    }

    // The help file has to lie in the program's start directory before F1 is pressed, and the
    // viewer is then looked for among the main window's children.
    void f1OpensTheHelpAtTheProjectionSection() {
        LookAheadProgram p;
        QVERIFY(QFile::copy(SKYVELLUM_HELP_FILE, p.startDir.filePath(kHelpFileName)));
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        p.main->show();
        QVERIFY(ShowAndActivate(projection));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* help = p.main->findChild<HelpViewer*>();
        QVERIFY2(help != nullptr && help->isVisible(), "F1 opens the help");
        QTextBrowser* text = help->Browser();
        // The section lies further down the text, so a help that merely opened at its beginning
        // would still stand at 0.
        QVERIFY2(text->verticalScrollBar()->value() > 0, "the help is scrolled down to the section");
        // The position is in the coordinates of the visible part, so a point near its top left
        // corner gives the first paragraph on show.
        const QString top = text->cursorForPosition(QPoint(4, 4)).block().text();
        QVERIFY2(top.startsWith("Looking ahead"), qPrintable(top));
        help->close();
    }

    // Goes through the controls of both tabs, then the charts' names and descriptions, then the
    // labels that hold figures. A chart is a picture to a screen reader, so its description has to
    // carry the numbers.
    void controlsAreNamedForScreenReaders() {
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        Projection* projection = OpenProjection(sim, p);
        for (int tab : {0, 1}) {
            Control<QTabWidget>(projection, "tabProjection")->setCurrentIndex(tab);
            QVERIFY(ShowAndActivate(projection));
            int labels = 0;
            const QStringList problems = UnreadableControls(projection, &labels);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
            // An empty list of problems proves nothing if no control was looked at, so at least
            // one label must have been counted.
            QVERIFY2(labels >= 1, qPrintable(QString("the walk reaches the labels of tab %1").arg(tab)));
        }
        Control<QTabWidget>(projection, "tabProjection")->setCurrentIndex(0);
        for (QChartView* view : projection->findChildren<QChartView*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
            QVERIFY2(a != nullptr && !a->text(QAccessible::Name).isEmpty(), qPrintable(view->objectName()));
        }
        // The charts of the turns tell their figures: the default colonists at turn 1 and turn 50.
        const EngineRun engine(sim->State(), kMostProjectedTurns);
        const QString population =
            QAccessible::queryAccessibleInterface(ChartView(projection, "chtPopulation"))
                ->text(QAccessible::Description);
        QVERIFY2(population.startsWith("Turn 1: colonists 30,000 clans of at most 100,000."),
                 qPrintable(population));
        // The turn 50 figure comes from the engine run and is written with the default locale, so
        // its group separators match the description's.
        QVERIFY2(population.contains(QString("Turn 50: colonists %1 clans")
                                         .arg(QLocale().toString(engine.Rows.back().ColonistClans))),
                 qPrintable(population));
        QAccessibleInterface* turns =
            QAccessible::queryAccessibleInterface(Control<QSpinBox>(projection, "spnTurns"));
        QCOMPARE(turns->text(QAccessible::Name), QString("Turns ahead:"));
        Control<QTabWidget>(projection, "tabProjection")->setCurrentIndex(1);
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QSpinBox>(projection, "spnTaxRate"))
                     ->text(QAccessible::Name),
                 QString("Read rate:"));
        for (const char* name : {"lblTurnsThatMatter", "lblTaxAdvice", "lblTaxRate"}) {
            auto* label = Control<QLabel>(projection, name);
            QVERIFY2(!label->text().isEmpty(), name);
            // The accessible name must be the shown text itself; a fixed name would hide the
            // figures from a screen reader.
            QVERIFY2(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) == label->text(),
                     "a screen reader hears the figures the label shows");
        }
    }

    // Both look-ahead windows open at their own size, larger than their layouts ask for, and are centred
    // at that size, so neither reaches past the screen's right edge where the screen is wide enough.
    void lookAheadWindowsOpenCentredAtTheirSize_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("projection") << QString("Projection");
        QTest::newRow("empire table") << QString("EmpireTable");
    }
    // The projection needs an open simulator; the empire table is registered without one and is
    // opened directly by its flag in the shared state.
    void lookAheadWindowsOpenCentredAtTheirSize() {
        QFETCH(QString, window);
        LookAheadProgram p;
        QWidget* shown = nullptr;
        if (window == "Projection") {
            shown = OpenProjection(p.OpenSimulator(), p);
        } else {
            shown = p.windows.Open(&SharedState::EmpireTableOpen);
        }
        QVERIFY(shown != nullptr);
        QVERIFY(ShowAndActivate(shown));
        QVERIFY2(shown->width() > shown->sizeHint().width(), "the window opens wider than its layout asks");
        const QRect screen = shown->screen()->availableGeometry();
        const QPoint centre = shown->frameGeometry().center();
        // The outer frame is measured, title bar and borders included. Two pixels either way allow
        // for halves lost when sizes are divided.
        QVERIFY2(qAbs(centre.x() - screen.center().x()) <= 2 && qAbs(centre.y() - screen.center().y()) <= 2,
                 qPrintable(QString("%1 is centred: its frame %2,%3 %4x%5 on a screen of %6x%7")
                                .arg(window)
                                .arg(shown->frameGeometry().x())
                                .arg(shown->frameGeometry().y())
                                .arg(shown->frameGeometry().width())
                                .arg(shown->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        p.windows.UnloadAll();
    }

    // The projection is not closed here itself; closing the simulator must both clear its flag in
    // the shared state and unload it. The window pointers are not used again after the close.
    void closesWithTheSimulator() {
        LookAheadProgram p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(OpenProjection(sim, p) != nullptr);
        sim->close();
        QCOMPARE(p.state.ProjectionOpen, kFalse);
        QVERIFY2(p.ProjectionWindow() == nullptr, "the projection has no simulator left to follow");
    }
};

SKYVELLUM_UI_TEST_MAIN(ProjectionWindowTest)
#include "projection_window_test.moc"
