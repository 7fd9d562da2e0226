#pragma once
// Raw readings of the keyboard, mouse and joypad. Keys are USB HID usage codes (the numbering
// SDL's scancodes use); the game maps them to its own key codes. A pad with the standard
// layout numbers its buttons as platform/pad_layout.h says; any other joystick by its own
// button numbers.

#include <array>
#include <cstdint>

namespace dusk {

inline constexpr int kScanCodeCount = 512;
inline constexpr int kMouseButtonCount = 8;
inline constexpr int kJoypadButtonCount = 32;
inline constexpr int kJoypadAxisMax = 32767;

struct MouseReading {
  int x = 0, y = 0;       // cursor in window client pixels (back-buffer pixels)
  bool inside = false;    // the cursor lies over the window's client area
  int wheelNotches = 0;   // wheel movement since the last reading, + away from the user
  std::array<bool, kMouseButtonCount> buttons{};  // 0 left, 1 right, 2 middle, 3 and 4 side
};

struct JoypadReading {
  bool present = false;
  bool pulledOut = false;  // the pad in use was pulled out since the last reading
  int x = 0, y = 0;        // -32768..32767: left stick, or the joystick's first two axes
  std::array<bool, kJoypadButtonCount> buttons{};
};

class RawInput {
 public:
  virtual ~RawInput() = default;
  // Whole keyboard: keys[code] is true while the key with that HID code is down.
  virtual void ReadKeyboard(std::array<bool, kScanCodeCount>& keys) = 0;
  virtual MouseReading ReadMouse() = 0;
  // Opens the first attached joypad; false when there is none. Pads are also picked up and
  // let go while the game reads them: a pad plugged in later is opened by ReadJoypad.
  virtual bool OpenJoypad() = 0;
  virtual JoypadReading ReadJoypad() = 0;
  // Moves the cursor to client pixels (the joypad steers the cursor).
  virtual void WarpMouse(int x, int y) = 0;
  virtual void Close() = 0;
};

}  // namespace dusk
