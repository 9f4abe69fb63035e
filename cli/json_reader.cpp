// Bounded reading of the stream's inputs; see json_reader.h.
#include "cli/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

// RapidJSON passes over blanks and copies texts sixteen bytes at a time where the processor allows it.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/encodings.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "cli/input_text.h"

namespace sky::cli {

namespace {

// Builds the input the reader reports until a limit is broken; from then on it only lets the reader run to
// the end of the value, so the stream stays in step and the next input is read as usual. The fields of the
// input object go into its flat list; values inside them, and an input that is no object, become nlohmann
// values as a handler reads them.
class InputBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, InputBuilder> {
public:
    explicit InputBuilder(InputObject& input) : input_(input) {}

    // `plain` when the value's text holds no byte beyond ASCII and no escape, so that none of its texts
    // needs checking.
    void Start(bool plain) {
        plain_ = plain;
        open_.clear();
        slot_ = nullptr;
        depth_ = 0;
        refusal_.clear();
        unusable_.clear();
    }

    bool Null() { return Add(nullptr); }
    bool Bool(bool value) { return Add(value); }
    // Numbers come as their text and are told apart as nlohmann tells them: a whole number with a sign
    // is signed and one without unsigned, when it fits in 64 bits; anything else is a double. RapidJSON's
    // own conversion is not used: it would call them otherwise, and its exact one misreads a zero with an
    // exponent.
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) {
        const char* const end = text + size;
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (text[0] == '-') {
                Json::number_integer_t number = 0;
                if (std::from_chars(text, end, number).ec == std::errc()) {
                    return Add(number);
                }
            } else {
                Json::number_unsigned_t number = 0;
                if (std::from_chars(text, end, number).ec == std::errc()) {
                    return Add(number);
                }
            }
        }
        double number = 0;
        const auto read = std::from_chars(text, end, number);
        if (read.ec == std::errc::result_out_of_range) {
            // Too small to tell from zero is zero, as strtod makes it; too large is no number to read. Only
            // an exponent makes a number too large here, since RapidJSON refuses 309 digits and more.
            const char* exponent = std::find_if(text, end, [](char c) { return c == 'e' || c == 'E'; });
            if (exponent == end || (exponent + 1 < end && exponent[1] == '-')) {
                return Add(text[0] == '-' ? -0.0 : 0.0);
            }
            unusable_ = "holds a number too large to read: " + Printable(std::string_view(text, size), 40);
            return false;
        }
        return Add(number);
    }
    bool String(const char* text, rapidjson::SizeType size, bool) {
        if (!WellFormed({text, size})) {
            return false;
        }
        return !Building() || Add(std::string(text, size));
    }

    bool StartObject() { return Open(Json::value_t::object); }
    bool StartArray() { return Open(Json::value_t::array); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType size, bool) {
        const std::string_view key(text, size);
        if (!WellFormed(key)) {
            return false;
        }
        if (!Building()) {
            return true;
        }
        if (open_.empty()) {
            // A field of the input object itself; its key stays where the reader decoded it.
            if (!input_.AddKey(key)) {
                Refuse(DuplicateKeyProblem(key));
            }
            return true;
        }
        Json& object = *open_.back();
        if (object.contains(key)) {
            Refuse(DuplicateKeyProblem(key));
        } else {
            slot_ = &object[std::string(key)];
        }
        return true;
    }

    const std::string& Refusal() const { return refusal_; }
    // Why the builder stopped the reader, when it did.
    const std::string& Unusable() const { return unusable_; }

private:
    bool Building() const { return refusal_.empty(); }
    void Refuse(std::string why) { refusal_ = std::move(why); }

    // Every text must be UTF-8, as nlohmann holds them (and the answers must be). The text is checked
    // here once decoded rather than by the reader byte by byte, since most inputs are plain ASCII; the
    // check after decoding also catches the escape of a lone surrogate (\udc00), which RapidJSON lets
    // through as bytes that are no UTF-8 and nlohmann refuses.
    bool WellFormed(std::string_view text) {
        if (plain_) {
            return true;
        }
        rapidjson::StringStream in(text.data());
        struct Discard {
            void Put(char) {}
        } out;
        while (static_cast<size_t>(in.Tell()) < text.size()) {
            if (!rapidjson::UTF8<>::Validate(in, out)) {
                unusable_ = "is not valid JSON: a text holds bytes that are no UTF-8, or the escape of a "
                            "surrogate (U+D800..U+DFFF) that is no character";
                return false;
            }
        }
        return true;
    }

    // Where the next value goes: the input itself, the field just named, the end of the open array, or
    // the slot of the last key of the open object.
    // Each value is made where it goes, from what the reader gave.
    template <typename Value> Json* Place(Value&& value) {
        if (open_.empty()) {
            if (depth_ == 0) {
                input_.NotAnObjectSlot() = std::forward<Value>(value);
                return &input_.NotAnObjectSlot();
            }
            return &input_.AddValue(std::forward<Value>(value));
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            return &container.emplace_back(std::forward<Value>(value));
        }
        *slot_ = std::forward<Value>(value);
        return slot_;
    }

    template <typename Value> bool Add(Value&& value) {
        if (Building()) {
            Place(std::forward<Value>(value));
        }
        return true;
    }

    bool Open(Json::value_t kind) {
        if (Building()) {
            if (std::string problem = NestingProblem(depth_ + 1); !problem.empty()) {
                Refuse(std::move(problem));
            } else if (depth_ == 0 && kind == Json::value_t::object) {
                input_.StartObject();
            } else {
                open_.push_back(Place(Json(kind)));
            }
        }
        ++depth_;
        return true;
    }

