/*
 * Turns the window's gathered event state and the browser's sampled gamepads into the readings the
 * game takes. Mouse positions pass from window to back-buffer coordinates when a picture area is
 * set, and WarpMouse converts the other way. The pad index is kept between calls: OpenJoypad picks
 * it and ReadJoypad picks again when that pad is gone.
 */
#include "platform/web/web_input.h"

#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "platform/pad_layout.h"
#include "platform/web/web_window.h"

namespace dusk {
namespace {

// The standard mapping's button numbers for each of the game's pad controls.
int StandardButton(PadControl control) {
  switch (control) {
    case PadControl::kSouth: return 0;
    case PadControl::kEast: return 1;
    case PadControl::kWest: return 2;
    case PadControl::kNorth: return 3;
    case PadControl::kLeftShoulder: return 4;
    case PadControl::kRightShoulder: return 5;
    case PadControl::kLeftTrigger: return 6;
    case PadControl::kRightTrigger: return 7;
    case PadControl::kBack: return 8;
    case PadControl::kStart: return 9;
    case PadControl::kLeftStick: return 10;
    case PadControl::kRightStick: return 11;
    case PadControl::kDpadUp: return 12;
    case PadControl::kDpadDown: return 13;
    case PadControl::kDpadLeft: return 14;
    case PadControl::kDpadRight: return 15;
  }
  return -1;
}

int AxisValue(double axis) {
  // Clamped before scaling: an axis of 1.2 gives kJoypadAxisMax, and -0.5 gives minus half of it,
  // rounded to nearest.
  return static_cast<int>(std::lround(std::fmax(-1.0, std::fmin(1.0, axis)) * kJoypadAxisMax));
}

// The first connected pad, or -1.
int FirstPad() {
  // The status calls below read the snapshot taken here, so sampling has to come first.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return -1;
  const int count = emscripten_get_num_gamepads();
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent state;
    if (emscripten_get_gamepad_status(i, &state) == EMSCRIPTEN_RESULT_SUCCESS && state.connected)
      return i;
  }
  return -1;
}

}  // namespace

void WebInput::ReadKeyboard(std::array<bool, kScanCodeCount>& keys) {
  // KeyDown also counts a key pressed and released between two pumps, so a short tap is not lost.
  for (int code = 0; code < kScanCodeCount; ++code) keys[code] = window_.KeyDown(code);
}

MouseReading WebInput::ReadMouse() {
  MouseReading reading;
  double x = window_.pointerX(), y = window_.pointerY();
  reading.inside = window_.pointerInside();
  if (const std::optional<PictureArea>& area = window_.pictureArea()) {
    const PointF at = WindowToBackBuffer(*area, static_cast<float>(x), static_cast<float>(y));
    x = at.x;
    y = at.y;
    // A pointer on the canvas but beyond the back buffer counts as outside; its coordinates are
    // still reported, unclamped.
    if (x < 0 || y < 0 || x > area->backBufferWidth || y > area->backBufferHeight)
      reading.inside = false;
  }
  // Floor keeps -0.5 at -1; a plain cast would make it 0, a position inside the picture.
  reading.x = static_cast<int>(std::floor(x));
  reading.y = static_cast<int>(std::floor(y));
  for (int button = 0; button < 5; ++button) reading.buttons[button] = window_.ButtonDown(button);
  // This takes whole notches out of the window's total, so a second read does not see them again;
  // a part of a notch stays for later.
  reading.wheelNotches = window_.TakeWheel();
  return reading;
}

bool WebInput::OpenJoypad() {
  padIndex_ = FirstPad();
  return padIndex_ >= 0;
}

JoypadReading WebInput::ReadJoypad() {
  JoypadReading reading;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return reading;
  EmscriptenGamepadEvent state;
  const bool present = padIndex_ >= 0 &&
                       emscripten_get_gamepad_status(padIndex_, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
                       state.connected;
  if (!present) {
    // The pad in use went away; a pad plugged in later is taken up here.
    reading.pulledOut = padIndex_ >= 0;
    padIndex_ = FirstPad();
    // A replacement pad is read in this same call, so pulledOut and present can both be true. With
    // no pad to read, the reading goes back before present is set.
    if (padIndex_ < 0 || emscripten_get_gamepad_status(padIndex_, &state) != EMSCRIPTEN_RESULT_SUCCESS)
      return reading;
  }
  reading.present = true;
  if (state.numAxes >= 2) {
    reading.x = AxisValue(state.axis[0]);
    reading.y = AxisValue(state.axis[1]);
  }
  const bool standard = std::string_view(state.mapping) == "standard";
  if (standard) {
    for (int n = 0; n < kPadLayoutButtons; ++n) {
      const int button = StandardButton(kPadButtonLayout[n]);
      // Stored at the game's position n, not the browser's number. An analog value above 0.5
      // counts as pressed even without the digital flag, and a button number beyond the pad's
      // count is skipped.
      if (button < state.numButtons) reading.buttons[n] = state.digitalButton[button] || state.analogButton[button] > 0.5;
    }
  } else {
    // Any other pad by its own button numbers.
    for (int button = 0; button < state.numButtons && button < kJoypadButtonCount; ++button)
      reading.buttons[button] = state.digitalButton[button];
  }
  return reading;
}

void WebInput::WarpMouse(int x, int y) {
  // A page cannot move the mouse: the pointer the game reads moves instead.
  double windowX = x, windowY = y;
  if (const std::optional<PictureArea>& area = window_.pictureArea()) {
    const PointF at = BackBufferToWindow(*area, static_cast<float>(x), static_cast<float>(y));
    windowX = at.x;
    windowY = at.y;
  }
  // Kept in window coordinates because ReadMouse converts them back to the back buffer's.
  window_.PlacePointer(windowX, windowY);
}

}  // namespace dusk
