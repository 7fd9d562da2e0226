// A key or mouse button that goes down and up again between two of the game's samples (a quick
// tap on a busy machine, or a scripted one) is still seen down by the next reading, once.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_platform.h"

namespace dusk {
namespace {

class KeyTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform = std::make_unique<SdlPlatform>();
    ASSERT_TRUE(platform->ok());
    services = platform->services();
    ASSERT_TRUE(services.window->Open("taps", {320, 240}, false));
  }
  // Queues a press and a release: SDL's own key and button state never sees them down.
  static void Tap(Uint32 down, Uint32 up, SDL_Event event) {
    event.type = down;
    SDL_PushEvent(&event);
    event.type = up;
    SDL_PushEvent(&event);
  }
  bool EscapeRead() {
    std::array<bool, kScanCodeCount> keys{};
    services.input->ReadKeyboard(keys);
    return keys[SDL_SCANCODE_ESCAPE];
  }

  std::unique_ptr<SdlPlatform> platform;
  PlatformServices services;
};

TEST_F(KeyTaps, ATapBetweenTwoSamplesIsReadOnceAfterThePump) {
  SDL_Event key{};
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Tap(SDL_KEYDOWN, SDL_KEYUP, key);
  SDL_Event button{};
  button.button.button = SDL_BUTTON_RIGHT;
  Tap(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, button);

  services.window->PumpEvents();
  // Every reading until the next pump sees it: the frame gate reads the keys before the frame.
  EXPECT_TRUE(EscapeRead());
  EXPECT_TRUE(EscapeRead());
  EXPECT_TRUE(services.input->ReadMouse().buttons[1]);
  EXPECT_FALSE(services.input->ReadMouse().buttons[0]);

  services.window->PumpEvents();
  EXPECT_FALSE(EscapeRead());
  EXPECT_FALSE(services.input->ReadMouse().buttons[1]);
}

}  // namespace
}  // namespace dusk
