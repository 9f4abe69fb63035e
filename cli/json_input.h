// Reading a subcommand's input object field by field: each field is optional, must be a whole number
// within its control's range when present, and any key that no field claims is an error.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "cli/subcommand.h"

namespace sky::cli {

class JsonInput {
public:
    explicit JsonInput(const Json& input);

    // Stores the field into `target` when present; leaves `target` alone otherwise. Throws InputError
    // naming the field and its range for a value that is not a whole number in [low, high].
    template <typename Int> void Integer(const std::string& key, int64_t low, int64_t high, Int& target) {
        if (auto value = Take(key, low, high)) {
            target = static_cast<Int>(*value);
        }
    }

    // Throws InputError for the first key that no Integer call claimed.
    void RejectUnknownKeys() const;

private:
    std::optional<int64_t> Take(const std::string& key, int64_t low, int64_t high);

    const Json& input_;
    std::set<std::string> claimed_;
};

} // namespace sky::cli
