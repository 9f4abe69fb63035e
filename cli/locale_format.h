// The separators that --locale NAME selects for the texts of the command-line companion.
#pragma once

#include <optional>
#include <string>

#include "shell/core/number_format.h"

namespace sky::cli {

// Names such as "en", "en_GB", "de_DE.UTF-8" or "C". Known languages come from a small built-in table, so
// the answer does not depend on which locales the machine has generated; other names are looked up in
// the system's locales. Nothing for a name neither knows.
std::optional<NumberFormat> NumberFormatForLocale(const std::string& name);

// `text` in the character set `codeset` (as nl_langinfo names it: "ISO-8859-1", "KOI8-R", "UTF-8") as
// UTF-8; nothing when the set is unknown or the text is not of it.
std::optional<std::string> ToUtf8(const std::string& text, const std::string& codeset);

} // namespace sky::cli
