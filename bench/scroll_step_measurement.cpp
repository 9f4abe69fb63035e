// Timing a step of vsbMines against its floors; see scroll_step_measurement.h.
#include "bench/scroll_step_measurement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/program_session.h"
#include "bench/sample_statistics.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_model.h"
#include "economics/core/planet_database.h"
#include "economics/ui/economic_sim_window.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

// One control the display writes: its text before and after the step.
struct Written {
    // Not owned: it points at the simulator or one of its children, so the list is valid only
    // while that window lives.
    QWidget* Control;
    QString Before;
    QString After;
};

// Picks the text by the kind of control, in the same order as Write. Whatever is neither a label
// nor a line edit gives its window title, which is how the simulator's caption is read.
QString Shown(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    return control->windowTitle();
}

// The floor's write: setText, and the title for the caption.
void Write(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
    } else {
        control->setWindowTitle(text);
    }
}

// Pairs the two lists by position, so both must name the same controls in the same order. The
// controls are looked up here once, which keeps the search by name out of the timed writes.
std::vector<Written> WrittenControls(QWidget* sim, const ControlTexts& before, const ControlTexts& after) {
    if (before.size() != after.size()) {
        throw std::runtime_error("the display wrote a different list of controls after the step");
    }
    std::vector<Written> written;
    for (size_t i = 0; i < after.size(); ++i) {
        // The caption has no child widget of its own; its key stands for the simulator window
        // itself.
        QWidget* control = after[i].first == kCaptionKey
                               ? sim
                               : sim->findChild<QWidget*>(QString::fromStdString(after[i].first));
        if (control == nullptr) {
            throw std::runtime_error("the simulator has no control " + after[i].first);
        }
        written.push_back({control, FromNative(before[i].second), FromNative(after[i].second)});
    }
    return written;
}

// Handling one event can post others, as a layout posts a repaint, so a single pass might leave
// work that would run into the next timing.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

// A later planet replaces the best so far only with all four minerals in the ground and strictly
// more clans, so a tie keeps the earlier one. Index 0 is where the search starts, and also the
// answer for an empty list.
int16_t RichestPlanet(const SharedState& shared) {
    int16_t best = 0;
    for (size_t i = 0; i < shared.Planets.size(); ++i) {
        const PlanetRecord& p = shared.Planets[i];
        const bool minerals = p.NeutroniumInGround > 0 && p.DuraniumInGround > 0 && p.TritaniumInGround > 0 &&
                              p.MolybdenumInGround > 0;
        if (minerals && p.ColonistClans > shared.Planets[best].ColonistClans) {
            best = static_cast<int16_t>(i);
        }
    }
    return best;
}

