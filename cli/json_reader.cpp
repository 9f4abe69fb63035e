// Bounded reading of the stream's inputs; see json_reader.h.
#include "cli/json_reader.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace sky::cli {

namespace {

// Builds the value the reader reports, as nlohmann's own builder does, until a limit is broken; from
// then on it only lets the reader run to the end of the value, so the stream stays in step and the next
// input is read as usual.
class BoundedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(number_integer_t value) { return Add(value); }
    bool number_unsigned(number_unsigned_t value) { return Add(value); }
    bool number_float(number_float_t value, const string_t&) { return Add(value); }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key) {
        if (Building()) {
            Json& object = *open_.back();
            if (std::string problem = DuplicateKeyProblem(object, key); !problem.empty()) {
                Refuse(problem);
            } else {
                slot_ = &object[key];
            }
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // A number beyond a double (1e400) is a value JSON allows but no reader can hold.
        unusable_ = error.id == 406 ? "holds a number too large to read: " + Printable(error.what())
                                    : "is not valid JSON: " + Printable(error.what());
        return false;
    }

    Json& Root() { return root_; }
    const std::string& Refusal() const { return refusal_; }
    const std::string& Unusable() const { return unusable_; }

private:
    bool Building() const { return refusal_.empty(); }
    void Refuse(const std::string& why) { refusal_ = why; }

    // Where the next value goes: the root, the end of the open array, or the slot of the last key.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Add(Json&& value) {
        if (Building()) {
            Place(std::move(value));
        }
        return true;
    }

    bool Open(Json&& empty) {
        ++depth_;
        if (Building()) {
            if (std::string problem = NestingProblem(depth_); !problem.empty()) {
                Refuse(problem);
            } else {
                open_.push_back(Place(std::move(empty)));
            }
        }
        return true;
    }

    bool Close() {
        if (Building()) {
            open_.pop_back();
        }
        --depth_;
        return true;
    }

    Json root_;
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

} // namespace

std::string NestingProblem(int depth) {
    if (depth <= kDeepestNesting) {
        return {};
    }
    return "the object nests arrays or objects more than " + std::to_string(kDeepestNesting) +
           " levels deep, which no field takes";
}

std::string DuplicateKeyProblem(const Json& object, const std::string& key) {
    if (!object.contains(key)) {
        return {};
    }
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

ReadResult ReadInput(std::istream& in) {
    ReadResult result;
    in >> std::ws;
    if (in.peek() == std::char_traits<char>::eof()) {
        return result;
    }
    BoundedBuilder builder;
    // Not strict: the reader stops at the end of the value, and the stream goes on after it.
    const bool read = Json::sax_parse(in, &builder, Json::input_format_t::json, false);
    if (!read) {
        result.What = ReadResult::Kind::Unusable;
        result.Message = builder.Unusable();
    } else if (!builder.Refusal().empty()) {
        result.What = ReadResult::Kind::Refused;
        result.Message = builder.Refusal();
    } else {
        result.What = ReadResult::Kind::Value;
        result.Value = std::move(builder.Root());
    }
    return result;
}

} // namespace sky::cli
