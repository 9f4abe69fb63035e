// Breaking over-long lines for the viewers; see long_lines.h.
#include "shell/core/long_lines.h"

#include <algorithm>

namespace sky {

ShownText BreakLongLines(const std::string& text, std::size_t longest, std::size_t largest) {
    ShownText shown;
    shown.Text.reserve(std::min(largest, text.size() + text.size() / longest + 1));
    std::size_t run = 0;
    for (char c : text) {
        const bool lineEnd = c == '\n' || c == '\r';
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        const bool breakHere = !lineEnd && !continuation && run >= longest;
        // The added line ends must not take the text beyond what the viewer shows at most; a character
        // that was begun is finished.
        if (!continuation && shown.Text.size() + (breakHere ? 2 : 1) > largest) {
            break;
        }
        if (breakHere) {
            shown.LinesBroken = true;
            shown.Text += '\n';
            run = 0;
        }
        run = lineEnd ? 0 : run + 1;
        shown.Text += c;
    }
    return shown;
}

} // namespace sky
