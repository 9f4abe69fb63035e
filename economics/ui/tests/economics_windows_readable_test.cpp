// What every economics window owes a player beyond its figures: each figure readable by a screen reader,
// scroll bars whose thumb leaves a track to click, and a fixed window that keeps its size whatever its
// figures, under English and German settings.
#include <QAccessible>
#include <QScrollBar>

#include "economic_window_test_support.h"
#include "economics/ui/free_fighters_window.h"
#include "economics/ui/pop_op_window.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Opens the economics windows through the registry of a real program and checks them from outside:
// the accessible texts, the thumbs of the scroll bars, and the size after the controls or the
// shared state have been driven to extremes. The struct adds the optimizer and the fighter tool to
// the windows its base registers, so that kWindows can name a window by its flag in SharedState.
// The data functions hand over an index into that table, a locale name or both. Each test body
// builds its own program, and where a locale is given it is set first, so the windows are built
// under it.
struct EconomicsProgram : Program {
    EconomicsProgram() {
        windows.Register(&SharedState::PopOpOpen, [this] { return new PopOp(state, *main); });
        windows.Register(&SharedState::FreeFightersOpen, [this] { return new FreeFighters(state); });
    }
};

// The order matters: test rows name a window by its index here, and
// everyThumbLeavesTwoThirdsOfItsTrack takes the first three entries as the windows with bars to
// measure.
const ToolWindow kWindows[] = {&SharedState::EconomicSimOpen, &SharedState::PopOpOpen,
                               &SharedState::FreeFightersOpen, &SharedState::DefaultDirOpen,
                               &SharedState::BrowserOpen};

// Uses a slider action rather than a value, so the caller need not know the bar's range. Control
// ends the run with qFatal if the window has no bar of that name.
void BarTo(QWidget* window, const char* name, QAbstractSlider::SliderAction action) {
    Control<QScrollBar>(window, name)->triggerAction(action);
}

PlanetRecord WildPlanet(bool high) {
    PlanetRecord r{};
    r.PlanetNumber = 1;
    r.Owner = 11;
    // A clan is a hundred colonists (the planet list test shows 1234 clans as 123,400), so 250000
    // clans are the same 25,000,000 that the size test types by hand.
    r.ColonistClans = high ? 250000 : 0;
    r.NativeClans = high ? 250000 : 0;
    r.NativeRace = high ? 9 : 1;
    r.NativeGovernment = high ? 9 : 0;
    // The code runs against the temperature shown: the planet list test has code 30 appear as 70.
    // The high planet therefore takes 0 and the low one 100.
    r.TemperatureCode = high ? 0 : 100;
    r.Mines = 450;
    r.Factories = 350;
    r.Supplies = 32767;
    r.ColonistTax = high ? 100 : 0;
    r.NativeTax = high ? 100 : 0;
    r.ColonistHappiness = high ? 100 : -200;
    r.NativeHappiness = high ? 100 : -200;
    // Both ends of int32_t give ten digits, 2147483647 and -2147483648; the negative one is a
    // character wider for its sign.
    const int32_t amount = high ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    r.NeutroniumOnSurface = r.DuraniumOnSurface = r.TritaniumOnSurface = r.MolybdenumOnSurface = amount;
    r.NeutroniumInGround = r.DuraniumInGround = r.TritaniumInGround = r.MolybdenumInGround = amount;
    r.NeutroniumDensity = r.DuraniumDensity = r.TritaniumDensity = r.MolybdenumDensity = high ? 100 : 0;
    return r;
}

} // namespace

