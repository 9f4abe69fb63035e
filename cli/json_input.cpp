// Field-by-field reading of a subcommand's input; see json_input.h.
#include "cli/json_input.h"

namespace sky::cli {

JsonInput::JsonInput(const Json& input) : input_(input) {
    if (!input_.is_object()) {
        throw InputError("each input must be a JSON object of field names and values");
    }
}

std::optional<int64_t> JsonInput::Take(const std::string& key, int64_t low, int64_t high) {
    claimed_.insert(key);
    auto it = input_.find(key);
    if (it == input_.end()) {
        return std::nullopt;
    }
    const std::string range = std::to_string(low) + ".." + std::to_string(high);
    if (!it->is_number_integer()) {
        throw InputError("field " + key + " must be a whole number in " + range + ", not " + it->dump());
    }
    int64_t value = 0;
    if (it->is_number_unsigned()) {
        uint64_t raw = it->get<uint64_t>();
        if (raw > static_cast<uint64_t>(INT64_MAX)) {
            throw InputError("field " + key + " is " + it->dump() + ", outside its range " + range);
        }
        value = static_cast<int64_t>(raw);
    } else {
        value = it->get<int64_t>();
    }
    if (value < low || value > high) {
        throw InputError("field " + key + " is " + std::to_string(value) + ", outside its range " + range);
    }
    return value;
}

void JsonInput::RejectUnknownKeys() const {
    for (const auto& [key, value] : input_.items()) {
        if (!claimed_.contains(key)) {
            throw InputError("unknown field " + key);
        }
    }
}

} // namespace sky::cli
