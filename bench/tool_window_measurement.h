// Opening each tool window to its first painted frame, the way the player opens it, again and again with
// the windows taken in turn. The planet list opens over the economic simulator with the 500 planets of a
// game read, and the directory browser over the default directories window, as in the program; those
// windows are opened first and are not counted.
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"

namespace sky::bench {

void MeasureToolWindows(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);

} // namespace sky::bench
