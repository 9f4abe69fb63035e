// See message_text.h.
#include "cli/message_text.h"

#include <cstdint>

namespace sky::cli {

namespace {

// The length of the well-formed UTF-8 sequence of a printable character at the start of `text`, or 0.
size_t PrintableCharacter(std::string_view text) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) {
        return 1;
    }
    size_t length = 0;
    uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates, beyond Unicode, and the C1 controls (a terminal takes U+009B for an
    // escape sequence).
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || code < 0xA0) {
        return 0;
    }
    return length;
}

} // namespace

std::string MessageText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const size_t length = PrintableCharacter(text); length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        const auto c = static_cast<unsigned char>(text.front());
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        text.remove_prefix(1);
    }
    return out;
}

} // namespace sky::cli
