// Reading a subcommand's input object field by field: each field is optional, must be a whole number
// within its control's range when present, and any key that no field claims is an error.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/input_object.h"
#include "cli/subcommand.h"
#include "shell/core/input_field.h"

namespace sky::cli {

class JsonInput {
public:
    explicit JsonInput(const InputObject& input);

    // Stores the field into `target` when present; leaves `target` alone otherwise. Throws InputError
    // naming the field and its range for a value that is not a whole number in [low, high].
    // (The test for a field that is surely absent is made here, where it costs a few instructions, rather
    // than in a call for every field asked for.)
    template <typename Int> void Integer(std::string_view key, int64_t low, int64_t high, Int& target) {
        if (!input_.MayHold(key)) {
            return;
        }
        if (int64_t value = 0; Take(key, low, high, value)) {
            target = static_cast<Int>(value);
        }
    }

    // The same for the input `field` of a core's table, by its name and within its range.
    template <typename Record, typename Int> void Integer(const InputField<Record>& field, Int& target) {
        Integer(field.Name, field.Low, field.High, target);
    }

    // Every input of `table` that its record holds, in the table's order, into `record`.
    template <typename Table, typename Record> void Fields(const Table& table, Record& record) {
        for (const auto& field : table) {
            Field(field, record);
        }
    }

    // One input of a table into its member of `record`.
    template <typename Record> void Field(const InputField<Record>& field, Record& record) {
        if (!field.Member.InRecord() || !input_.MayHold(field.Name)) {
            return;
        }
        if (int64_t value = 0; Take(field.Name, field.Low, field.High, value)) {
            field.Member.Set(record, static_cast<int32_t>(value));
        }
    }

    // The field of another kind (a text, a table) for the caller to read, or nullptr when absent; the key
    // counts as known either way.
    const Json* Find(std::string_view key);

    bool Has(std::string_view key) const { return input_.FieldNamed(key) != InputObject::kNoField; }

    // Throws InputError for the first key, in byte order, that no Integer or Find call claimed.
    void RejectUnknownKeys() const;

private:
    // True, with the number in `value`, when the field is present. Not a std::optional: the compiler
    // builds one in memory, its flag as a single byte, and reads it back as whole words, a stall of the
    // processor on every field asked for, and a handler asks for every field it knows.
    bool Take(std::string_view key, int64_t low, int64_t high, int64_t& value);

    void Claim(size_t field);
    bool Claimed(size_t field) const;

    const InputObject& input_;
    // A mark per field of the input, by its place: the first fields' in a word of bits, so that reading
    // an ordinary object allocates nothing.
    static constexpr size_t kFewFields = 64;
    std::bitset<kFewFields> claimedFew_;
    std::vector<bool> claimedMore_;
};

// The range "low..high" as messages write it.
std::string RangeText(int64_t low, int64_t high);

// Checks a whole number against [low, high] as Integer does; `name` is the field as the message names it.
int64_t WholeNumberInRange(const Json& value, std::string_view name, int64_t low, int64_t high);

} // namespace sky::cli
