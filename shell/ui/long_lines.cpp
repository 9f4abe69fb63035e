// See long_lines.h.
#include "shell/ui/long_lines.h"

namespace sky {

namespace {

// The characters at which a text view starts a new line of its own.
bool EndsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

} // namespace

QString BreakLongLines(const QString& text, qsizetype longest) {
    qsizetype run = 0;
    bool anyLong = false;
    for (QChar c : text) {
        run = EndsLine(c) ? 0 : run + 1;
        if (run > longest) {
            anyLong = true;
            break;
        }
    }
    if (!anyLong) {
        return text;
    }
    QString out;
    out.reserve(text.size() + text.size() / longest + 1);
    run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (EndsLine(c)) {
            run = 0;
        } else if (run >= longest && !c.isLowSurrogate()) {
            out += u'\n';
            run = 0;
        }
        out += c;
        if (!EndsLine(c)) {
            ++run;
        }
    }
    return out;
}

} // namespace sky
