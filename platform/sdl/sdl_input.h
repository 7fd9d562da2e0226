#pragma once
// Keyboard, mouse and joypad on SDL2. The mouse position is reported in back-buffer pixels
// (the renderer's logical size), also when full screen scales the picture.

#include "platform/raw_input.h"
#include "platform/sdl/sdl_pad.h"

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
  SdlPad pad_;
  int wheel_ = 0;
};

}  // namespace dusk
