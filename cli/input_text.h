// The bytes of a stream subcommand's input, taken from the stream in chunks of what it has ready and never
// more, so that a script that sends one input and waits for its answer gets it at once; and where among
// them the next value ends, so that the JSON reader reads each value from memory. Reading byte by byte
// through the stream cost more than the calculation does.
//
// Finding the end needs only the brackets outside texts, the quotes and the backslashes inside them; what
// lies between is for the JSON reader to judge. Text that is no JSON may seem to end somewhere, or only
// at the end of the stream: the reader refuses it either way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace sky::cli {

class InputText {
public:
    explicit InputText(std::istream& in) : source_(*in.rdbuf()) {}

    // Passes over the blanks before the next value, as `std::ws` does in the classic locale. False when
    // the stream ends first.
    bool SkipBlanks();

    // The first byte of the next value, once SkipBlanks has found one.
    char First() const { return bytes_[next_]; }

    // Passes over the `size` bytes of `bytes` at the start of the next value (a byte order mark); false
    // when the value does not start with them.
    bool SkipPrefix(const char* bytes, size_t size);

    // The next value, from its first byte to just after its last: as much of it as the stream holds, when
    // the stream ends inside it. The byte just after it reads as 0, as the JSON reader needs, and the
    // value's bytes may be changed (the reader decodes texts in place) until Consume.
    struct Value {
        char* Text;
        size_t Size;
        // Whether every byte is ASCII and no text holds an escape, so that no text in it needs checking
        // as UTF-8.
        bool Plain;
        // The most arrays and objects open at once, counting only brackets outside texts.
        uint64_t Depth;
    };
    Value NextValue();

    // Takes the first `bytes` bytes of the value that NextValue gave, which the reader read; the rest,
    // and the byte that read as 0, are the stream's again. The value's bytes stay where they are until the
    // next call of SkipBlanks.
    void Consume(size_t bytes);

private:
    // Adds what the stream has ready to the unread bytes, waiting for one byte when it has nothing ready.
    // False at the end of the stream.
    bool Fill();
    // Scans on from where the last scan stopped; true once the value's end is found.
    bool ScanToEnd();

    std::streambuf& source_;
    std::vector<char> bytes_;
    size_t next_ = 0;   // the first unread byte
    size_t filled_ = 0; // just after the last byte read from the stream
    bool ended_ = false;

    // Where the scan of the value at `next_` stands.
    struct Scan {
        size_t At = 0; // bytes scanned so far
        char Kind = 0; // '{' for an array or object, '"' for a text, 0 for anything else
        uint64_t Depth = 0;
        uint64_t DeepestDepth = 0;
        bool InText = false;
        bool Escaped = false;
        bool Escapes = false; // some text holds an escape
    };
    Scan scan_;
    size_t terminated_ = 0;
    char hidden_ = 0;
};

} // namespace sky::cli
