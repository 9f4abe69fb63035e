// See json_writer.h.
#include "cli/json_writer.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace sky::cli {

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        writer_.Null();
        return;
    }
    // nlohmann's own number printer, the one its dump calls, so that every double comes out in the digits
    // the command line has always written. RapidJSON's Grisu2 picks other digits for some (-1.0015754699707031
    // becomes ...032), and its layout differs (1e-05 against 0.00001).
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    writer_.RawValue(digits.data(), static_cast<size_t>(end - digits.data()), rapidjson::kNumberType);
}

void JsonWriter::String(std::string_view text) {
    // RapidJSON writes the hex digits of \u00XX in capitals; the answers have always had small letters.
    // Only a control character is written that way, and most texts hold none.
    bool control = false;
    for (unsigned char c : text) {
        control |= c < 0x20;
    }
    const size_t start = buffer_.GetSize();
    writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    if (!control) {
        return;
    }
    // Walking escape by escape keeps a "\\u" of the text itself (an escaped backslash and a letter u)
    // from being taken for one.
    char* written = const_cast<char*>(buffer_.GetString());
    for (size_t i = start; i + 1 < buffer_.GetSize(); ++i) {
        if (written[i] != '\\') {
            continue;
        }
        if (written[i + 1] == 'u') {
            for (size_t digit = i + 2; digit < i + 6; ++digit) {
                if (written[digit] >= 'A' && written[digit] <= 'F') {
                    written[digit] = static_cast<char>(written[digit] - 'A' + 'a');
                }
            }
            i += 5;
        } else {
            ++i;
        }
    }
}

void WriteTexts(const ControlTexts& texts, JsonWriter& out) {
    out.StartObject();
    for (const auto& [control, text] : texts) {
        out.Field(control, text);
    }
    out.EndObject();
}

} // namespace sky::cli