class EconomicsWindowsReadableTest : public QObject {
    Q_OBJECT
private slots:
    void everyFigureIsReadByItsText_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE"}) {
            // Five windows in two locales make ten rows. The tag holds the index, so "de_DE 3" is
            // the fourth entry of kWindows in German.
            for (int window = 0; window < int(std::size(kWindows)); ++window) {
                QTest::addRow("%s %d", locale, window) << window << QString(locale);
            }
        }
    }

    void everyFigureIsReadByItsText() {
        QFETCH(int, window);
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        EconomicsProgram p;
        QWidget* w = p.windows.Open(kWindows[window]);
        QVERIFY(w != nullptr);
        QVERIFY(ShowAndActivate(w));
        int labels = 0;
        // The count of labels comes back through the pointer. Without it, a walk that reached
        // nothing would return an empty list of problems and pass.
        const QStringList problems = UnreadableControls(w, &labels);
        QVERIFY2(problems.isEmpty(), qPrintable(w->objectName() + ":\n" + problems.join("\n")));
        // The directory and browser windows may have no labels at all, so the count is required
        // only of the other three.
        const bool showsFigures =
            kWindows[window] != &SharedState::DefaultDirOpen && kWindows[window] != &SharedState::BrowserOpen;
        QVERIFY2(labels > 0 || !showsFigures, "the walk must reach the window's labels");
        w->close();
    }

    // A result label has to give two texts to a screen reader: Name, equal to the figure as drawn,
    // and Description, which says what the figure means and must not be empty.
    void theSimulatorsResultsAreReadAsTheyAreShown() {
        ScopedLocale scoped{QLocale("de_DE")};
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        for (const char* name : {"lblColonistMaxPopulation", "lblColonistIncome", "lblColonistGrowth"}) {
            auto* label = Control<QLabel>(sim, name);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(!label->text().isEmpty(), name);
            QCOMPARE(node->text(QAccessible::Name), label->text());
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(),
                     "what the figure stands for is described");
        }
        // Equality with the label alone would also hold if both had lost their separators, so one
        // figure is pinned down to its German points.
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QLabel>(sim, "lblColonistMaxPopulation"))
                     ->text(QAccessible::Name),
                 QString("10.000.000"));
    }

    void everyThumbLeavesTwoThirdsOfItsTrack_data() {
        QTest::addColumn<int>("window");
        // The simulator, the optimizer and the fighter tool: the windows with short bars.
        for (int window = 0; window < 3; ++window) {
            QTest::addRow("%d", window) << window;
        }
    }

    void everyThumbLeavesTwoThirdsOfItsTrack() {
        QFETCH(int, window);
        EconomicsProgram p;
        QWidget* w = p.windows.Open(kWindows[window]);
        QVERIFY(ShowAndActivate(w));
        const QStringList faults = BarsHardToAim(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        w->close();
    }

    void theSimulatorKeepsItsSizeWhateverItShows_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        // Swiss German groups digits with an apostrophe instead of a point, which gives the
        // figures another width.
        QTest::newRow("Swiss German") << "de_CH";
    }

    void theSimulatorKeepsItsSizeWhateverItShows() {
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        Program p;
        EconomicSim* sim = p.OpenSimulator();
        QVERIFY(ShowAndActivate(sim));
        // Each later step is compared with this first size and not with the step before it, so
        // growth of a single pixel at a time is noticed too.
        const QSize opened = SettledSize(sim);
        const auto same = [&](const char* after) {
            const QSize now = SettledSize(sim);
            QVERIFY2(now == opened, qPrintable(QString("%1 x %2 at load, %3 x %4 %5")
                                                   .arg(opened.width())
                                                   .arg(opened.height())
                                                   .arg(now.width())
                                                   .arg(now.height())
                                                   .arg(after)));
        };
        TypeAndEnter(sim, "txtColonistPopulation", "25000000");
        same("with 25,000,000 colonists");
        for (bool high : {true, false}) {
            p.state.Planets.assign(1, WildPlanet(high));
            // The name is filed under planet number 1, the PlanetNumber WildPlanet sets, while
            // SelectedPlanet is an index into Planets and therefore 0. Record, name and index have
            // to agree before SetPlanetData is called.
            p.state.PlanetNames[1] = std::string(20, 'W');
            p.state.SelectedPlanet = 0;
            sim->SetPlanetData();
            same(high ? "with a planet of the largest values" : "with a planet of the smallest values");
            for (const char* bar : {"vsbClimateDeathRate", "vsbRaceTaxModifier", "vsbColonistHappiness",
                                    "vsbNativeHappiness", "vsbShipsHissing", "vsbHissEffect"}) {
                BarTo(sim, bar, QAbstractSlider::SliderToMaximum);
                same(qPrintable(QString("with %1 at its top").arg(bar)));
                BarTo(sim, bar, QAbstractSlider::SliderToMinimum);
                same(qPrintable(QString("with %1 at its bottom").arg(bar)));
            }
        }
    }

    void theOptimizerAndTheFighterToolKeepTheirSize_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
    }

    void theOptimizerAndTheFighterToolKeepTheirSize() {
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        EconomicsProgram p;
        QWidget* optimizer = p.windows.Open(&SharedState::PopOpOpen);
        QVERIFY(ShowAndActivate(optimizer));
        const QSize opened = SettledSize(optimizer);
        auto* races = Control<QComboBox>(optimizer, "cmbRaces");
        for (int race = 0; race < races->count(); ++race) {
            races->setCurrentIndex(race);
            for (int temperature = 0; temperature <= 100; temperature += 5) {
                Control<QScrollBar>(optimizer, "vsbTemp")->setValue(temperature);
                // Alternating by race tries both ends of this bar without doubling the steps: race
                // index 0 takes the maximum and index 1 the minimum, each through all 21
                // temperatures from 0 to 100.
                BarTo(optimizer, "vsbCDR",
                      race % 2 == 0 ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum);
                QVERIFY2(
                    SettledSize(optimizer) == opened,
                    qPrintable(QString("the optimizer grew for race %1 at %2").arg(race).arg(temperature)));
            }
        }
        QWidget* fighters = p.windows.Open(&SharedState::FreeFightersOpen);
        QVERIFY(ShowAndActivate(fighters));
        const QSize fightersOpened = SettledSize(fighters);
        for (QAbstractSlider::SliderAction action :
             {QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum}) {
            BarTo(fighters, "vsbCargo", action);
            QCOMPARE(SettledSize(fighters), fightersOpened);
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(EconomicsWindowsReadableTest)
#include "economics_windows_readable_test.moc"
