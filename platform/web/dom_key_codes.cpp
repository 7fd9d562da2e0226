/*
 * Maps the browser's key names to HID numbers without keeping any state. Letters and digits are
 * computed from their last character, and other names are looked up by a linear search of a
 * constant table.
 */
#include "platform/web/dom_key_codes.h"


namespace dusk {
namespace {

// The view points at a string literal, so an entry owns nothing and the table can be constexpr.
struct Named {
  std::string_view code;
  int hid;
};

// Everything but the letters and digits, which follow their own patterns below.
constexpr Named kNamedKeys[] = {
    {"Enter", 40}, {"Escape", 41}, {"Backspace", 42}, {"Tab", 43}, {"Space", 44},
    {"Minus", 45}, {"Equal", 46}, {"BracketLeft", 47}, {"BracketRight", 48},
    {"Backslash", 49}, {"Semicolon", 51}, {"Quote", 52}, {"Backquote", 53}, {"Comma", 54},
    {"Period", 55}, {"Slash", 56}, {"CapsLock", 57},
    {"F1", 58}, {"F2", 59}, {"F3", 60}, {"F4", 61}, {"F5", 62}, {"F6", 63}, {"F7", 64},
    {"F8", 65}, {"F9", 66}, {"F10", 67}, {"F11", 68}, {"F12", 69},
    {"PrintScreen", 70}, {"ScrollLock", 71}, {"Pause", 72}, {"Insert", 73}, {"Home", 74},
    {"PageUp", 75}, {"Delete", 76}, {"End", 77}, {"PageDown", 78}, {"ArrowRight", 79},
    {"ArrowLeft", 80}, {"ArrowDown", 81}, {"ArrowUp", 82},
    {"NumLock", 83}, {"NumpadDivide", 84}, {"NumpadMultiply", 85}, {"NumpadSubtract", 86},
    {"NumpadAdd", 87}, {"NumpadEnter", 88}, {"Numpad1", 89}, {"Numpad2", 90}, {"Numpad3", 91},
    {"Numpad4", 92}, {"Numpad5", 93}, {"Numpad6", 94}, {"Numpad7", 95}, {"Numpad8", 96},
    {"Numpad9", 97}, {"Numpad0", 98}, {"NumpadDecimal", 99},
    {"IntlBackslash", 100}, {"ContextMenu", 101},
    {"ControlLeft", 224}, {"ShiftLeft", 225}, {"AltLeft", 226}, {"MetaLeft", 227},
    {"ControlRight", 228}, {"ShiftRight", 229}, {"AltRight", 230}, {"MetaRight", 231},
};

}  // namespace

// The length is tested before the last character is read, so short or empty input falls through.
// "KeyC" gives 4 + 2 = 6.
int HidCodeOfDomCode(std::string_view code) {
  // "KeyA".."KeyZ" are 4..29; "Digit1".."Digit9", "Digit0" are 30..39.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return 4 + (code[3] - 'A');
  // HID puts 0 after 9, not before 1: "Digit7" gives 30 + 6 = 36, but "Digit0" gives 39.
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return code[5] == '0' ? 39 : 30 + (code[5] - '1');
  // The match is exact and case-sensitive, so "enter" finds nothing and yields 0.
  for (const Named& key : kNamedKeys)
    if (key.code == code) return key.hid;
  return 0;
}

}  // namespace dusk
