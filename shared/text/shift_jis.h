#pragma once
// Conversion between UTF-8 (every string in the code) and Shift-JIS (code page 932), which
// appears only where a file format stores it: archive index names and map comment files.

#include <optional>
#include <string>
#include <string_view>

namespace dusk {

// Converts UTF-8 text to code page 932 bytes; nullopt when a character has no Shift-JIS form
// or the input is not valid UTF-8.
std::optional<std::string> Utf8ToShiftJis(std::string_view utf8);

// Converts code page 932 bytes to UTF-8; nullopt when the bytes are not valid Shift-JIS.
std::optional<std::string> ShiftJisToUtf8(std::string_view sjis);

// True when byte b starts a double-byte Shift-JIS character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsShiftJisLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace dusk
