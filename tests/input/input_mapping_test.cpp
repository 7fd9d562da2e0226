/*
 * Feeds made-up mouse, keyboard and joypad states through the input code and checks the pointer
 * and key state that comes out. The fixture's tests write to the scripted raw devices and the
 * records, call Read for one input frame, then look at the result. State carries over from read to
 * read, so press detection depends on the number and order of reads, and wheel steps add up until
 * a test clears them. Two tables check the pure conversions, scan code to game key and joypad axis
 * scaling, without devices.
 */
#include <gtest/gtest.h>

#include "game/input/input_devices.h"
#include "game/input/key_codes.h"
#include "platform/headless/scripted_input.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

struct KeyCase {
  int hid;
  int key;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, MapScanCodesToGameKeys) {
  EXPECT_EQ(GameKeyFromScanCode(GetParam().hid), GetParam().key);
}

// A scan code with no game key gives 0, and so do values out of range such as -1 and 4000.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyCodes,
    ::testing::Values(KeyCase{41, kKeyEscape}, KeyCase{21, kKeyR}, KeyCase{8, kKeyE},
                      KeyCase{22, kKeyS}, KeyCase{15, kKeyL}, KeyCase{44, kKeySpace},
                      KeyCase{69, kKeyF12}, KeyCase{40, kKeyReturn}, KeyCase{4, 0x1E} /* A */,
                      KeyCase{29, 0x2C} /* Z */, KeyCase{20, 0x10} /* Q */,
                      KeyCase{30, 0x02} /* 1 */, KeyCase{39, 0x0B} /* 0 */,
                      KeyCase{82, 0xC8} /* up */, KeyCase{226, kKeyLeftAlt},
                      KeyCase{230, kKeyRightAlt}, KeyCase{88, kKeyNumpadEnter},
                      KeyCase{0, 0}, KeyCase{-1, 0}, KeyCase{511, 0}, KeyCase{4000, 0}));

class InputMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    records = DefaultRecords();
    // The input keeps this pointer, so what a test later writes to raw shows up at the next Read.
    CreateInput(input, &raw);
    CreateMouse(input);
    CreateKeyboard(input);
    ResetPointer(input, 1024, 768, kPointerExtentStart);
  }
  // The records are passed on every read, so a changed button choice works from the next read
  // without creating the devices again.
  void Read() { ReadInput(input, records); }

  // Declared before input, so it is destroyed after the object that points to it.
  ScriptedInput raw;
  InputDevices input;
  RecordsFile records;
};

struct ButtonCase {
  int attackChoice, accelChoice;
  int buttonDown;   // mouse button held, -1 none
  int wheel;        // notches this read
  bool attack, accel;
};

// Takes the parameter through WithParamInterface because InputMapping already derives from Test;
// TestWithParam would bring in a second Test base.
class MouseButtons : public InputMapping, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtons, FollowTheRecordsChoices) {
  const ButtonCase& c = GetParam();
  records.mouseAttackButton = c.attackChoice;
  records.mouseAccelButton = c.accelChoice;
  if (c.buttonDown >= 0) raw.mouse.buttons[c.buttonDown] = true;
  raw.mouse.wheelNotches = c.wheel;
  Read();
  EXPECT_EQ(input.pointer.attack != 0, c.attack);
  EXPECT_EQ(input.pointer.acceleration != 0, c.accel);
}

// Choices 0 to 4 here are indices into the mouse buttons. Choice 7 is the wheel, which counts as
// held in a read with notches in either direction, so 1 and -2 both attack and 0 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseButtons,
    ::testing::Values(ButtonCase{0, 1, 0, 0, true, false},   // defaults: left attacks
                      ButtonCase{0, 1, 1, 0, false, true},   // right thrusts
                      ButtonCase{3, 4, 3, 0, true, false},   // side buttons
                      ButtonCase{3, 4, 4, 0, false, true},
                      ButtonCase{7, 1, -1, 1, true, false},  // the wheel held as attack
                      ButtonCase{7, 1, -1, -2, true, false},
                      ButtonCase{7, 1, -1, 0, false, false},
                      ButtonCase{99, -3, 0, 0, false, false}));  // out of range: no button

TEST_F(InputMapping, WheelNotchIsOneWeaponStepAndAHeldButtonStepsEveryRead) {
  raw.mouse.wheelNotches = -1;
  Read();
  EXPECT_EQ(input.pointer.wheelAmount, -120);
  input.pointer.wheelAmount = 0;

  records.mouseWeaponButton = 3;
  raw.mouse.buttons[3] = true;
  Read();
  Read();
  // Two reads with the button held add 120 each.
  EXPECT_EQ(input.pointer.wheelAmount, 240);
}

TEST_F(InputMapping, MenuButtonGivesOneRequestPerPress) {
  raw.mouse.buttons[2] = true;  // middle by default
  Read();
  EXPECT_EQ(input.pointer.menuRequest, 1);
  Read();
  EXPECT_EQ(input.pointer.menuRequest, 0);
  raw.mouse.buttons[2] = false;
  // The release has to be seen by a read of its own; without it the second press would look like
  // the first one still held.
  Read();
  raw.mouse.buttons[2] = true;
  Read();
  EXPECT_EQ(input.pointer.menuRequest, 1);
}

