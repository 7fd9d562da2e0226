#pragma once
// The browser names keys by position (KeyboardEvent.code: "KeyA", "Escape", "F12"); the game
// reads USB HID usage codes, the numbering the desktop's scan codes use.

#include <string_view>

namespace dusk {

// The HID usage code of a key's KeyboardEvent.code, or 0 for a key the game has no code for.
int HidCodeOfDomCode(std::string_view code);

}  // namespace dusk
