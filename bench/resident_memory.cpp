// Reading the resident set; see resident_memory.h.
#include "bench/resident_memory.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace sky::bench {

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0;
    // The second number in statm; the total before it is read just to get past it.
    int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        throw std::runtime_error("cannot read /proc/self/statm");
    }
    // The kernel counts in pages: 5,000 pages of 4,096 bytes are 20,480,000 bytes.
    return residentPages * static_cast<int64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace sky::bench
