#pragma once
// Keyboard, mouse and gamepad in the browser: the window's event state, and the first pad
// the Gamepad API knows, read as the desktop reads its pads (the standard layout's buttons in
// the game's order, the left stick).

#include "platform/raw_input.h"

namespace dusk {

class WebWindow;

class WebInput final : public RawInput {
 public:
  explicit WebInput(WebWindow& window) : window_(window) {}
  void ReadKeyboard(std::array<bool, kScanCodeCount>& keys) override;
  MouseReading ReadMouse() override;
  bool OpenJoypad() override;
  JoypadReading ReadJoypad() override;
  void WarpMouse(int x, int y) override;
  void Close() override { padIndex_ = -1; }

 private:
  WebWindow& window_;
  int padIndex_ = -1;  // the pad in use, by the browser's index
};

}  // namespace dusk
