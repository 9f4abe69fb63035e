// See json_writer.h.
#include "cli/json_writer.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace sky::cli {

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    Separate();
    // nlohmann's own number printer, the one its dump calls, so that every double comes out in the digits
    // the command line has always written. RapidJSON's and the standard library's pick other digits for
    // some doubles (-1.0015754699707031 against ...032), and lay them out otherwise (1e-05 against 0.00001).
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    Append(digits.data(), static_cast<size_t>(end - digits.data()));
}

void JsonWriter::Quoted(std::string_view text) {
    // Most texts hold nothing to escape: a quote, a backslash or a control character.
    unsigned escaped = 0;
    for (unsigned char c : text) {
        escaped |= static_cast<unsigned>(c < 0x20) | static_cast<unsigned>(c == '"') |
                   static_cast<unsigned>(c == '\\');
    }
    if (escaped == 0) {
        char* out = buffer_.Push(text.size() + 2);
        out[0] = '"';
        std::memcpy(out + 1, text.data(), text.size());
        out[text.size() + 1] = '"';
        return;
    }
    const size_t start = buffer_.GetSize();
    escaper_.Reset(buffer_);
    escaper_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    // RapidJSON writes the hex digits of \u00XX in capitals; the answers have always had small letters.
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
