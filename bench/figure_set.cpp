// The window benchmark's figures as JSON; see figure_set.h.
#include "bench/figure_set.h"

#include "bench/sample_statistics.h"

namespace sky::bench {

namespace {

nlohmann::json Summary(const std::vector<double>& samples) {
    nlohmann::json out;
    out["count"] = samples.size();
    // An empty series still gets a count of 0 and an empty samples array, but no median or
    // quartiles, so a reader must not expect those keys.
    if (!samples.empty()) {
        out["median"] = Median(samples);
        out["p25"] = Quantile(samples, 0.25);
        out["p75"] = Quantile(samples, 0.75);
    }
    out["samples"] = samples;
    return out;
}

} // namespace

nlohmann::json FigureSet::ToJson() const {
    nlohmann::json out;
    // Set before the loop because a default json value is null: with no timings recorded the key
    // would otherwise be missing.
    out["timings_ns"] = nlohmann::json::object();
    for (const auto& [name, samples] : Timings) {
        out["timings_ns"][name] = Summary(samples);
    }
    out["values"] = nlohmann::json::object();
    for (const auto& [name, samples] : Values) {
        out["values"][name] = Summary(samples);
    }
    out["problems"] = Problems;
    return out;
}

} // namespace sky::bench
