/*
 * Turns SDL's keyboard and mouse state into the game's readings and leaves the joypad to SdlPad.
 * Keys and mouse buttons are joined with the taps kept by the window. Mouse positions pass through
 * the window's picture area, when one is set, from window to back-buffer coordinates, and
 * WarpMouse takes the opposite way.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/sdl_window.h"

namespace dusk {

SdlInput::~SdlInput() { Close(); }

void SdlInput::ReadKeyboard(std::array<bool, kScanCodeCount>& keys) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  const InputTaps& taps = window_.taps();
  // SDL's array has count entries; codes beyond it can be down only through the taps.
  for (int code = 0; code < kScanCodeCount; ++code)
    keys[code] = (code < count && state[code]) || taps.keys[code];
}

MouseReading SdlInput::ReadMouse() {
  MouseReading reading;
  int windowX = 0, windowY = 0;
  Uint32 buttons = SDL_GetMouseState(&windowX, &windowY) | window_.taps().mouseButtons;
  SDL_Window* window = window_.handle();
  reading.inside = window && SDL_GetMouseFocus() == window;
  float logicalX = static_cast<float>(windowX), logicalY = static_cast<float>(windowY);
  // Without a picture area the window coordinates are reported as they are.
  if (const std::optional<PictureArea>& area = window_.pictureArea()) {
    const PointF at = WindowToBackBuffer(*area, logicalX, logicalY);
    logicalX = at.x;
    logicalY = at.y;
    // The letterbox bars are outside the back buffer.
    if (logicalX < 0 || logicalY < 0 || logicalX > static_cast<float>(area->backBufferWidth) ||
        logicalY > static_cast<float>(area->backBufferHeight))
      reading.inside = false;
  }
  // Floor, not a plain cast, which rounds toward zero: -0.5 in the bar must become -1, not column
  // 0 of the picture.
  reading.x = static_cast<int>(std::floor(logicalX));
  reading.y = static_cast<int>(std::floor(logicalY));
  // The game numbers the buttons 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
  reading.buttons[0] = buttons & SDL_BUTTON_LMASK;
  reading.buttons[1] = buttons & SDL_BUTTON_RMASK;
  reading.buttons[2] = buttons & SDL_BUTTON_MMASK;
  reading.buttons[3] = buttons & SDL_BUTTON_X1MASK;
  reading.buttons[4] = buttons & SDL_BUTTON_X2MASK;
  reading.wheelNotches = wheel_;
  // AddWheel sums the notches between readings; clearing the sum here makes each notch count once.
  wheel_ = 0;
  return reading;
}

bool SdlInput::OpenJoypad() { return pad_.Open(); }

JoypadReading SdlInput::ReadJoypad() { return pad_.Read(); }

void SdlInput::WarpMouse(int x, int y) {
  SDL_Window* window = window_.handle();
  if (!window) return;
  int windowX = x, windowY = y;
  if (const std::optional<PictureArea>& area = window_.pictureArea()) {
    const PointF at = BackBufferToWindow(*area, static_cast<float>(x), static_cast<float>(y));
    windowX = static_cast<int>(at.x);
    windowY = static_cast<int>(at.y);
  }
  SDL_WarpMouseInWindow(window, windowX, windowY);
}

void SdlInput::Close() { pad_.Close(); }

}  // namespace dusk
