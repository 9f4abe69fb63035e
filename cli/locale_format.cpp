// Locale names to separators; see locale_format.h.
#include "cli/locale_format.h"

#include <locale>
#include <map>
#include <stdexcept>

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
        {"C", {",", "."}},        {"POSIX", {",", "."}},    {"en", {",", "."}},
        {"de", {".", ","}},       {"nl", {".", ","}},       {"it", {".", ","}},
        {"es", {".", ","}},       {"pt", {".", ","}},       {"da", {".", ","}},
        {"fr", {"\u202f", ","}},  {"sv", {"\u00a0", ","}},  {"fi", {"\u00a0", ","}},
        {"nb", {"\u00a0", ","}},  {"pl", {"\u00a0", ","}},  {"ru", {"\u00a0", ","}},
        {"cs", {"\u00a0", ","}},  {"ja", {",", "."}},       {"zh", {",", "."}},
    };
    if (auto it = known.find(Language(name)); it != known.end()) {
        return it->second;
    }
    try {
        std::locale locale(name);
        const auto& punct = std::use_facet<std::numpunct<char>>(locale);
        return NumberFormat{std::string(1, punct.thousands_sep()), std::string(1, punct.decimal_point())};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace sky::cli
