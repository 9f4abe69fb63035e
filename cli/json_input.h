// Reading a subcommand's input object field by field: each field is optional, must be a whole number
// within its control's range when present, and any key that no field claims is an error.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "cli/subcommand.h"
#include "shell/core/input_field.h"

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

    // The same for the input `field` of a core's table, by its name and within its range.
    template <typename Record, typename Int> void Integer(const InputField<Record>& field, Int& target) {
        Integer(std::string(field.Name), field.Low, field.High, target);
    }

    // Every input of `table` that its record holds, in the table's order, into `record`.
    template <typename Table, typename Record> void Fields(const Table& table, Record& record) {
        for (const auto& field : table) {
            Field(field, record);
        }
    }

    // One input of a table into its member of `record`.
    template <typename Record> void Field(const InputField<Record>& field, Record& record) {
        if (!field.Member.InRecord()) {
            return;
        }
        if (auto value = Take(std::string(field.Name), field.Low, field.High)) {
            field.Member.Set(record, static_cast<int32_t>(*value));
        }
    }

    // The field of another kind (a text, a table) for the caller to read, or nullptr when absent; the key
    // counts as known either way.
    const Json* Find(const std::string& key);

    bool Has(const std::string& key) const { return input_.contains(key); }

    // Throws InputError for the first key that no Integer or Find call claimed.
    void RejectUnknownKeys() const;

private:
    std::optional<int64_t> Take(const std::string& key, int64_t low, int64_t high);

    const Json& input_;
    std::set<std::string> claimed_;
};

// The range "low..high" as messages write it.
std::string RangeText(int64_t low, int64_t high);

// Checks a whole number against [low, high] as Integer does; `name` is the field as the message names it.
int64_t WholeNumberInRange(const Json& value, const std::string& name, int64_t low, int64_t high);

} // namespace sky::cli
