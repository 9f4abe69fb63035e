// Whether the program's memory grows with use, each run in a fresh process of the window benchmark (see
// memory_measurement.h): every tool window opened to its first frame and closed, round after round, with a
// database of 32,767 planets read; and the economic simulator's scroll bars stepped to and fro, with the
// painting of every step. Each prints its resident memory after the first round, when fonts, caches and
// the allocator's pools have been filled once, and after the last; memory that does not grow ends close
// to where the first round left it.
#pragma once

#include <QString>

#include "bench/bench_files.h"

namespace sky::bench {

inline constexpr int kWindowRounds = 200;
inline constexpr int kScrollSteps = 10000;
inline constexpr int kScrollStepsARound = 100;

// Prints "memory.window_rounds.first N" and "memory.window_rounds.end N"; returns the exit status.
int RepeatWindowRounds(const BenchFiles& files);

// Prints "memory.scroll_steps.first N" and "memory.scroll_steps.end N"; returns the exit status.
int RepeatScrollSteps(const BenchFiles& files);

// Lets late layouts, repaints and deletions finish before the pages are counted.
void SettleFor(int ms);

} // namespace sky::bench
