// One step of the mines scroll bar in the economic simulator, on a planet of a game picked as the planet
// list picks it, from the arrow's action to the last text written, beside two figures taken turn about
// with it:
//   the floor: the same texts written into the same labels and boxes with setText alone, with the labels
//     showing the texts of the step before, exactly as the step finds them;
//   the core: CalculateEconomics with every display text, on the same state.
// Every text the floor writes is checked against what the real step left in the window, so the floor
// cannot drift from the real display.
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"
#include "shell/core/shared_state.h"

namespace sky::bench {

// The record with the most colonists among those with every mineral still in the ground: a planet whose
// mines have something to bring up, so that a step changes more than the mines' own box.
int16_t RichestPlanet(const SharedState& shared);

void MeasureScrollStep(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);

} // namespace sky::bench
