#pragma once
// Keyboard, mouse and first joystick on SDL2. The mouse position is reported in back-buffer
// pixels (the renderer's logical size), also when full screen scales the picture.

#include "platform/raw_input.h"

struct _SDL_Joystick;

namespace dusk {

class SdlWindow;

class SdlInput final : public RawInput {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}
  ~SdlInput() override;
  void ReadKeyboard(std::array<bool, kScanCodeCount>& keys) override;
  MouseReading ReadMouse() override;
  bool OpenJoypad() override;
  JoypadReading ReadJoypad() override;
  void WarpMouse(int x, int y) override;
  void Close() override;

  void AddWheel(int notches) { wheel_ += notches; }

 private:
  SdlWindow& window_;
  _SDL_Joystick* joystick_ = nullptr;
  int wheel_ = 0;
};

}  // namespace dusk
