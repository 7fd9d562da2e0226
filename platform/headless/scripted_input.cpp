/*
 * Hands out the scripted state; a mouse reading runs the hook first, so its changes show in that
 * same reading.
 */
#include "platform/headless/scripted_input.h"

namespace dusk {

void ScriptedInput::ReadKeyboard(std::array<bool, kScanCodeCount>& out) { out = keys; }

MouseReading ScriptedInput::ReadMouse() {
  ++mouseReads;
  if (beforeMouseRead) beforeMouseRead(mouseReads);
  MouseReading reading = mouse;
  mouse.wheelNotches = 0;
  return reading;
}

void ScriptedInput::WarpMouse(int x, int y) {
  ++warps;
  mouse.x = x;
  mouse.y = y;
}

}  // namespace dusk
