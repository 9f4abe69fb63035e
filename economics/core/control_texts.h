// The texts a core display function produces for a window: control name -> text, in the order in which
// the window writes them. The window applies them one by one; tests and the command-line companion read
// them without any window.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sky {

using ControlTexts = std::vector<std::pair<std::string, std::string>>;

// The text for `name`; throws std::out_of_range when the display function wrote no such control, so a
// misspelt name in a window fails loudly instead of leaving a label blank.
const std::string& TextOf(const ControlTexts& texts, std::string_view name);

} // namespace sky
