// See json_writer.h.
#include "cli/json_writer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace sky::cli {

void JsonWriter::PutDouble(double value) {
    if (!std::isfinite(value)) {
        PutNull();
        return;
    }
    // A whole number below 10^15 comes out of nlohmann's printer as its digits and ".0" (compared over
    // every such single and two hundred million doubles); written so directly, it is spared the search
    // for the shortest digits, and many of an answer's singles are whole (the mining rates, 1 and 2).
    // Zero is left to the printer, which keeps the sign of -0.0.
    if (std::fabs(value) < 1e15 && value == std::trunc(value) && value != 0) {
        constexpr size_t kWholeRoom = 18; // a sign, 15 digits and ".0"
        char* out = buffer_.Push(kWholeRoom);
        char* end = std::to_chars(out, out + kWholeRoom, static_cast<int64_t>(value)).ptr;
        end[0] = '.';
        end[1] = '0';
        buffer_.Pop(kWholeRoom - static_cast<size_t>(end + 2 - out));
        return;
    }
    // nlohmann's own number printer, the one its dump calls, so that every double comes out in the digits
    // the command line has always written. RapidJSON's and the standard library's pick other digits for
    // some doubles (-1.0015754699707031 against ...032), and lay them out otherwise (1e-05 against 0.00001).
    // The printer asks for room for the longest form it writes; what is left is given back.
    constexpr size_t kRoom = 64;
    char* out = buffer_.Push(kRoom);
    const char* end = nlohmann::detail::to_chars(out, out + kRoom, value);
    buffer_.Pop(kRoom - static_cast<size_t>(end - out));
}

namespace {

// The bytes a JSON text cannot hold as they are: a quote, a backslash and the control characters.
constexpr std::array<unsigned char, 256> kMustEscape = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 0x20; ++c) {
        table[static_cast<size_t>(c)] = 1;
    }
    table['"'] = 1;
    table['\\'] = 1;
    return table;
}();

// Writes `text` in quotes at `out`, as it is, and returns the end. Most texts hold nothing to escape, and
// most are a few letters long: each byte is copied and looked up in one pass, which for such texts costs
// less than a scan and a call of memcpy. `escaped` becomes non-zero when a byte needs escaping, and the
// caller writes the text again the slow way.
char* CopyQuoted(char* out, std::string_view text, unsigned char& escaped) {
    *out++ = '"';
    for (const char c : text) {
        *out++ = c;
        escaped |= kMustEscape[static_cast<unsigned char>(c)];
    }
    *out++ = '"';
    return out;
}

} // namespace

void JsonWriter::Quoted(std::string_view text) {
    unsigned char escaped = 0;
    char* const out = buffer_.Push(text.size() + 2);
    CopyQuoted(out, text, escaped);
    if (escaped != 0) {
        buffer_.Pop(text.size() + 2);
        Escaped(text);
    }
}

void JsonWriter::Escaped(std::string_view text) {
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

bool TextKeys::Fit(const ControlTexts& texts) const {
    return keys_.size() == texts.size() && !texts.empty() && texts.front().first == first_ &&
           texts.back().first == last_;
}

void TextKeys::Prepare(const ControlTexts& texts) {
    keys_.clear();
    const auto fitsAKey = [](const auto& entry) { return PreparedKey::Fits(entry.first); };
    if (texts.empty() || !std::all_of(texts.begin(), texts.end(), fitsAKey)) {
        return;
    }
    for (const auto& [control, text] : texts) {
        keys_.emplace_back(control);
    }
    first_ = texts.front().first;
    last_ = texts.back().first;
}

void TextKeys::Write(const ControlTexts& texts, JsonWriter& out) {
    if (!Fit(texts)) {
        Prepare(texts);
    }
    if (keys_.size() != texts.size()) {
        // A control name too long to prepare: every key is quoted as it comes.
        WriteTexts(texts, out);
        return;
    }
    out.PreparedTexts(keys_, texts);
}

void JsonWriter::PreparedTexts(const std::vector<PreparedKey>& keys, const ControlTexts& texts) {
    // Room for the whole object at once, each key taking the fixed copy of its room, and each text quoted
    // as Quoted quotes it. Most answers hold nothing to escape; when one does, the object
    // is written again field by field, the slow way.
    size_t room = PreparedKey::kRoom;
    for (const auto& entry : texts) {
        room += PreparedKey::kRoom + entry.second.size() + 2;
    }
    const size_t start = buffer_.GetSize();
    const bool comma = comma_;
    StartObject();
    char* const begin = buffer_.Push(room);
    char* at = begin;
    unsigned char escaped = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        assert(keys[i].Spells(texts[i].first));
        // The first key goes without its comma.
        const size_t skip = i == 0 ? 1 : 0;
        std::memcpy(at, keys[i].text_.data() + skip, PreparedKey::kRoom);
        at += keys[i].size_ - skip;
        at = CopyQuoted(at, texts[i].second, escaped);
    }
    buffer_.Pop(room - static_cast<size_t>(at - begin));
    if (escaped != 0) {
        buffer_.Pop(buffer_.GetSize() - start);
        comma_ = comma;
        StartObject();
        for (size_t i = 0; i < texts.size(); ++i) {
            Field(keys[i], texts[i].second);
        }
    }
    EndObject();
}

} // namespace sky::cli
