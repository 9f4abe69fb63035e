// Locale names to separators; see locale_format.h.
#include "cli/locale_format.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <map>

namespace sky::cli {

namespace {

std::string Language(const std::string& name) {
    size_t end = name.find_first_of("_-.@");
    return name.substr(0, end);
}

} // namespace

std::optional<NumberFormat> NumberFormatForLocale(const std::string& name) {
    // Separators as the common desktop locales write them ("\u00a0" is a no-break space).
    static const std::map<std::string, NumberFormat> known = {
        {"C", {",", "."}},       {"POSIX", {",", "."}},   {"en", {",", "."}},      {"de", {".", ","}},
        {"nl", {".", ","}},      {"it", {".", ","}},      {"es", {".", ","}},      {"pt", {".", ","}},
        {"da", {".", ","}},      {"fr", {"\u202f", ","}}, {"sv", {"\u00a0", ","}}, {"fi", {"\u00a0", ","}},
        {"nb", {"\u00a0", ","}}, {"pl", {"\u00a0", ","}}, {"ru", {"\u00a0", ","}}, {"cs", {"\u00a0", ","}},
        {"ja", {",", "."}},      {"zh", {",", "."}},
    };
    if (auto it = known.find(Language(name)); it != known.end()) {
        return it->second;
    }
    // The system's locale writes its separators in its own character set (0xA0 is a no-break space in
    // ISO-8859-1, 0x9A in KOI8-R); the texts are UTF-8.
    // Read through the process's own locale, put back straight after: newlocale would do without the
    // switch, but glibc loses memory in it wherever LOCPATH is set. Nothing else runs meanwhile.
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string previous = current != nullptr ? current : "C";
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
        return std::nullopt;
    }
    const std::string codeset = ::nl_langinfo(CODESET);
    const std::optional<std::string> group = ToUtf8(::nl_langinfo(THOUSEP), codeset);
    const std::optional<std::string> decimal = ToUtf8(::nl_langinfo(RADIXCHAR), codeset);
    std::setlocale(LC_ALL, previous.c_str());
    if (!group || !decimal || decimal->empty()) {
        return std::nullopt;
    }
    return NumberFormat{*group, *decimal};
}

std::optional<std::string> ToUtf8(const std::string& text, const std::string& codeset) {
    iconv_t converter = ::iconv_open("UTF-8", codeset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(text.size() * 4 + 4, '\0');
    std::string in = text;
    char* from = in.data();
    size_t fromLeft = in.size();
    char* to = out.data();
    size_t toLeft = out.size();
    const size_t done = ::iconv(converter, &from, &fromLeft, &to, &toLeft);
    ::iconv_close(converter);
    if (done == static_cast<size_t>(-1) || fromLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - toLeft);
    return out;
}

} // namespace sky::cli
