// Resident memory of the program with every tool window open, beside a bare main window of the same
// shape. Each figure is taken in a fresh process of this benchmark (started again with a mode argument),
// so neither inherits the other's heap, fonts or caches; the two kinds of process run turn about.
#pragma once

#include <QString>
#include <optional>

#include "bench/bench_files.h"
#include "bench/figure_set.h"

namespace sky::bench {

inline constexpr const char* kMemoryModeArgument = "--resident-memory";

// In the parent: runs `processes` children of each kind and records their figures.
void MeasureMemory(const BenchFiles& files, int processes, FigureSet& figures);

// In a child: `mode` is "program" or "bare"; builds the windows, prints the resident bytes on standard
// output and returns the exit status.
int RunMemoryChild(const QString& mode, const QString& root);

} // namespace sky::bench
