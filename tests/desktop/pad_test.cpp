// Game controllers through SDL, headless, on SDL's virtual pads: the standard layout read as
// the game's joypad buttons, the raw path for a joystick without a layout, and pads plugged in
// and pulled out while the game reads them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "game/shell/game_state.h"
#include "game/shell/input_snapshot.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_pad.h"
#include "platform/sdl/sdl_window.h"

namespace dusk {
namespace {

class Pads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is attached";
  }
  void TearDown() override {
    pad.Close();
    SDL_Quit();
  }
  // A pad with SDL's standard layout: its buttons and axes in SDL's own order.
  int AttachController() {
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  }
  // The opened pad of a device; the triggers at rest. A virtual trigger axis spans the whole
  // -32768..32767 of its travel.
  static SDL_Joystick* OpenedController(int device) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (!joystick) return nullptr;
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerRest);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
    return joystick;
  }
  static constexpr Sint16 kTriggerRest = -32768;
  static int DownButtons(const JoypadReading& reading, int* first) {
    int count = 0;
    for (int i = kJoypadButtonCount - 1; i >= 0; --i)
      if (reading.buttons[i]) ++count, *first = i;
    return count;
  }

  SdlPad pad;
};

struct LayoutCase {
  int sdlButton;    // SDL_GameControllerButton, or -1 with a trigger
  int sdlTrigger;   // SDL_GameControllerAxis of a trigger pulled all the way, or -1
  int gameButton;   // the records' joypad button, -1 none
};

TEST_F(Pads, StandardLayoutGivesTheGamesJoypadButtons) {
  const LayoutCase cases[] = {
      {SDL_CONTROLLER_BUTTON_A, -1, 0},
      {SDL_CONTROLLER_BUTTON_B, -1, 1},
      {SDL_CONTROLLER_BUTTON_X, -1, 2},
      {SDL_CONTROLLER_BUTTON_Y, -1, 3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 4},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 5},
      {SDL_CONTROLLER_BUTTON_BACK, -1, 6},
      {SDL_CONTROLLER_BUTTON_START, -1, 7},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, -1, 8},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, -1, 9},
      {-1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10},
      {-1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 11},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 12},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 13},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 14},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 15},
      {SDL_CONTROLLER_BUTTON_GUIDE, -1, -1},  // the system's own button does nothing
  };
  const int device = AttachController();
  ASSERT_GE(device, 0) << SDL_GetError();
  ASSERT_TRUE(pad.Open());
  SDL_Joystick* joystick = OpenedController(device);
  ASSERT_NE(joystick, nullptr);
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.gameButton);
    if (c.sdlButton >= 0) SDL_JoystickSetVirtualButton(joystick, c.sdlButton, 1);
    if (c.sdlTrigger >= 0) SDL_JoystickSetVirtualAxis(joystick, c.sdlTrigger, 32767);
    const JoypadReading reading = pad.Read();
    ASSERT_TRUE(reading.present);
    int first = -1;
    EXPECT_EQ(DownButtons(reading, &first), c.gameButton >= 0 ? 1 : 0);
    EXPECT_EQ(first, c.gameButton);
    if (c.sdlButton >= 0) SDL_JoystickSetVirtualButton(joystick, c.sdlButton, 0);
    if (c.sdlTrigger >= 0) SDL_JoystickSetVirtualAxis(joystick, c.sdlTrigger, kTriggerRest);
  }
  // A trigger counts from half its travel (40 % of it here); the left stick is the cursor's.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -6554);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
  JoypadReading reading = pad.Read();
  EXPECT_FALSE(reading.buttons[11]);
  EXPECT_EQ(reading.x, 32767);
  EXPECT_EQ(reading.y, -32768);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 6553);  // 60 %
  reading = pad.Read();
  EXPECT_TRUE(reading.buttons[11]);
}

TEST_F(Pads, JoystickWithoutALayoutIsReadByItsOwnButtonsAndFirstAxes) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 3, 24, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  ASSERT_FALSE(SDL_IsGameController(device));
  ASSERT_TRUE(pad.Open());
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(joystick, 17, 1);
  SDL_JoystickSetVirtualAxis(joystick, 0, -20000);
  SDL_JoystickSetVirtualAxis(joystick, 1, 5000);
  SDL_JoystickSetVirtualAxis(joystick, 2, 32767);
  const JoypadReading reading = pad.Read();
  ASSERT_TRUE(reading.present);
  int first = -1;
  EXPECT_EQ(DownButtons(reading, &first), 1);
  EXPECT_EQ(first, 17);
  EXPECT_EQ(reading.x, -20000);
  EXPECT_EQ(reading.y, 5000);
}

TEST_F(Pads, NamesOfTheAttachedPads) {
  AttachedPads pads;
  EXPECT_TRUE(pads.Names().empty());
  ASSERT_GE(AttachController(), 0);
  ASSERT_GE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0), 0);
  const std::vector<std::string> names = pads.Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Virtual Controller");
  EXPECT_EQ(names[1], "Virtual Joystick");
}

// The game's own reading path: a pad plugged in mid-run is picked up, a pad pulled out in a
// mission raises the pause request once, and outside a mission it raises nothing.
TEST_F(Pads, PluggedInMidRunIsUsedAndPulledOutInAMissionPauses) {
  SdlWindow window;  // never opened: only the pad is read
  SdlInput raw(window);
  auto game = std::make_unique<GameState>();
  game->records = DefaultRecords();
  game->records.useJoypad = 1;
  ASSERT_TRUE(CreateInput(game->input, &raw));
  ResetPointer(game->input, 1024, 768, kPointerExtentStart);
  EXPECT_FALSE(CreateJoypad(game->input));  // no pad at start; the game runs without one

  auto frame = [&] {
    ReadInput(game->input, game->records);
    TakeInputSnapshot(*game);
  };
  frame();
  EXPECT_EQ(game->snapshot.fireButton2, 0);

  const int device = AttachController();
  ASSERT_GE(device, 0);
  frame();  // picked up
  SDL_Joystick* joystick = OpenedController(device);
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);  // thrust by default
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  const int startX = game->input.cursorX;
  frame();
  EXPECT_NE(game->snapshot.fireButton2, 0);
  EXPECT_EQ(game->input.cursorX, startX + 14);  // full deflection: 14 pixels a frame

  game->missionRunning = 1;
  SDL_JoystickDetachVirtual(device);
  frame();
  EXPECT_EQ(game->snapshot.pauseRequest, 1);
  EXPECT_EQ(game->snapshot.fireButton2, 0);
  game->snapshot.pauseRequest = 0;  // the mission took the request
  frame();
  EXPECT_EQ(game->snapshot.pauseRequest, 0);  // once per pull

  // Plugged in again and pulled out outside a mission: no pause request.
  game->missionRunning = 0;
  const int again = AttachController();
  ASSERT_GE(again, 0);
  frame();
  EXPECT_TRUE(raw.ReadJoypad().present);
  SDL_JoystickDetachVirtual(again);
  frame();
  EXPECT_EQ(game->snapshot.pauseRequest, 0);
  ReleaseInput(game->input);
}

}  // namespace
}  // namespace dusk
