// Robust figures of repeated timings: the median, and the quartiles that show how wide the spread was.
// Medians, not means, because other programs share the machine and a few slow samples must not move a
// figure.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace sky::bench {

using Clock = std::chrono::steady_clock;

inline double NanosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// CPU time of the whole process, every thread counted (Qt's painting hands large fills to a pool of
// threads): the work a figure cost, whatever else the machine was running at the time.
inline double ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The value below which `fraction` (0 to 1) of the samples lie, interpolated between neighbours.
inline double Quantile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        throw std::invalid_argument("no samples to take a figure from");
    }
    std::sort(samples.begin(), samples.end());
    const double position = fraction * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<size_t>(position);
    const size_t above = std::min(below + 1, samples.size() - 1);
    const double weight = position - static_cast<double>(below);
    return samples[below] * (1.0 - weight) + samples[above] * weight;
}

inline double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

} // namespace sky::bench
