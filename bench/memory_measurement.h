// Resident memory, each figure taken in a fresh process of this benchmark (started again with a mode
// argument), so that no figure inherits another's heap, fonts or caches:
//   the floor: the program with every tool window open beside a bare main window of the same shape, with
//     the pixels of the open windows' backing stores, which any program showing those windows holds; the
//     two kinds of process run turn about;
//   the growth: the rounds of memory_growth.h, each in processes of its own.
#pragma once

#include <QString>

#include "bench/bench_files.h"
#include "bench/figure_set.h"

namespace sky::bench {

inline constexpr const char* kMemoryModeArgument = "--resident-memory";

// In the parent: runs `processes` children of each kind and records their figures.
void MeasureMemory(const BenchFiles& files, int processes, FigureSet& figures);

// In a child: `mode` is "program", "bare", "window-rounds" or "scroll-steps"; builds the windows, prints
// its figures on standard output, one "name value" a line, and returns the exit status.
int RunMemoryChild(const QString& mode, const QString& root);

} // namespace sky::bench
