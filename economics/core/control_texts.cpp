// Lookup in a list of control texts; see control_texts.h.
#include "economics/core/control_texts.h"

#include <stdexcept>

namespace sky {

const std::string& TextOf(const ControlTexts& texts, std::string_view name) {
    for (const auto& [control, text] : texts) {
        if (control == name) {
            return text;
        }
    }
    throw std::out_of_range("no text for control " + std::string(name));
}

} // namespace sky
