// The texts a window writes into its controls, produced by the core so that every text can be checked
// without a window. Kept in the order the window applies them: setting one control can run a handler,
// so the order is part of the behaviour.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sky::combat {

using ControlTexts = std::vector<std::pair<std::string, std::string>>;

// The text for `control`, or nullptr when the list has none for it.
inline const std::string* FindText(const ControlTexts& texts, const std::string& control) {
    for (const auto& [name, text] : texts) {
        if (name == control) {
            return &text;
        }
    }
    return nullptr;
}

} // namespace sky::combat
