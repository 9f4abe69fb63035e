// Filling the planet list: the list's load steps (the names of every record, sorted, into the list box)
// for a database of 3,277 planets and for one of 32,767, turn about. Ten times the names should cost about
// ten times as much; a list that inserted each name into its sorted place would cost a hundred times.
#pragma once

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"

namespace sky::bench {

void MeasurePlanetList(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures);

} // namespace sky::bench
