// Opening the planet list over the economic simulator, as Select Planet opens it, to its first painted
// frame, for a database of 3,277 planets and for one of 32,767, turn about. The list sorts its records
// and then paints only the rows in sight, so ten times the planets should cost little more than the
// window itself; a list that made something for every name would cost ten times as much.
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"

namespace sky::bench {

void MeasurePlanetList(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);

} // namespace sky::bench
