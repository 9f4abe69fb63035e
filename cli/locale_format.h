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

} // namespace sky::cli
