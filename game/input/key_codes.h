#pragma once
// The game's key codes are the classic PC keyboard scan codes (Escape 0x01, R 0x13, Space
// 0x39, F12 0x58, arrows 0xC8...). The platform reports USB HID usage codes; this maps them.

#include <cstdint>

namespace dusk {

inline constexpr int kKeyStateSize = 256;
inline constexpr std::uint8_t kKeyDown = 0x80;

// Key codes the game looks at by name.
inline constexpr int kKeyEscape = 0x01;
inline constexpr int kKeyMinus = 0x0C;
inline constexpr int kKeyEquals = 0x0D;  // "+" on most layouts
inline constexpr int kKeyE = 0x12;
inline constexpr int kKeyR = 0x13;
inline constexpr int kKeyP = 0x19;
inline constexpr int kKeyReturn = 0x1C;
inline constexpr int kKeyLeftControl = 0x1D;
inline constexpr int kKeyS = 0x1F;
inline constexpr int kKeyL = 0x26;
inline constexpr int kKeyPeriod = 0x34;
inline constexpr int kKeyLeftAlt = 0x38;
inline constexpr int kKeySpace = 0x39;
inline constexpr int kKeyNumpadMinus = 0x4A;
inline constexpr int kKeyNumpadPlus = 0x4E;
inline constexpr int kKeyF12 = 0x58;
inline constexpr int kKeyNumpadEnter = 0x9C;
inline constexpr int kKeyRightAlt = 0xB8;
inline constexpr int kKeyPause = 0xC5;
inline constexpr int kKeyHome = 0xC7;
inline constexpr int kKeyArrowUp = 0xC8;
inline constexpr int kKeyPageUp = 0xC9;
inline constexpr int kKeyArrowRight = 0xCD;
inline constexpr int kKeyEnd = 0xCF;
inline constexpr int kKeyArrowDown = 0xD0;
inline constexpr int kKeyPageDown = 0xD1;

// Game key codes of the letters A to Z, in alphabetical order (typed cheat codes).
inline constexpr std::uint8_t kLetterKeys[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The game key code of a HID usage code, 0 for keys the game does not know.
std::uint8_t GameKeyFromScanCode(int hidCode);

}  // namespace dusk
