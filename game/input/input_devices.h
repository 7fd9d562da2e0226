#pragma once
// InputDevices: keyboard, mouse and joypad read once per frame and turned into the pointer
// state and key array that the input snapshot copies into GameState. Which mouse or joypad
// button does what comes from the records.

#include <array>
#include <cstdint>

#include "game/input/key_codes.h"
#include "platform/raw_input.h"

namespace dusk {

struct RecordsFile;

// The mouse button number that stands for the wheel in the records.
inline constexpr int kMouseWheelChoice = 7;
// Wheel units per notch, and per weapon step.
inline constexpr int kWheelStep = 120;
// Joypad axes are scaled to -1000..1000, with 15 % around the centre read as 0.
inline constexpr int kJoypadAxisRange = 1000;
inline constexpr int kJoypadDeadZone = 1500;  // in 1/10,000 of the range
// Full deflection moves the cursor 1000 / 70 = 14 pixels per frame.
inline constexpr int kJoypadCursorDivisor = 70;
inline constexpr int kPointerExtentStart = 16;
inline constexpr int kPointerExtentAfterToggle = 20;

struct PointerState {
  int limitLeft = 0, limitTop = 0, limitRight = 0, limitBottom = 0;
  int x = 0, y = 0;          // pointer in back-buffer pixels
  int attack = 0;            // fire button 1 held
  int acceleration = 0;      // fire button 2 held
  int menuRequest = 0;       // 1 only in the read in which the menu button went down
  int padPulledOut = 0;      // 1 only in the read that found the pad in use pulled out
  int extentWidth = kPointerExtentStart, extentHeight = kPointerExtentStart;
  int wheelAmount = 0;       // weapon-selection amount, 120 per step; the snapshot takes it
};

struct InputDevices {
  RawInput* raw = nullptr;
  bool mouseReady = false;
  bool keyboardReady = false;
  bool joypadReady = false;  // pads are read (and picked up when plugged in later)
  // Whole keyboard by game key code; kKeyDown set while a key is down.
  std::array<std::uint8_t, kKeyStateSize> keys{};
  PointerState pointer;
  int cursorX = 0, cursorY = 0;  // last cursor position in client pixels
  int areaWidth = 640, areaHeight = 480;  // the client area the cursor is accepted in
  int joypadWeaponLatch = 0;
  int mouseMenuLatch = 0;
};

bool CreateInput(InputDevices& input, RawInput* raw);
bool CreateMouse(InputDevices& input);
bool CreateKeyboard(InputDevices& input);
// Starts reading pads; true when one is attached now. One plugged in later is picked up.
bool CreateJoypad(InputDevices& input);

// Reads mouse, joypad and keyboard once and updates the pointer state.
void ReadInput(InputDevices& input, const RecordsFile& records);

// Limits and position of the pointer for a back buffer of width x height; buttons released.
void ResetPointer(InputDevices& input, int width, int height, int extent);

void ReleaseInput(InputDevices& input);

// A raw joypad axis (-32768..32767) on the game's -1000..1000 scale with the dead zone.
int ScaleJoypadAxis(int raw);

}  // namespace dusk
