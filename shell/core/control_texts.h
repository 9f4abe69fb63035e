// The texts a core display function produces for a window: control name -> text, in the order in which
// the window writes them (setting a control can run its handler, so the order is part of the behaviour).
// The window applies them one by one; tests and the command-line companion read them without any window.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sky {

using ControlTexts = std::vector<std::pair<std::string, std::string>>;

// The name under which a window's caption stands in the list; the window takes it as its title.
inline constexpr const char* kCaptionKey = "caption";

// The text for `control`, or nullptr when the list has none for it.
const std::string* FindText(const ControlTexts& texts, std::string_view control);

// The text for `control`; throws std::out_of_range when the display function wrote no such control, so a
// misspelt name fails loudly instead of leaving a label blank.
const std::string& TextOf(const ControlTexts& texts, std::string_view control);

} // namespace sky
