// Writing the command line's compact JSON answers value by value, straight into the answer's text, with
// no tree of values in between: a stream answers thousands of objects a second, and building and freeing
// a tree for each cost ten times what the calculation does.
//
// The answers keep the exact form the command line has always written (nlohmann's dump), since scripts
// may compare them as text. Each piece comes from a library: texts that need escaping are escaped by
// RapidJSON's writer (with its capital hex digits turned to nlohmann's small ones: "\u001f"), whole
// numbers are printed by the standard library, floating point numbers by nlohmann's own printer ("1.0",
// "0.0001", "1e-05"; a whole one below 10^15 by the standard library in the form that printer gives it).
// What is left here is the commas and brackets, and copying texts that need no escape, which is most of
// an answer: RapidJSON's writer moves every byte through its escape table one at a time, which alone
// cost more than the calculation.
#pragma once

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shell/core/control_texts.h"

namespace sky::cli {

// A key written over and over (a column of rows), quoted once: copying it is then one move of a fixed
// size, where a key's own length would cost a call of memcpy for every row.
class PreparedKey {
public:
    static constexpr size_t kRoom = 48;
    // The comma before a key, its quotes and its colon take four bytes of the room.
    static bool Fits(std::string_view key) { return key.size() + 4 <= kRoom; }

    explicit PreparedKey(std::string_view key) : size_(key.size() + 4) {
        assert(key.find_first_of("\"\\") == std::string_view::npos);
        if (!Fits(key)) {
            throw std::length_error("a prepared key of over " + std::to_string(kRoom - 4) + " bytes");
        }
        text_[0] = ',';
        text_[1] = '"';
        std::memcpy(text_.data() + 2, key.data(), key.size());
        text_[key.size() + 2] = '"';
        text_[key.size() + 3] = ':';
    }

    // Whether this is the key `key` (for checks).
    bool Spells(std::string_view key) const {
        return size_ == key.size() + 4 && std::string_view(text_.data() + 2, key.size()) == key;
    }

private:
    friend class JsonWriter;
    // The key with a comma before it; one byte more than is ever copied, so that the copy without the
    // comma, from the second byte, is as long.
    std::array<char, kRoom + 1> text_{};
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
        comma_ = false;
    }

    // The answer so far, valid until the next call that writes.
    std::string_view Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

    void StartObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void StartArray() { Open('['); }
    void EndArray() { Close(']'); }

    // A key whose value comes next, by a call of its own. Keys are the program's own field and control
    // names, letters and digits that need no escape, so they are copied as they are.
    template <typename Name> void Key(const Name& key) {
        PutKey(key);
        comma_ = false;
    }

    template <typename Whole> void Int(Whole value) {
        static_assert(std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>, "a whole number");
        Separate();
        PutInt(value);
    }
    void Null() {
        Separate();
        PutNull();
    }
    // A number that is not finite is written as null, as nlohmann writes it.
    void Double(double value) {
        Separate();
        PutDouble(value);
    }
    // Texts must be UTF-8, as every text of the program is: the reader refuses input that is not, and
    // names from the game's files are converted before they get here.
    void String(std::string_view text) {
        Separate();
        Quoted(text);
    }

    // A key and its value: a whole number, a single or double, or a text. The key is a string_view, a
    // PreparedKey, or a literal of the program's code.
    template <typename Name, typename Value> void Field(const Name& key, const Value& value) {
        PutKey(key);
        comma_ = true;
        Put(value);
    }

    // Every input of a core's table that its record holds, in the table's order and by the rows' names.
    template <typename Table, typename Record> void Inputs(const Table& table, const Record& record) {
        for (const auto& field : table) {
            if (field.Member.InRecord()) {
                Field(field.Name, field.Member.Get(record));
            }
        }
    }

private:
    // The comma before every value but a container's first, and none between a key and its value: one
    // flag is enough, since a container, once closed, is a value of the one around it.
    void Separate() {
        if (comma_) {
            buffer_.Put(',');
        }
        comma_ = true;
    }
    void Open(char bracket) {
        Separate();
        buffer_.Put(bracket);
        comma_ = false;
    }
    void Close(char bracket) {
        buffer_.Put(bracket);
        comma_ = true;
    }

