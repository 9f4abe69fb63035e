// The game's files hold their texts (planet names, the mission order reference, the help file) in the 8-bit
// Windows-1252 character set; the windows, the command line and JSON want UTF-8. Every program part
// converts here, so the planet list, the caption and the command line show one name alike. The five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are taken as Latin-1, so every byte
// has a character and the conversion can be turned back byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace sky {

std::string Windows1252ToUtf8(std::string_view bytes);
void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes);

// The way back, for names given as UTF-8 (on the command line): each character that Windows1252ToUtf8
// produces becomes its byte again; any other character, and any byte that is not UTF-8, becomes "?".
std::string Utf8ToWindows1252(std::string_view text);

} // namespace sky
