// See csv_text.h.
#include "shell/core/csv_text.h"

namespace sky {

// Appends one record after whatever `out` already holds; an empty list still adds its line feed.
void AppendCsvLine(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            out += field;
            continue;
        }
        out += '"';
        for (char c : field) {
            // A quote goes out here and again below, so a"b ends up as "a""b".
            if (c == '"') {
                out += '"';
            }
            out += c;
        }
        out += '"';
    }
    out += '\n';
}

} // namespace sky