// First makes one step untimed to learn which texts it writes, then times three things in
// rotation: the real step, the same texts written with plain setters, and the calculation with its
// formatting but no window. The later measures depend on that first step, since they replay its
// texts and compare against them.
void MeasureScrollStep(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    // qobject_cast passes a null through, so a window that did not open is caught by the test of
    // `bar` below.
    auto* sim = qobject_cast<EconomicSim*>(session.Open(Row(&SharedState::EconomicSimOpen)));
    auto* bar = sim != nullptr ? sim->findChild<QScrollBar*>("vsbMines") : nullptr;
    if (bar == nullptr) {
        figures.Problems.push_back("the economic simulator or its vsbMines could not be opened");
        return;
    }
    watch.WaitForFirstFrame(sim);
    const NumberFormat format = LocaleNumberFormat();

    // A planet of a game, picked as the planet list picks it, so that the mines have minerals to bring up
    // and the step changes more than the mines' own box.
    if (Status read = ReadPlanetDatabase(session.State(), ToNative(files.Database(500))); !read) {
        figures.Problems.push_back(read.Message);
        return;
    }
    session.State().SelectedPlanet = RichestPlanet(session.State());
    sim->SetPlanetData();
    Settle();

    // Half the mines the planet supports, so that the step changes what the mines bring up, not only the
    // mines' own box.
    const int minesBefore = std::max(1, sim->State().MaxMines / 2);
    bar->setValue(minesBefore);
    Settle();
    // A copy, so that the step below cannot change it.
    EconomicState before = sim->State();
    const ControlTexts beforeTexts = DisplayValues(before, format);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EconomicState after = sim->State();
    const ControlTexts afterTexts = DisplayValues(after, format);
    const std::vector<Written> written = WrittenControls(sim, beforeTexts, afterTexts);
    int changed = 0;
    for (const Written& w : written) {
        // Proves that the texts computed here are the ones on screen; otherwise the plain writes
        // would be a floor for some other work.
        if (Shown(w.Control) != w.After) {
            throw std::runtime_error("after the step a control shows a text the display did not produce");
        }
        changed += w.Before != w.After ? 1 : 0;
    }
    figures.Values["step.controls_written"].push_back(static_cast<double>(written.size()));
    figures.Values["step.controls_changed"].push_back(changed);
    // Takes the step back, so that the first timed step starts again from minesBefore.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Settle();

    // A working copy that the third measure recalculates each time, while `after` stays untouched
    // as the source of the mine count.
    EconomicState core = after;
    // The window keeps its list of texts from one step to the next and the display rewrites it in place;
    // the core's share is measured the same way.
    ControlTexts coreTexts;
    const std::function<void()> measures[] = {
        [&] {
            const Clock::time_point start = Clock::now();
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            // The slider calls its handlers inside triggerAction, so their work is timed. Repaints
            // they post run in Settle, after the clock has stopped, and the step back is not timed
            // either.
            figures.Timings["step.vsbMines"].push_back(NanosecondsSince(start));
            Settle();
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            Settle();
        },
        [&] {
            const Clock::time_point start = Clock::now();
            // Writes every control the display writes, also those whose text the step leaves
            // alone, so that the number of writes equals the real step's.
            for (const Written& w : written) {
                Write(w.Control, w.After);
            }
            figures.Timings["step.floor_setText"].push_back(NanosecondsSince(start));
            Settle();
            // Restores the old texts, so that the next run again has changes to write and the
            // window again matches its own state.
            for (const Written& w : written) {
                Write(w.Control, w.Before);
            }
            Settle();
        },
        [&] {
            const Clock::time_point start = Clock::now();
            core.Mines = after.Mines;
            const EconomicColours colours = CalculateEconomics(core);
            DisplayValues(core, format, coreTexts);
            // Taken before the comparison, whose cost is not part of the calculation.
            const double ns = NanosecondsSince(start);
            static_cast<void>(colours);
            if (coreTexts != afterTexts) {
                figures.Problems.push_back("the core's texts differ from the window's after the step");
            }
            figures.Timings["step.core_CalculateEconomics"].push_back(ns);
        },
    };
    constexpr int kWarmUp = 5;
    for (int r = -kWarmUp; r < rounds; ++r) {
        // Each round starts one measure further on, so none always follows the same start: the
        // orders are 0 1 2, then 1 2 0, then 2 0 1.
        const size_t first = static_cast<size_t>(r + kWarmUp) % std::size(measures);
        for (size_t k = 0; k < std::size(measures); ++k) {
            measures[(first + k) % std::size(measures)]();
        }
        // Round -1 is the last warm-up round. The measures record in every round, so the warm-up
        // samples are thrown away here by name; a further measure would need its own erase.
        if (r == -1) {
            figures.Timings.erase("step.vsbMines");
            figures.Timings.erase("step.floor_setText");
            figures.Timings.erase("step.core_CalculateEconomics");
        }
    }
    // Each step up is paired with a step down. A different count at the end means some rounds
    // timed a step from another position than the first.
    if (sim->State().Mines != minesBefore) {
        figures.Problems.push_back("the mines did not come back to where the steps started");
    }
}

} // namespace sky::bench
