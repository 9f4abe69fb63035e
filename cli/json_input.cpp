// Field-by-field reading of a subcommand's input; see json_input.h.
#include "cli/json_input.h"

#include <cmath>

#include "cli/json_reader.h"

namespace sky::cli {

JsonInput::JsonInput(const InputObject& input) : input_(input) {
    if (!input_.IsObject()) {
        throw InputError("each input must be a JSON object of field names and values, not " +
                         Describe(input_.NotAnObject()));
    }
    if (input_.FieldCount() > kFewFields) {
        claimedMore_.resize(input_.FieldCount() - kFewFields);
    }
}

std::string RangeText(int64_t low, int64_t high) {
    return std::to_string(low) + ".." + std::to_string(high);
}

namespace {

InputError Outside(std::string_view name, const std::string& what, int64_t low, int64_t high) {
    return InputError("field " + std::string(name) + " is " + what + ", outside its range " +
                      RangeText(low, high));
}

} // namespace

int64_t WholeNumberInRange(const Json& value, std::string_view name, int64_t low, int64_t high) {
    // Unsigned values are compared as such, so that one beyond 64 signed bits cannot wrap into range.
    if (value.is_number_unsigned()) {
        const uint64_t raw = value.get<uint64_t>();
        if (high < 0 || raw > static_cast<uint64_t>(high) || static_cast<int64_t>(raw) < low) {
            throw Outside(name, std::to_string(raw), low, high);
        }
        return static_cast<int64_t>(raw);
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < low || number > high) {
            throw Outside(name, std::to_string(number), low, high);
        }
        return number;
    }
    // JSON reading keeps a whole number beyond 64 bits only as a double: it is out of range, not a fraction.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) >= 9.2e18) {
            throw Outside(name, std::string(number < 0 ? "a negative" : "a") + " whole number beyond 64 bits",
                          low, high);
        }
    }
    throw InputError("field " + std::string(name) + " must be a whole number in " + RangeText(low, high) +
                     ", not " + Describe(value));
}

void JsonInput::Claim(size_t field) {
    if (field < kFewFields) {
        claimedFew_.set(field);
    } else {
        claimedMore_[field - kFewFields] = true;
    }
}

bool JsonInput::Claimed(size_t field) const {
    return field < kFewFields ? claimedFew_.test(field) : claimedMore_[field - kFewFields];
}

bool JsonInput::Take(std::string_view key, int64_t low, int64_t high, int64_t& value) {
    const Json* given = Find(key);
    if (given == nullptr) {
        return false;
    }
    value = WholeNumberInRange(*given, key, low, high);
    return true;
}

const Json* JsonInput::Find(std::string_view key) {
    const size_t field = input_.FieldNamed(key);
    if (field == InputObject::kNoField) {
        return nullptr;
    }
    Claim(field);
    return &input_.Value(field);
}

void JsonInput::RejectUnknownKeys() const {
    // The first in byte order, not in the order given: the message names the same key whatever order a
    // script writes its fields in.
    std::optional<std::string_view> first;
    for (size_t field = 0; field < input_.FieldCount(); ++field) {
        if (!Claimed(field) && (!first || input_.Key(field) < *first)) {
            first = input_.Key(field);
        }
    }
    if (first) {
        throw InputError("unknown field " + Quoted(*first));
    }
}

} // namespace sky::cli
