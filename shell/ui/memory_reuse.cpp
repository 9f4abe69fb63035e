// The program's allocation policy; see memory_reuse.h.
#include "shell/ui/memory_reuse.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sky {

void ReuseFreedMemory() {
#if defined(__GLIBC__)
    // The largest values the C library accepts on 64-bit systems; setting them also fixes them, so that
    // neither moves with what the program happens to free first.
    constexpr int kLargest = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargest);
    mallopt(M_TRIM_THRESHOLD, kLargest);
#endif
}

} // namespace sky
