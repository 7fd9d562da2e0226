/*
 * Turns raw mouse, joypad and keyboard readings into the pointer state and key table held in
 * InputDevices. CreateInput has to come first, because the other Create functions only mark a
 * device ready when a raw source is set; ResetPointer supplies the area and limits that ReadInput
 * checks against. ReadInput takes the mouse position, lets the joypad move it, commits and clamps
 * the pointer, then adds the mouse buttons and reads the keys. Latches kept between calls turn a
 * held button into a single request.
 */
#include "game/input/input_devices.h"

#include <algorithm>
#include <cstdlib>

#include "shared/records/records_file.h"

namespace dusk {
namespace {

bool MouseButtonDown(const MouseReading& mouse, int button) {
  // Out-of-range choices from the records hold no button.
  return button >= 0 && button < kMouseButtonCount && mouse.buttons[button];
}

bool PadButtonDown(const JoypadReading& pad, int button) {
  return button >= 0 && button < kJoypadButtonCount && pad.buttons[button];
}

// The far edges count as inside, matching the tests that take back a joypad move.
bool InsideArea(const InputDevices& input, int x, int y) {
  return x >= 0 && y >= 0 && x <= input.areaWidth && y <= input.areaHeight;
}

// The stick steers the cursor; a move that would leave the client area is taken back.
void SteerCursorWithJoypad(InputDevices& input, const RecordsFile& records, bool& cursorInside) {
  const JoypadReading pad = input.raw->ReadJoypad();
  PointerState& pointer = input.pointer;
  pointer.padPulledOut = pad.pulledOut ? 1 : 0;
  if (!pad.present) {
    // Clearing the latch lets the first press after the pad is back count as a new one.
    input.joypadWeaponLatch = 0;
    return;
  }
  const int startX = input.cursorX, startY = input.cursorY;
  input.cursorX += ScaleJoypadAxis(pad.x) / kJoypadCursorDivisor;
  // Each axis is taken back separately, so a diagonal push against an edge still slides along it.
  // A step that is too long is dropped whole: 3 pixels from the edge, a step of 5 does not move.
  if (input.cursorX < 0 || input.cursorX > input.areaWidth) input.cursorX = startX;
  input.cursorY += ScaleJoypadAxis(pad.y) / kJoypadCursorDivisor;
  if (input.cursorY < 0 || input.cursorY > input.areaHeight) input.cursorY = startY;

  if (PadButtonDown(pad, records.padAccelButton)) pointer.acceleration |= 1;
  if (PadButtonDown(pad, records.padAttackButton)) pointer.attack |= 1;
  // One press is one weapon step: the latch holds until the button is let go.
  if (PadButtonDown(pad, records.padWeaponButton)) {
    if (input.joypadWeaponLatch == 0) {
      // The amount is assigned here and zeroed below, so this function must run before ReadInput
      // adds the mouse's share, which would otherwise be lost.
      pointer.wheelAmount = -kWheelStep;
      input.joypadWeaponLatch = 1;
    }
  } else {
    input.joypadWeaponLatch = 0;
    pointer.wheelAmount = 0;
  }

  if (input.cursorX != startX || input.cursorY != startY) {
    if (InsideArea(input, input.cursorX, input.cursorY)) {
      // The system mouse is moved along, or the next mouse reading would pull the cursor back.
      // Setting cursorInside makes ReadInput accept the position even if the mouse was reported
      // outside.
      input.raw->WarpMouse(input.cursorX, input.cursorY);
      cursorInside = true;
    } else {
      // Reached when the cursor was already outside on some axis, since a taken-back move then
      // ends outside too.
      input.cursorX = startX;
      input.cursorY = startY;
    }
  }
}

void ReadKeyboard(InputDevices& input) {
  std::array<bool, kScanCodeCount> scanCodes{};
  input.raw->ReadKeyboard(scanCodes);
  // The table is rebuilt on each reading, so a released key drops out by itself. Key 0 means the
  // scan code has no game key.
  input.keys.fill(0);
  for (int code = 0; code < kScanCodeCount; ++code) {
    if (!scanCodes[code]) continue;
    if (std::uint8_t key = GameKeyFromScanCode(code)) input.keys[key] = kKeyDown;
  }
}

}  // namespace

int ScaleJoypadAxis(int raw) {
  const long long clamped = std::clamp(raw, -kJoypadAxisMax, kJoypadAxisMax);
  // Position on a 0..10,000 scale; inside the dead zone the stick reads as centred and the
  // rest of the travel is spread over the whole range, so full deflection still gives 1000.
  const long long magnitude = std::llabs(clamped) * 10000 / kJoypadAxisMax;
  if (magnitude <= kJoypadDeadZone) return 0;
  // The output starts near 0 just past the dead zone instead of jumping. If the dead zone were
  // 2000, a magnitude of 5000 would give 3000 * 1000 / 8000 = 375. The sign is put back
  // afterwards.
  const long long scaled =
      (magnitude - kJoypadDeadZone) * kJoypadAxisRange / (10000 - kJoypadDeadZone);
  return static_cast<int>(clamped < 0 ? -scaled : scaled);
}

bool CreateInput(InputDevices& input, RawInput* raw) {
  input.raw = raw;
  return raw != nullptr;
}

bool CreateMouse(InputDevices& input) {
  input.mouseReady = input.raw != nullptr;
  return input.mouseReady;
}

bool CreateKeyboard(InputDevices& input) {
  input.keyboardReady = input.raw != nullptr;
  return input.keyboardReady;
}

bool CreateJoypad(InputDevices& input) {
  // Readiness does not depend on OpenJoypad succeeding; ReadInput keeps polling and the reading's
  // `present` decides.
  input.joypadReady = input.raw != nullptr;
  return input.joypadReady && input.raw->OpenJoypad();
}

void ReadInput(InputDevices& input, const RecordsFile& records) {
  if (!input.raw) return;
  PointerState& pointer = input.pointer;
  pointer.attack = 0;
  pointer.acceleration = 0;
  pointer.padPulledOut = 0;

  MouseReading mouse;
  if (input.mouseReady) mouse = input.raw->ReadMouse();
  bool cursorInside = mouse.inside;
  if (mouse.inside) {
    input.cursorX = mouse.x;
    input.cursorY = mouse.y;
  }
  // Runs after the mouse so that the stick moves on from the newest position, and before the
  // pointer takes that position over.
  if (input.joypadReady && records.useJoypad == 1) SteerCursorWithJoypad(input, records, cursorInside);

  // Outside the window the pointer keeps its last position.
  if (cursorInside && InsideArea(input, input.cursorX, input.cursorY)) {
    pointer.x = input.cursorX;
    pointer.y = input.cursorY;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow, when the extent is larger than the limits.
  pointer.x = std::clamp(pointer.x, pointer.limitLeft,
                         std::max(pointer.limitLeft, pointer.limitRight - pointer.extentWidth));
  pointer.y = std::clamp(pointer.y, pointer.limitTop,
                         std::max(pointer.limitTop, pointer.limitBottom - pointer.extentHeight));

  // Signed, so attack and acceleration can hold values other than 1 when the wheel is chosen; what
  // counts is whether they are zero.
  const int wheel = mouse.wheelNotches * kWheelStep;
  if (records.mouseAttackButton == kMouseWheelChoice)
    pointer.attack |= wheel;
  else if (MouseButtonDown(mouse, records.mouseAttackButton))
    pointer.attack |= 1;
  if (records.mouseAccelButton == kMouseWheelChoice)
    pointer.acceleration |= wheel;
  else if (MouseButtonDown(mouse, records.mouseAccelButton))
    pointer.acceleration |= 1;

  pointer.menuRequest = 0;
  if (MouseButtonDown(mouse, records.mouseMenuButton)) {
    // Holding the button over three calls gives 1, 0, 0.
    if (input.mouseMenuLatch == 0) {
      pointer.menuRequest = 1;
      input.mouseMenuLatch = 1;
    }
  } else {
    input.mouseMenuLatch = 0;
  }

  if (records.mouseWeaponButton == kMouseWheelChoice)
    pointer.wheelAmount += wheel;
  else if (MouseButtonDown(mouse, records.mouseWeaponButton))
    pointer.wheelAmount += kWheelStep;

  if (input.keyboardReady) ReadKeyboard(input);
}

void ResetPointer(InputDevices& input, int width, int height, int extent) {
  PointerState& pointer = input.pointer;
  pointer.limitLeft = 0;
  pointer.limitTop = 0;
  // The 16 extra pixels offset the extent: width 640 and extent 16 let x reach 656 - 16 = 640.
  pointer.limitRight = width + 16;
  pointer.limitBottom = height + 16;
  pointer.x = width / 2;
  pointer.y = height / 2 - 50;
  pointer.attack = 0;
  pointer.acceleration = 0;
  pointer.menuRequest = 0;
  pointer.padPulledOut = 0;
  pointer.extentWidth = extent;
  pointer.extentHeight = extent;
  input.areaWidth = width;
  input.areaHeight = height;
}

void ReleaseInput(InputDevices& input) {
  // Close needs the pointer, so it comes before the reset. A second call then does nothing more,
  // and ReadInput returns at once with the last state kept.
  if (input.raw) input.raw->Close();
  input.mouseReady = input.keyboardReady = input.joypadReady = false;
  input.raw = nullptr;
}

}  // namespace dusk
