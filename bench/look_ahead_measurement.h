// Timing the windows that look ahead. The projection of 50 turns must follow a step of the simulator's
// tax bar within one 60 Hz frame: the step, the simulator's own display, the projection's charts and the
// frame that shows them. The empire table of a 32,767-planet empire one turn ahead must open within
// 3 x the engine's own work over the same planets (choosing each planet, one turn, the tax advice),
// measured in the same run; sorting it by a column must stay under 100 ms.
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"

namespace sky::bench {

void MeasureProjection(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);
void MeasureEmpireTable(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);

} // namespace sky::bench