    // The pieces, written where the answer stands. A key brings the comma before it when one is due: the
    // comma is written first and then written over when it is not, which spares a test and a push of
    // its own for every field.
    void PutKey(std::string_view key) {
        assert(key.find_first_of("\"\\") == std::string_view::npos);
        char* out = buffer_.Push(key.size() + 4);
        out[0] = ',';
        out += comma_;
        out[0] = '"';
        std::memcpy(out + 1, key.data(), key.size());
        out[key.size() + 1] = '"';
        out[key.size() + 2] = ':';
        buffer_.Pop(comma_ ? 0 : 1);
    }
    // A key spelt out in the program's code: its length is known when the program is compiled, so the
    // copy is a few moves, where a length known only when running costs a call of memcpy. An answer has
    // over a hundred of them.
    template <size_t N> void PutKey(const char (&key)[N]) {
        static_assert(N > 1, "a key of at least one letter");
        assert(key[N - 1] == '\0');
        char* out = buffer_.Push(N + 3);
        out[0] = ',';
        out += comma_;
        out[0] = '"';
        std::memcpy(out + 1, key, N - 1);
        out[N] = '"';
        out[N + 1] = ':';
        buffer_.Pop(comma_ ? 0 : 1);
    }
    void PutKey(const PreparedKey& key) {
        std::memcpy(buffer_.Push(PreparedKey::kRoom), key.text_.data() + (comma_ ? 0 : 1),
                    PreparedKey::kRoom);
        buffer_.Pop(PreparedKey::kRoom - key.size_ + (comma_ ? 0 : 1));
    }
    template <typename Whole>
    requires std::is_integral_v<Whole>
    void PutInt(Whole value) {
        // Printed straight into the answer, in room for the longest 64-bit number, and the rest given back.
        constexpr size_t kRoom = 20;
        char* out = buffer_.Push(kRoom);
        const char* end = std::to_chars(out, out + kRoom, value).ptr;
        buffer_.Pop(kRoom - static_cast<size_t>(end - out));
    }
    void PutNull() { std::memcpy(buffer_.Push(4), "null", 4); }
    void PutDouble(double value);
    void Quoted(std::string_view text);
    // For TextKeys: a texts object whose keys are prepared, one for each text.
    friend class TextKeys;
    void PreparedTexts(const std::vector<PreparedKey>& keys, const ControlTexts& texts);
    // The slow way, for a text that holds something to escape.
    void Escaped(std::string_view text);

    template <typename Whole>
    requires std::is_integral_v<Whole>
    void Put(Whole value) {
        static_assert(!std::is_same_v<Whole, bool>, "a whole number");
        PutInt(value);
    }
    // A single is written as the double it widens to, which reads back as the same single.
    void Put(float value) { PutDouble(static_cast<double>(value)); }
    void Put(double value) { PutDouble(value); }
    void Put(std::string_view text) { Quoted(text); }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> escaper_;
    bool comma_ = false;
};

// A window's texts as one object, control name to text, in the display's order.
void WriteTexts(const ControlTexts& texts, JsonWriter& out);

// The same for a list kept from one answer to the next, which a display rewrites in place: the controls
// stay, only their texts change. Their names are quoted once and copied as prepared keys; they are quoted
// anew whenever the list is not the one they came from (another length, another first or last control,
// which is how a display tells that it must name its controls again).
class TextKeys {
public:
    void Write(const ControlTexts& texts, JsonWriter& out);

private:
    bool Fit(const ControlTexts& texts) const;
    void Prepare(const ControlTexts& texts);

    std::vector<PreparedKey> keys_;
    std::string first_;
    std::string last_;
};

} // namespace sky::cli
