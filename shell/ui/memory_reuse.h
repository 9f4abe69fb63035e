// How the program's memory is handed out and given back. Left to itself, the C library maps each large
// block (a window's backing store, a long list's layout) straight from the system and returns it when it
// is freed, but after the first such return it raises its threshold and takes blocks of that size from
// its heap instead, keeping them when they are freed. Memory then climbs by a couple of megabytes on the
// second opening of the tool windows, stays there, and a leak hides in that step. Taking every block from
// the heap and keeping what is freed there for the next window makes the program reach its working size on
// the first opening and stay at it; a window opened again reuses pages already in memory.
#pragma once

namespace sky {

// main calls it first, before anything is allocated that the program keeps.
void ReuseFreedMemory();

} // namespace sky
