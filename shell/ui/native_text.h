// The cores hold texts and paths as the bytes of the system's 8-bit character set (file names on Linux,
// names in the game's files); the windows show them as QString. These two convert between the two.
#pragma once

#include <QString>
#include <string>

namespace sky {

inline QString FromNative(const std::string& text) { return QString::fromLocal8Bit(text); }
inline std::string ToNative(const QString& text) { return text.toLocal8Bit().toStdString(); }

} // namespace sky
