// Writing the command line's compact JSON answers value by value, straight into the answer's text, with
// no tree of values in between: a stream answers thousands of objects a second, and building and freeing
// a tree for each cost ten times what the calculation does.
//
// RapidJSON's writer does the nesting, the commas and the escaping. The answers keep the exact form the
// command line has always written (nlohmann's dump), which differs from RapidJSON's own in two places,
// both settled here: a control character is escaped with small hex letters ("\u001f"), and a floating
// point number takes nlohmann's digits and layout ("1.0", "0.0001", "1e-05"), since scripts may compare
// answers as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shell/core/control_texts.h"

namespace sky::cli {

class JsonWriter {
public:
    JsonWriter() : writer_(buffer_) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Starts a new answer; the memory of the last one is kept for it.
    void Clear() {
        buffer_.Clear();
        writer_.Reset(buffer_);
    }

    // The answer so far, valid until the next call that writes.
    std::string_view Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

    void StartObject() { writer_.StartObject(); }
    void EndObject() { writer_.EndObject(); }
    void StartArray() { writer_.StartArray(); }
    void EndArray() { writer_.EndArray(); }

    // Keys are the program's own field and control names; they are escaped all the same.
    void Key(std::string_view key) { String(key); }

    void Int(int64_t value) { writer_.Int64(value); }
    void Unsigned(uint64_t value) { writer_.Uint64(value); }
    void Null() { writer_.Null(); }
    // A number that is not finite is written as null, as nlohmann writes it.
    void Double(double value);
    // Texts must be UTF-8, as every text of the program is: the reader refuses input that is not, and
    // names from the game's files are converted before they get here.
    void String(std::string_view text);

    template <typename Int> void Field(std::string_view key, Int value) {
        static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>, "a whole number");
        Key(key);
        if constexpr (std::is_signed_v<Int>) {
            writer_.Int64(value);
        } else {
            writer_.Uint64(value);
        }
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

private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

// A window's texts as one object, control name to text, in the display's order.
void WriteTexts(const ControlTexts& texts, JsonWriter& out);

} // namespace sky::cli
