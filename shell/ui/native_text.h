// Texts between the cores' strings and the windows' QString. Three kinds, kept apart:
//   - paths and the messages that name them are in the system's 8-bit character set (file names on Linux);
//   - the game's texts (planet names, the mission order reference, the help file) are Windows-1252;
//   - the texts a core's display produces for the controls are UTF-8 (game texts in them already decoded).
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "shell/core/windows_1252.h"

namespace sky {

inline QString FromNative(const std::string& text) {
    return QString::fromLocal8Bit(text);
}
inline std::string ToNative(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

inline QString FromGameText(std::string_view bytes) {
    return QString::fromStdString(Windows1252ToUtf8(bytes));
}

inline QString FromDisplayText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace sky
