// Writing the command line's compact JSON answers value by value, straight into the answer's text, with
// no tree of values in between: a stream answers thousands of objects a second, and building and freeing
// a tree for each cost ten times what the calculation does.
//
// The answers keep the exact form the command line has always written (nlohmann's dump), since scripts
// may compare them as text. Each piece comes from a library: texts that need escaping are escaped by
// RapidJSON's writer (with its capital hex digits turned to nlohmann's small ones: "\u001f"), whole
// numbers are printed by the standard library, floating point numbers by nlohmann's own printer ("1.0",
// "0.0001", "1e-05"). What is left here is the commas and brackets, and copying texts that need no
// escape, which is most of an answer: RapidJSON's writer moves every byte through its escape table one
// at a time, which alone cost more than the calculation.
#pragma once

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shell/core/control_texts.h"

namespace sky::cli {

// A key written over and over (a column of rows), quoted once: copying it is then one move of a fixed
// size, where a key's own length would cost a call of memcpy for every row.
class PreparedKey {
public:
    static constexpr size_t kRoom = 48;
    explicit PreparedKey(std::string_view key) : size_(key.size() + 3) {
        assert(size_ <= kRoom && key.find_first_of("\"\\") == std::string_view::npos);
        text_[0] = '"';
        std::memcpy(text_.data() + 1, key.data(), key.size());
        text_[key.size() + 1] = '"';
        text_[key.size() + 2] = ':';
    }

private:
    friend class JsonWriter;
    std::array<char, kRoom> text_{};
    size_t size_;
};

class JsonWriter {
public:
    JsonWriter() : escaper_(buffer_) { Clear(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Starts a new answer; the memory of the last one is kept for it.
    void Clear() {
        buffer_.Clear();
        depth_ = 0;
        first_[0] = true;
        afterKey_ = false;
    }

    // The answer so far, valid until the next call that writes.
    std::string_view Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

    void StartObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void StartArray() { Open('['); }
    void EndArray() { Close(']'); }

    // Keys are the program's own field and control names, letters and digits that need no escape, so
    // they are copied as they are.
    void Key(std::string_view key) {
        assert(key.find_first_of("\"\\") == std::string_view::npos);
        Separate();
        char* out = buffer_.Push(key.size() + 3);
        out[0] = '"';
        std::memcpy(out + 1, key.data(), key.size());
        out[key.size() + 1] = '"';
        out[key.size() + 2] = ':';
        afterKey_ = true;
    }

    void Key(const PreparedKey& key) {
        Separate();
        std::memcpy(buffer_.Push(PreparedKey::kRoom), key.text_.data(), PreparedKey::kRoom);
        buffer_.Pop(PreparedKey::kRoom - key.size_);
        afterKey_ = true;
    }

    template <typename Whole> void Int(Whole value) {
        static_assert(std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>, "a whole number");
        Separate();
        std::array<char, 24> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        Append(digits.data(), static_cast<size_t>(end - digits.data()));
    }
    void Null() {
        Separate();
        Append("null", 4);
    }
    // A number that is not finite is written as null, as nlohmann writes it.
    void Double(double value);
    // Texts must be UTF-8, as every text of the program is: the reader refuses input that is not, and
    // names from the game's files are converted before they get here.
    void String(std::string_view text) {
        Separate();
        Quoted(text);
    }

    template <typename Whole> void Field(std::string_view key, Whole value) {
        Key(key);
        Int(value);
    }
    void Field(std::string_view key, float value) {
        Key(key);
        // A single is written as the double it widens to, which reads back as the same single.
        Double(static_cast<double>(value));
    }
    void Field(std::string_view key, double value) {
        Key(key);
        Double(value);
    }
    void Field(std::string_view key, std::string_view text) {
        Key(key);
        String(text);
    }
    void Field(std::string_view key, const std::string& text) { Field(key, std::string_view(text)); }
    void Field(std::string_view key, const char* text) { Field(key, std::string_view(text)); }

    // Every input of a core's table that its record holds, in the table's order and by the rows' names.
    template <typename Table, typename Record> void Inputs(const Table& table, const Record& record) {
        for (const auto& field : table) {
            if (field.Member.InRecord()) {
                Field(field.Name, field.Member.Get(record));
            }
        }
    }

private:
    // Nesting deeper than any answer goes is a fault of the program, not of an input.
    static constexpr int kDeepest = 16;

    void Open(char bracket) {
        Separate();
        buffer_.Put(bracket);
        assert(depth_ < kDeepest);
        first_[static_cast<size_t>(++depth_)] = true;
    }
    void Close(char bracket) {
        buffer_.Put(bracket);
        --depth_;
    }
    // The comma before every value but a container's first, and none after a key.
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        bool& first = first_[static_cast<size_t>(depth_)];
        if (!first) {
            buffer_.Put(',');
        }
        first = false;
    }
    void Append(const char* text, size_t size) { std::memcpy(buffer_.Push(size), text, size); }
    void Quoted(std::string_view text);

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> escaper_;
    std::array<bool, kDeepest + 1> first_{};
    int depth_ = 0;
    bool afterKey_ = false;
};

// A window's texts as one object, control name to text, in the display's order.
void WriteTexts(const ControlTexts& texts, JsonWriter& out);

} // namespace sky::cli
