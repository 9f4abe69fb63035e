// One input of a stream subcommand as the reader leaves it for the handler: an object's fields in the
// order given, or, for an input that is no object, the value itself (for the message that refuses it).
//
// The inputs are flat objects of numbers, thousands a second, so the fields are not a tree: they are one
// list of keys and values that the reader keeps from one input to the next, and the keys stay where the
// reader decoded them, in its own copy of the text. An object of numbers is then read without allocating
// anything once the first inputs have set the sizes. A value of another kind (a text, a factor table) is
// an nlohmann value of its own, as a handler reads it. An input is valid until the next is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"

namespace sky::cli {

class InputObject {
public:
    static constexpr size_t kNoField = static_cast<size_t>(-1);

    InputObject() : index_(KeyOrder{this}) {}
    // The index refers to this object's own keys.
    InputObject(const InputObject&) = delete;
    InputObject& operator=(const InputObject&) = delete;

    bool IsObject() const { return isObject_; }
    // The input when it is not an object.
    const Json& NotAnObject() const { return notObject_; }

    size_t FieldCount() const { return fields_.size(); }
    std::string_view Key(size_t field) const { return {fields_[field].Key, fields_[field].KeySize}; }
    const Json& Value(size_t field) const { return fields_[field].Value; }

    // False when the object surely has no field named `key`. A handler asks for every field it knows,
    // and an input gives a few: most keys asked for are told absent by one bit.
    bool MayHold(std::string_view key) const { return (signatures_ & Signature(key)) != 0; }

    // The field named `key`, or kNoField.
    size_t FieldNamed(std::string_view key) const { return MayHold(key) ? Search(key) : kNoField; }

    // For the reader. Empties the input for the next one, keeping the memory of an ordinary one.
    void Clear();
    // The input becomes an empty object.
    void StartObject() { isObject_ = true; }
    // Where the input goes when it is not an object.
    Json& NotAnObjectSlot() { return notObject_; }
    // Names the next field `key`, which must stay where it is as long as the input; false when the object
    // has a field of that name already.
    bool AddKey(std::string_view key);
    // Adds the field that AddKey named, with a value made from `value`, and returns the value's place,
    // valid until the next field is added.
    template <typename Given> Json& AddValue(Given&& value) {
        fields_.emplace_back(nextKey_, std::forward<Given>(value));
        signatures_ |= Signature(nextKey_);
        if (fields_.size() > kScannedFields) {
            Index();
        }
        return fields_.back().Value;
    }

private:
    struct Field {
        template <typename Given>
        Field(std::string_view key, Given&& value)
            : Key(key.data()), KeySize(key.size()), Value(std::forward<Given>(value)) {}
        const char* Key;
        size_t KeySize;
        Json Value;
    };

    // One bit of 64 for a key, from its length and its last byte, which tell most field names apart.
    static uint64_t Signature(std::string_view key) {
        const unsigned last = key.empty() ? 0 : static_cast<unsigned char>(key.back());
        return uint64_t{1} << ((key.size() + last * 3) & 63);
    }
    size_t Search(std::string_view key) const;
    // Adds the last field to the index, and every field before it when it is the first beyond a scan.
    void Index();

    // Orders field numbers by their keys, and finds a key among them without making a text of it.
    struct KeyOrder {
        using is_transparent = void;
        const InputObject* Input;
        bool operator()(uint32_t a, uint32_t b) const { return Input->Key(a) < Input->Key(b); }
        bool operator()(uint32_t a, std::string_view b) const { return Input->Key(a) < b; }
        bool operator()(std::string_view a, uint32_t b) const { return a < Input->Key(b); }
    };

    // An object of a few fields is searched from end to end, which is quicker than any index. Beyond
    // this many, the fields are indexed, so that an object of a million keys is not read in quadratic
    // time for its duplicates.
    static constexpr size_t kScannedFields = 16;

    bool isObject_ = false;
    Json notObject_;
    std::vector<Field> fields_;
    uint64_t signatures_ = 0; // the bits of every key
    std::string_view nextKey_;
    std::set<uint32_t, KeyOrder> index_;
};

} // namespace sky::cli
