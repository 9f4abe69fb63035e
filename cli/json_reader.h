// Reading the input objects of a stream subcommand one at a time, with the limits an input can need: no
// input of any subcommand nests arrays or objects more than two levels deep, and none names a field twice.
// Both are checked while the text is read, so a hostile input (100,000 nested arrays, a key given twice
// with a harmless last value) is refused before anything is built from it. The checks and the texts that
// describe a value in a message are small functions of their own, so that another JSON reader can call
// them the same way.
//
// The text is read by RapidJSON's reader, without recursion (a deep input costs memory, never the stack),
// into the flat InputObject; its numbers keep the kinds nlohmann gives them (a whole number without a
// sign is unsigned, one with a fraction or an exponent is a double), since the messages tell them apart.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/input_object.h"
#include "cli/subcommand.h"

namespace sky::cli {

// The factor tables of `defence` are arrays inside the input object: two levels. The limit leaves room
// for inputs that later fields may need, and stays far below what would strain the reader or the stack.
inline constexpr int kDeepestNesting = 8;

// Keys, texts and numbers in messages are cut to this many bytes, so that one huge value cannot flood
// the terminal.
inline constexpr size_t kLongestQuotedText = 40;

// Empty when an array or object that opens at `depth` (1 for the input object itself) is allowed; the
// reason otherwise.
std::string NestingProblem(int depth);

// The reason an object that gives `key` twice is refused.
std::string DuplicateKeyProblem(std::string_view key);

// `text` as a JSON string, escaped, so that control characters and escape sequences are shown and never
// acted on; cut after kLongestQuotedText bytes (at a character boundary) with "..." after the quotes.
std::string Quoted(std::string_view text);

// What a value is, for a message: "the number 1.5", "the text \"abc\"", "an array", "an object",
// "true", "null". Never the whole of an array or object, however large.
std::string Describe(const Json& value);

// Any text bound for a message with every byte outside printable ASCII shown as \xHH, cut to `longest`
// bytes: the JSON reader's own messages quote the input they stopped at.
std::string Printable(std::string_view text, size_t longest = 200);

struct ReadResult {
    enum class Kind {
        Value,    // the reader's Input() holds the next input
        End,      // nothing but blanks were left
        Refused,  // the input was read to its end but breaks a limit; `message` says which; go on
        Unusable, // the text is not JSON, or cannot be read; `message` says why; nothing after it counts
    };
    Kind What = Kind::End;
    std::string Message;
};

// The inputs of one stream, read one at a time. The reader takes the stream's bytes in chunks of what it
// has ready, so nothing else may read the stream while the reader is in use. It keeps its memory, and that
// of the input, from one input to the next.
class InputReader {
public:
    explicit InputReader(std::istream& in);
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Reads the next value of the stream into Input().
    ReadResult Next();

    // The last input read; valid until the next call of Next.
    const InputObject& Input() const { return input_; }

private:
    struct Parser;
    InputObject input_;
    std::unique_ptr<Parser> parser_;
};

} // namespace sky::cli
