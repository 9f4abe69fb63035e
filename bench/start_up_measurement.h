// Start-up of the main window to its first shown frame, beside the floor of a bare QMainWindow with an
// equal menu bar, turn about in one process (the toolkit's own one-time set-up is paid before either is
// measured).
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"
#include "bench/menu_bar_shape.h"

namespace sky::bench {

void MeasureStartUp(const BenchFiles& files, const MainWindowShape& shape, FrameWatch& watch, int rounds,
                    FigureSet& figures);

} // namespace sky::bench
