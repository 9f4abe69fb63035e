// Field-by-field reading of a subcommand's input; see json_input.h.
#include "cli/json_input.h"

#include <cmath>

#include "cli/json_reader.h"

namespace sky::cli {

JsonInput::JsonInput(const Json& input) : input_(input) {
    if (!input_.is_object()) {
        throw InputError("each input must be a JSON object of field names and values, not " + Describe(input));
    }
}

std::string RangeText(int64_t low, int64_t high) { return std::to_string(low) + ".." + std::to_string(high); }

int64_t WholeNumberInRange(const Json& value, const std::string& name, int64_t low, int64_t high) {
    const std::string range = RangeText(low, high);
    const auto outside = [&](const std::string& what) {
        return InputError("field " + name + " is " + what + ", outside its range " + range);
    };
    // JSON reading keeps a whole number beyond 64 bits only as a double: it is out of range, not a fraction.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) >= 9.2e18) {
            throw outside(std::string(number < 0 ? "a negative" : "a") + " whole number beyond 64 bits");
        }
    }
    if (!value.is_number_integer()) {
        throw InputError("field " + name + " must be a whole number in " + range + ", not " + Describe(value));
    }
    // Unsigned values are compared as such, so that one beyond 64 signed bits cannot wrap into range.
    if (value.is_number_unsigned()) {
        const uint64_t raw = value.get<uint64_t>();
        if (high < 0 || raw > static_cast<uint64_t>(high) || static_cast<int64_t>(raw) < low) {
            throw outside(std::to_string(raw));
        }
        return static_cast<int64_t>(raw);
    }
    const int64_t number = value.get<int64_t>();
    if (number < low || number > high) {
        throw outside(std::to_string(number));
    }
    return number;
}

std::optional<int64_t> JsonInput::Take(const std::string& key, int64_t low, int64_t high) {
    const Json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return WholeNumberInRange(*value, key, low, high);
}

const Json* JsonInput::Find(const std::string& key) {
    claimed_.insert(key);
    auto it = input_.find(key);
    return it == input_.end() ? nullptr : &*it;
}

void JsonInput::RejectUnknownKeys() const {
    for (const auto& [key, value] : input_.items()) {
        if (!claimed_.contains(key)) {
            throw InputError("unknown field " + Quoted(key));
        }
    }
}

} // namespace sky::cli
