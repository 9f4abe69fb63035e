// Lookup in a list of control texts; see control_texts.h.
#include "shell/core/control_texts.h"

#include <stdexcept>

namespace sky {

// Both lookups share one linear scan that stops at the first match, so a later duplicate stays
// hidden; results refer into the caller's list and last only while it is unchanged.
const std::string* FindText(const ControlTexts& texts, std::string_view control) {
    for (const auto& [name, text] : texts) {
        if (name == control) {
            return &text;
        }
    }
    return nullptr;
}

const std::string& TextOf(const ControlTexts& texts, std::string_view control) {
    if (const std::string* text = FindText(texts, control)) {
        return *text;
    }
    throw std::out_of_range("no text for control " + std::string(control));
}

} // namespace sky
