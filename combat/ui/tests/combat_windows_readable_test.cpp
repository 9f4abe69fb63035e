// What every combat window owes a player beyond its figures: each figure readable by a screen reader,
// scroll bars whose thumb leaves a track to click, and a fixed window that keeps its size whatever its
// figures, under English and German settings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "combat/ui/mine_hit_window.h"
#include "combat_window_fixture.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;

namespace {

// Opens the combat windows in a fresh Program for each data row and checks them as widgets, not by
// their arithmetic. The tests pick windows from kWindows by index, so the order of that array
// matters: the bar test takes its first two entries. The size test puts large counts, race names
// and bar ends into two of the windows and compares the settled size with the size at opening.
// Where a locale is given, ScopedLocale comes before the Program, so the windows are built under
// it.
struct Program : CombatProgram {
    Program() {
        windows.Register(&SharedState::MineHitOpen, [this] { return new MineHit(state); });
    }
};

// A missing control ends the run through qFatal with its name, so callers use the pointer without
// a null check. A QVERIFY could not stand here, because it leaves by a bare return and this
// function returns a value.
template <typename T> T* Control(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("the window has no control %s", name);
    }
    return control;
}

// The defence simulator and the mine hit calculator first: the windows with short bars.
const ToolWindow kWindows[] = {&SharedState::DefenceSimOpen, &SharedState::MineHitOpen,
                               &SharedState::AttackDefenceValuesOpen};

} // namespace

class CombatWindowsReadableTest : public QObject {
    Q_OBJECT
private slots:
    void everyFigureIsReadByItsText_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE"}) {
            for (int window = 0; window < int(std::size(kWindows)); ++window) {
                QTest::addRow("%s %d", locale, window) << window << QString(locale);
            }
        }
    }

    void everyFigureIsReadByItsText() {
        QFETCH(int, window);
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        Program p;
        QWidget* w = p.windows.Open(kWindows[window]);
        QVERIFY(w != nullptr);
        QVERIFY(ShowAndActivate(w));
        int labels = 0;
        const QStringList problems = UnreadableControls(w, &labels);
        QVERIFY2(problems.isEmpty(), qPrintable(w->objectName() + ":\n" + problems.join("\n")));
        // Without this count a walk that found no labels would return no problems and pass having
        // checked nothing.
        QVERIFY2(labels > 0, "the walk must reach the window's labels");
        w->close();
    }

    void everyThumbLeavesTwoThirdsOfItsTrack_data() {
        QTest::addColumn<int>("window");
        // Stops at 2 because the third entry of kWindows, the factor editor, has no scroll bars.
        for (int window = 0; window < 2; ++window) {
            QTest::addRow("%d", window) << window;
        }
    }

    void everyThumbLeavesTwoThirdsOfItsTrack() {
        QFETCH(int, window);
        Program p;
        QWidget* w = p.windows.Open(kWindows[window]);
        QVERIFY(ShowAndActivate(w));
        // Puts a starbase in orbit so that the starbase's three bars are enabled when they are
        // measured. The mine hit window has no such box, findChild gives null there and the click
        // is skipped.
        if (auto* starbase = w->findChild<QCheckBox*>("chkStarbaseInOrbit")) {
            QTest::mouseClick(starbase, Qt::LeftButton);
        }
        const QStringList faults = BarsHardToAim(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        w->close();
    }

    void theWindowsKeepTheirSizeWhateverTheyShow_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Swiss German") << "de_CH";
    }

    void theWindowsKeepTheirSizeWhateverTheyShow() {
        QFETCH(QString, locale);
        ScopedLocale scoped{QLocale(locale)};
        Program p;
        QWidget* sim = p.windows.Open(&SharedState::DefenceSimOpen);
        QVERIFY(ShowAndActivate(sim));
        const QSize opened = SettledSize(sim);
        // The QVERIFY2 inside returns from the lambda, not from the test, so a failed comparison
        // is recorded and the later steps still run. The last argument says which input was in
        // place at the time.
        const auto same = [&](QWidget* w, const QSize& before, const QString& after) {
            const QSize now = SettledSize(w);
            QVERIFY2(now == before, qPrintable(QString("%1: %2 x %3 at load, %4 x %5 %6")
                                                   .arg(w->objectName())
                                                   .arg(before.width())
                                                   .arg(before.height())
                                                   .arg(now.width())
                                                   .arg(now.height())
                                                   .arg(after)));
        };
        QTest::mouseClick(Control<QCheckBox>(sim, "chkStarbaseInOrbit"), Qt::LeftButton);
        // 150,000 is the highest count this box accepts, so the clan and colonist figures are at
        // their longest. It stays in place while the bars go up and the defending races change.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefendingClans"), "150000");
        same(sim, opened, "with 150,000 defending clans");
        for (const char* bar : {"vsbDefencePosts", "vsbStarbaseDefence", "vsbBeamTech",
                                "vsbFightersOnStarbase", "vsbAttackingClans"}) {
            Control<QScrollBar>(sim, bar)->triggerAction(QAbstractSlider::SliderToMaximum);
            same(sim, opened, QString("with %1 at its top").arg(bar));
        }
        // Each race as the victor, defending and attacking.
        auto* defending = Control<QComboBox>(sim, "cmbDefendingRace");
        auto* attacking = Control<QComboBox>(sim, "cmbAttackingRace");
        for (int race = 0; race < defending->count(); ++race) {
            defending->setCurrentIndex(race);
            same(sim, opened, "with " + defending->currentText() + " defending");
        }
        // Taking the defending clans to 0 turns the battle, so that the second loop puts the
        // attacking races' names into the victor label.
        TypeAndTab(Control<QLineEdit>(sim, "txtDefendingClans"), "0");
        for (int race = 0; race < attacking->count(); ++race) {
            attacking->setCurrentIndex(race);
            same(sim, opened, "with " + attacking->currentText() + " attacking");
        }
        sim->close();

        QWidget* mines = p.windows.Open(&SharedState::MineHitOpen);
        QVERIFY(ShowAndActivate(mines));
        const QSize minesOpened = SettledSize(mines);
        // Both bars go to the top together and then to the bottom together, so the calculator is
        // measured with its extreme inputs at both ends.
        for (QAbstractSlider::SliderAction action :
             {QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum}) {
            Control<QScrollBar>(mines, "vsbMineOdds")->triggerAction(action);
            Control<QScrollBar>(mines, "vsbLYTravelled")->triggerAction(action);
            same(mines, minesOpened, "with both bars at an end");
        }
        // The bar counts in tenths of a per cent, so 333 stands for 33.3%. This covers a figure
        // with a decimal part, between the two ends tested above.
        Control<QScrollBar>(mines, "vsbMineOdds")->setValue(333);
        same(mines, minesOpened, "with odds of 33.3%");
        mines->close();
    }
};

SKYVELLUM_UI_TEST_MAIN(CombatWindowsReadableTest)
#include "combat_windows_readable_test.moc"