TEST_F(InputMapping, PointerFollowsTheCursorInsideAndStaysOutside) {
  raw.mouse = MouseReading{300, 200, true, 0, {}};
  Read();
  EXPECT_EQ(input.pointer.x, 300);
  EXPECT_EQ(input.pointer.y, 200);
  // The third field is false: the cursor is outside, so 50, 60 must not reach the pointer.
  raw.mouse = MouseReading{50, 60, false, 0, {}};
  Read();
  EXPECT_EQ(input.pointer.x, 300);
  EXPECT_EQ(input.pointer.y, 200);
  // Clamped so the pointer's extent stays within the limits.
  raw.mouse = MouseReading{1024, 768, true, 0, {}};
  Read();
  EXPECT_EQ(input.pointer.x, 1024);
  EXPECT_EQ(input.pointer.y, 768);
}

TEST_F(InputMapping, ResetAfterToggleCentresAndLimitsWithTheLargerExtent) {
  ResetPointer(input, 800, 600, kPointerExtentAfterToggle);
  EXPECT_EQ(input.pointer.x, 400);
  // The reset point is not the exact middle: y is 50 above half of 600.
  EXPECT_EQ(input.pointer.y, 250);
  raw.mouse = MouseReading{800, 600, true, 0, {}};
  Read();
  // The larger extent stops the pointer at 796, 4 short of the cursor's 800; y stops at 596
  // likewise.
  EXPECT_EQ(input.pointer.x, 800 + 16 - 20);
  EXPECT_EQ(input.pointer.y, 600 + 16 - 20);
}

TEST_F(InputMapping, KeyboardIsReadByGameKeyCode) {
  raw.keys[21] = true;  // R
  Read();
  EXPECT_EQ(input.keys[kKeyR], kKeyDown);
  EXPECT_EQ(input.keys[kKeyE], 0);
}

struct AxisCase {
  int raw;
  int scaled;
};

class JoypadAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(JoypadAxis, ScalesWithTheDeadZone) { EXPECT_EQ(ScaleJoypadAxis(GetParam().raw), GetParam().scaled); }

// Travel beyond the dead zone is stretched to the full 1000: (16384 - 4915) / (32767 - 4915) is
// 0.4118, cut to 411.
INSTANTIATE_TEST_SUITE_P(Table, JoypadAxis,
                         ::testing::Values(AxisCase{0, 0}, AxisCase{4915, 0},  // 15 %
                                           AxisCase{-4915, 0}, AxisCase{32767, 1000},
                                           AxisCase{-32768, -1000}, AxisCase{16384, 411},
                                           AxisCase{-16384, -411}));

class Joypad : public InputMapping {
 protected:
  void SetUp() override {
    InputMapping::SetUp();
    records.useJoypad = 1;
    // Must be set before CreateJoypad, which is expected to find a joypad.
    raw.joypad.present = true;
    ASSERT_TRUE(CreateJoypad(input));
    raw.mouse = MouseReading{500, 400, true, 0, {}};
  }
};

TEST_F(Joypad, FullDeflectionMovesTheCursorFourteenPixels) {
  raw.joypad.x = 32767;
  raw.joypad.y = -32768;
  Read();
  EXPECT_EQ(input.pointer.x, 514);
  EXPECT_EQ(input.pointer.y, 386);
  // Both axes move in a single warp of the cursor.
  EXPECT_EQ(raw.warps, 1);
}

TEST_F(Joypad, DeadZoneKeepsTheCursorStill) {
  raw.joypad.x = 4000;
  Read();
  EXPECT_EQ(input.pointer.x, 500);
  // 4000 lies below the 4915 that still scales to 0, so the cursor is not warped at all.
  EXPECT_EQ(raw.warps, 0);
}

// Unlike the mouse's weapon button, which steps on every read while held, this one steps once, and
// by -120.
TEST_F(Joypad, ButtonsActAndTheWeaponButtonStepsOncePerPress) {
  raw.joypad.buttons[0] = true;  // thrust by default
  raw.joypad.buttons[1] = true;  // attack by default
  raw.joypad.buttons[2] = true;  // weapon by default
  Read();
  EXPECT_NE(input.pointer.acceleration, 0);
  EXPECT_NE(input.pointer.attack, 0);
  EXPECT_EQ(input.pointer.wheelAmount, -120);
  input.pointer.wheelAmount = 0;  // the snapshot takes it
  Read();
  EXPECT_EQ(input.pointer.wheelAmount, 0);  // held: no second step
  raw.joypad.buttons[2] = false;
  Read();
  raw.joypad.buttons[2] = true;
  Read();
  EXPECT_EQ(input.pointer.wheelAmount, -120);
}

// The joypad is present and created here; the records' switch alone silences it, and it is checked
// on each read.
TEST_F(Joypad, IgnoredUnlessTheRecordsSwitchItOn) {
  records.useJoypad = 0;
  raw.joypad.x = 32767;
  raw.joypad.buttons[1] = true;
  Read();
  EXPECT_EQ(input.pointer.x, 500);
  EXPECT_EQ(input.pointer.attack, 0);
}

}  // namespace
}  // namespace dusk
