// What the window benchmark measured: named timings (every sample, in nanoseconds), named single values
// (bytes, counts) and notes on what could not be measured. The checker reads it back from JSON; the
// medians and quartiles are computed here so that the file shows them beside the samples they came from.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sky::bench {

struct FigureSet {
    std::map<std::string, std::vector<double>> Timings;
    std::map<std::string, std::vector<double>> Values;
    std::vector<std::string> Problems;

    nlohmann::json ToJson() const;
};

} // namespace sky::bench
