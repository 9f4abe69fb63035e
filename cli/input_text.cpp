// The stream's bytes in chunks, and the end of each value; see input_text.h.
#include "cli/input_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace sky::cli {

namespace {

constexpr size_t kChunk = 16 * 1024;
// Room after the last byte read for the 0 after a value, and for readers that load 16 bytes at a time.
constexpr size_t kSlack = 32;
// What one huge value made the buffer hold is given back once the value has been read.
constexpr size_t kKeptBytes = 1024 * 1024;

bool Blank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

// The bytes that end a number or a literal.
bool Delimiter(char c) {
    return Blank(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

} // namespace

bool InputText::Fill() {
    if (ended_) {
        return false;
    }
    if (next_ == filled_ && bytes_.size() > kKeptBytes) {
        bytes_ = {};
        next_ = filled_ = 0;
    }
    // The unread bytes move to the front, so that the buffer grows only for a value longer than a chunk.
    if (next_ > 0) {
        std::memmove(bytes_.data(), bytes_.data() + next_, filled_ - next_);
        filled_ -= next_;
        next_ = 0;
    }
    if (bytes_.size() < filled_ + kChunk + kSlack) {
        bytes_.resize(std::max(bytes_.size() * 2, filled_ + kChunk + kSlack));
    }
    std::streamsize room = static_cast<std::streamsize>(bytes_.size() - kSlack - filled_);
    std::streamsize ready = source_.in_avail();
    if (ready <= 0) {
        // Nothing is waiting in the stream's buffer: one byte is waited for, and whatever came with it is
        // taken too.
        const int c = source_.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Once ended, a terminal is not asked again.
            ended_ = true;
            return false;
        }
        bytes_[filled_++] = static_cast<char>(c);
        --room;
        ready = source_.in_avail();
    }
    if (ready > 0 && room > 0) {
        filled_ += static_cast<size_t>(source_.sgetn(bytes_.data() + filled_, std::min(ready, room)));
    }
    return true;
}

bool InputText::SkipBlanks() {
    for (;;) {
        while (next_ < filled_) {
            if (!Blank(bytes_[next_])) {
                return true;
            }
            ++next_;
        }
        if (!Fill()) {
            return false;
        }
    }
}

bool InputText::SkipPrefix(const char* bytes, size_t size) {
    while (filled_ - next_ < size && Fill()) {
    }
    if (filled_ - next_ < size || std::memcmp(bytes_.data() + next_, bytes, size) != 0) {
        return false;
    }
    next_ += size;
    return true;
}

namespace {

// What a byte means to the scan: most mean nothing, and are passed over by one look at this table.
enum ByteRole : unsigned char { kPlain, kQuote, kBackslash, kOpening, kClosing };

constexpr std::array<unsigned char, 256> kRoles = [] {
    std::array<unsigned char, 256> roles{};
    roles['"'] = kQuote;
    roles['\\'] = kBackslash;
    roles['{'] = roles['['] = kOpening;
    roles['}'] = roles[']'] = kClosing;
    return roles;
}();

} // namespace

bool InputText::ScanToEnd() {
    const unsigned char* const text = reinterpret_cast<const unsigned char*>(bytes_.data() + next_);
    const size_t size = filled_ - next_;
    Scan s = scan_;
    size_t at = s.At;
    if (at == 0) {
        if (size == 0) {
            return false;
        }
        const unsigned char first = text[0];
        s.Kind = first == '{' || first == '[' ? '{' : first == '"' ? '"' : 0;
        s.Depth = s.DeepestDepth = s.Kind == '{' ? 1 : 0;
        s.InText = s.Kind == '"';
        at = 1;
    }
    bool found = false;
    if (s.Kind == 0) {
        while (at < size && !Delimiter(static_cast<char>(text[at]))) {
            ++at;
        }
        found = at < size;
    }
    while (!found && at < size) {
        if (s.Escaped) {
            ++at;
            s.Escaped = false;
            continue;
        }
        if (s.InText) {
            // A text is passed over up to its closing quote, escapes and all.
            while (at < size && (kRoles[text[at]] == kPlain || kRoles[text[at]] > kBackslash)) {
                ++at;
            }
            if (at == size) {
                break;
            }
            s.Escaped = text[at] == '\\';
            s.Escapes |= s.Escaped;
            s.InText = s.Escaped;
            found = !s.InText && s.Kind == '"';
            ++at;
            continue;
        }
        while (at < size && kRoles[text[at]] == kPlain) {
            ++at;
        }
        if (at == size) {
            break;
        }
        switch (kRoles[text[at++]]) {
        case kQuote:
            s.InText = true;
            break;
        case kOpening:
            s.DeepestDepth = std::max(s.DeepestDepth, ++s.Depth);
            break;
        case kClosing:
            found = --s.Depth == 0;
            break;
        default: // a backslash outside a text is no JSON; the reader says so
            break;
        }
    }
    s.At = at;
    scan_ = s;
    return found;
}

InputText::Value InputText::NextValue() {
    scan_ = Scan{};
    bool found = false;
    while (!(found = ScanToEnd()) && Fill()) {
    }
    const size_t size = found ? scan_.At : filled_ - next_;
    unsigned char bits = 0;
    for (size_t at = next_; at < next_ + size; ++at) {
        bits |= static_cast<unsigned char>(bytes_[at]);
    }
    terminated_ = next_ + size;
    hidden_ = bytes_[terminated_];
    bytes_[terminated_] = '\0';
    return {bytes_.data() + next_, size, (bits & 0x80) == 0 && !scan_.Escapes, scan_.DeepestDepth};
}

void InputText::Consume(size_t bytes) {
    bytes_[terminated_] = hidden_;
    next_ += bytes;
}

} // namespace sky::cli