    bool Close() {
        // The input object itself is not among the open values.
        if (Building() && !open_.empty()) {
            open_.pop_back();
        }
        --depth_;
        return true;
    }

    InputObject& input_;
    bool plain_ = true;
    std::vector<Json*> open_;
    Json* slot_ = nullptr;
    int depth_ = 0;
    std::string refusal_;
    std::string unusable_;
};

// Cuts `text` to at most `longest` bytes without splitting a UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, size_t longest) {
    if (text.size() <= longest) {
        return text;
    }
    size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// RapidJSON's reason as a clause of a message: "Invalid value." becomes "invalid value".
std::string Reason(rapidjson::ParseErrorCode code) {
    std::string reason = rapidjson::GetParseError_En(code);
    if (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
}

// The message for a text the reader stopped at, with where it stopped and the text from there up to the
// end of its line.
std::string UnreadableText(const rapidjson::ParseResult& error, const InputText::Value& value) {
    std::string message = error.Code() == rapidjson::kParseErrorNumberTooBig
                              ? "holds a number too large to read"
                              : "is not valid JSON: " + Reason(error.Code());
    message += " at byte " + std::to_string(error.Offset() + 1) + " of the input";
    const std::string_view rest =
        std::string_view(value.Text, value.Size).substr(std::min(error.Offset(), value.Size));
    constexpr size_t kShownBytes = 20;
    if (const std::string_view shown = rest.substr(0, std::min(rest.find('\n'), kShownBytes));
        !shown.empty()) {
        message += ": " + Printable(shown);
    }
    return message;
}

} // namespace

std::string NestingProblem(int depth) {
    if (depth <= kDeepestNesting) {
        return {};
    }
    return "the object nests arrays or objects more than " + std::to_string(kDeepestNesting) +
           " levels deep, which no field takes";
}

std::string DuplicateKeyProblem(std::string_view key) {
    return "the object gives the field " + Quoted(key) + " more than once";
}

std::string Quoted(std::string_view text) {
    const std::string_view cut = CutAtCharacter(text, kLongestQuotedText);
    // Only ASCII reaches the terminal (C1 controls such as U+009B act there too); bytes that are not UTF-8
    // are shown as the replacement character rather than stopping the message.
    const std::string json = Json(std::string(cut)).dump(-1, ' ', true, Json::error_handler_t::replace);
    // JSON leaves DEL as it is; it is a control character all the same.
    std::string quoted;
    for (char c : json) {
        quoted += c == '\x7F' ? std::string("\\u007f") : std::string(1, c);
    }
    if (cut.size() < text.size()) {
        quoted += "...";
    }
    return quoted;
}

std::string Describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "the text " + Quoted(value.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::null:
        return "null";
    case Json::value_t::number_float:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "the number " + value.dump();
    default:
        return "a value of another kind";
    }
}

std::string Printable(std::string_view text, size_t longest) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() >= longest) {
            out += "...";
            break;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

// Texts decoded where they are, so that a key is never copied; numbers as their text; and the reader
// stops at the end of the value, since the stream goes on after it. A value nested deeper than any input
// may be is read without recursion, so that its depth costs memory and never the stack; every other value
// by RapidJSON's quicker recursive reader, whose depth is then at most that limit.
constexpr unsigned kReadFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;
constexpr unsigned kDeepReadFlags = kReadFlags | rapidjson::kParseIterativeFlag;

struct InputReader::Parser {
    Parser(std::istream& in, InputObject& input) : Text(in), Builder(input) {}
    InputText Text;
    rapidjson::Reader Reader;
    InputBuilder Builder;
};

InputReader::InputReader(std::istream& in) : parser_(std::make_unique<Parser>(in, input_)) {}

InputReader::~InputReader() = default;

ReadResult InputReader::Next() {
    ReadResult result;
    input_.Clear();
    InputText& text = parser_->Text;
    if (!text.SkipBlanks()) {
        return result;
    }
    // A byte order mark before a value is passed over, as it always was: a file saved by an editor that
    // writes one still reads.
    if (text.First() == '\xEF') {
        if (!text.SkipPrefix("\xEF\xBB\xBF", 3) || !text.SkipBlanks()) {
            result.What = ReadResult::Kind::Unusable;
            result.Message = "is not valid JSON: a byte order mark is cut short or followed by nothing";
            return result;
        }
    }
    const InputText::Value value = text.NextValue();
    rapidjson::InsituStringStream in(value.Text);
    InputBuilder& builder = parser_->Builder;
    builder.Start(value.Plain);
    const rapidjson::ParseResult read = value.Depth <= static_cast<uint64_t>(kDeepestNesting)
                                            ? parser_->Reader.Parse<kReadFlags>(in, builder)
                                            : parser_->Reader.Parse<kDeepReadFlags>(in, builder);
    if (read.IsError()) {
        result.What = ReadResult::Kind::Unusable;
        result.Message = read.Code() == rapidjson::kParseErrorTermination ? builder.Unusable()
                                                                          : UnreadableText(read, value);
    } else if (!builder.Refusal().empty()) {
        result.What = ReadResult::Kind::Refused;
        result.Message = builder.Refusal();
    } else {
        result.What = ReadResult::Kind::Value;
    }
    // The keys of the input stay in the text until the next input is read.
    text.Consume(read.IsError() ? value.Size : in.Tell());
    return result;
}

} // namespace sky::cli
