#pragma once
// Input from a script: tests set keys, mouse and joypad directly, or hand a function that is
// called before each reading with the reading's number.

#include <functional>

#include "platform/raw_input.h"

namespace dusk {

class ScriptedInput final : public RawInput {
 public:
  void ReadKeyboard(std::array<bool, kScanCodeCount>& keys) override;
  MouseReading ReadMouse() override;
  bool OpenJoypad() override { return joypad.present; }
  JoypadReading ReadJoypad() override { return joypad; }
  void WarpMouse(int x, int y) override;
  void Close() override {}

  std::array<bool, kScanCodeCount> keys{};
  MouseReading mouse{100, 100, true, 0, {}};  // wheelNotches is taken by each reading
  JoypadReading joypad;
  int mouseReads = 0;
  int warps = 0;
  // Called before each mouse reading (once per frame in the game) with its number from 1.
  std::function<void(int read)> beforeMouseRead;
};

}  // namespace dusk
