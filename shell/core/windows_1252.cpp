// Windows-1252 to UTF-8 and back; see windows_1252.h.
#include "shell/core/windows_1252.h"

#include <array>
#include <cstdint>

namespace sky {

namespace {

// The characters of the bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1; the undefined
// bytes keep their Latin-1 control characters.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t CodePoint(int byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<char32_t>(byte);
}

// Each byte's UTF-8 form, at most three bytes, and its length.
struct Encoded {
    char Bytes[3] = {};
    uint8_t Length = 0;
};

constexpr Encoded Encode(char32_t c) {
    Encoded e;
    if (c < 0x80) {
        e.Bytes[0] = static_cast<char>(c);
        e.Length = 1;
    } else if (c < 0x800) {
        e.Bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        e.Bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        e.Length = 2;
    } else {
        e.Bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        e.Bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        e.Bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        e.Length = 3;
    }
    return e;
}

constexpr std::array<Encoded, 256> MakeTable() {
    std::array<Encoded, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[static_cast<size_t>(byte)] = Encode(CodePoint(byte));
    }
    return table;
}

constexpr std::array<Encoded, 256> kTable = MakeTable();

// The next character of UTF-8 text at `i`, or nothing (a value above U+10FFFF) when the bytes there are
// not UTF-8; `i` moves past what was read.
char32_t NextCharacter(std::string_view text, size_t& i) {
    constexpr char32_t kInvalid = 0x110000;
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (continuation < 0 || lead > 0xF4) {
        return kInvalid;
    }
    char32_t c = lead & (0x3F >> continuation);
    for (int k = 0; k < continuation; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return kInvalid;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes) {
    // ASCII is the same in both, and most names are nothing else: runs of it are copied whole.
    size_t run = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80) {
            out.append(bytes.data() + run, i - run);
            out.append(kTable[byte].Bytes, kTable[byte].Length);
            run = i + 1;
        }
    }
    out.append(bytes.data() + run, bytes.size() - run);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendWindows1252AsUtf8(out, bytes);
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = NextCharacter(text, i);
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            byte = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHighControls[k] == c) {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        out.push_back(byte);
    }
    return out;
}

} // namespace sky
