// Contents of the damaged files that players' game directories hold: binary junk, tens of megabytes of
// text, megabytes without a single line end. Generated, so no test ships a large fixture.
#pragma once

#include <QByteArray>

namespace sky::testing {

// `line` repeated until the text holds at least `size` bytes.
inline QByteArray ManyLines(qint64 size, const QByteArray& line) {
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size) {
        text += line;
    }
    return text;
}

// Letters without a blank or a line end: one paragraph that a viewer must lay out and wrap.
inline QByteArray WithoutLineEnd(qint64 size) {
    QByteArray bytes(size, 'x');
    for (qint64 i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

// Every byte value, NUL included, in a fixed mixed order.
inline QByteArray Binary(qint64 size) {
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 37 + 11) % 256);
    }
    return bytes;
}

} // namespace sky::testing
