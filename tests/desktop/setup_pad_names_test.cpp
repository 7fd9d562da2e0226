// dusksetup's input page names the pads attached now, and follows them as they come and go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <cstdlib>

#include "setup/sound_page.h"

namespace dusk {
namespace {

// Attaches a virtual controller through SDL, builds the page and reads its label, then detaches
// the pad and reads the label again after a refresh. The pad is attached before the page is built
// because the first check makes no refresh call.
TEST(SetupPadNames, InputPageNamesTheAttachedPads) {
  // Set before QApplication is built, which picks its platform plugin then; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "dusksetup";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is attached";

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0);
  {
    SoundPage page;
    EXPECT_EQ(page.padNamesLabel()->text(), QString::fromUtf8("接続中のパッド: Virtual Controller"));
    SDL_JoystickDetachVirtual(device);
    page.RefreshPadNames();
    EXPECT_EQ(page.padNamesLabel()->text(), QString::fromUtf8("接続中のパッド: なし"));
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace dusk
