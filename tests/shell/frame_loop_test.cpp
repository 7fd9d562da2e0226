#include <gtest/gtest.h>

#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"
#include "tests/shell/headless_game.h"

namespace dusk {
namespace {

using testing::HeadlessGame;

constexpr int kScanReturn = 40;
constexpr int kScanLeftAlt = 226;

// Runs `frames` logic frames of a canonical scene loop in which every drawn frame takes
// `drawMs`; returns how many were drawn.
int RunSceneFrames(HeadlessGame& h, int frames, std::uint32_t drawMs) {
  SceneFrames sceneFrames;
  EXPECT_TRUE(BeginSceneFrames(*h, sceneFrames));
  int drawn = 0;
  for (int i = 0; i < frames; ++i) {
    ReadFrameInput(*h);
    if (IsDrawnFrame(*h)) {
      ++drawn;
      h.platform.clock.Advance(drawMs);
    }
    EXPECT_TRUE(PaceFrame(*h, sceneFrames));
  }
  return drawn;
}

TEST(SceneLoop, FastFramesAreAllDrawnAtSixtyHertz) {
  HeadlessGame h;
  const std::uint32_t start = h.platform.clock.NowMs();
  EXPECT_EQ(RunSceneFrames(h, 30, 5), 30);
  EXPECT_EQ(h.platform.clock.NowMs() - start, 500u);  // ten 50 ms cycles
  EXPECT_EQ(h.platform.device.presents, 31);           // CreateDevice presents once
}

TEST(SceneLoop, FortyMillisecondDrawsRunThreeLogicFramesPerDraw) {
  HeadlessGame h;
  EXPECT_EQ(RunSceneFrames(h, 30, 40), 10);
}

TEST(SceneLoop, OneSecondStallRunsAtMostTenFramesUndrawn) {
  HeadlessGame h;
  SceneFrames frames;
  ASSERT_TRUE(BeginSceneFrames(*h, frames));
  h.platform.clock.Advance(1000);
  ASSERT_TRUE(PaceFrame(*h, frames));
  EXPECT_EQ(h->drawCountdown, 10);
  int undrawn = 0;
  while (!IsDrawnFrame(*h)) {
    ++undrawn;
    ASSERT_TRUE(PaceFrame(*h, frames));
  }
  EXPECT_EQ(undrawn, 9);
}

TEST(FrameGate, CloseRequestSetsQuitFlagOnly) {
  HeadlessGame h;
  h.platform.window.closeRequests = 1;
  EXPECT_EQ(FrameGate(*h), 1);  // the window stays; the scene sees QuitFlag and returns
  EXPECT_TRUE(h->quitFlag);
}

TEST(FrameGate, InactiveWindowPausesUntilFocusReturnsWithoutCatchingUp) {
  HeadlessGame h;
  h.platform.window.active = false;
  h.platform.window.onPump = [&](int pump) {
    if (pump == 5) h.platform.window.active = true;
  };
  const int clearsBefore = h.platform.device.clears;
  EXPECT_EQ(FrameGate(*h), 1);
  EXPECT_GE(h.platform.clock.sleptMs(), 300u);  // polled in 100 ms sleeps while away
  EXPECT_EQ(h->pacer.baseStamp, h.platform.clock.NowMs());
  EXPECT_EQ(h.platform.device.clears, clearsBefore + 1);  // cleared to black on return
}

// What the window reports by itself during its events (a screenshot's file) is in the menu
// language of that moment, also right after the L key changed it.
TEST(FrameGate, TheWindowSpeaksTheMenuLanguageWhileItsEventsRun) {
  HeadlessGame h;
  UiLanguage heard = UiLanguage::kJapanese;
  h.platform.window.onPump = [&](int) { heard = h.platform.window.messageLanguage(); };
  for (const int menuLanguage : {1, 0, 1}) {
    h->records.menuLanguage = menuLanguage;
    EXPECT_EQ(FrameGate(*h), 1);
    EXPECT_EQ(heard, UiLanguageOfMenu(menuLanguage)) << menuLanguage;
  }
}

TEST(FrameGate, CloseWhileInactiveStops) {
  HeadlessGame h;
  h.platform.window.active = false;
  h.platform.window.onPump = [&](int pump) {
    if (pump == 3) h.platform.window.closeRequests = 1;
  };
  EXPECT_EQ(FrameGate(*h), 0);
  EXPECT_TRUE(h->quitFlag);
}

TEST(FrameGate, AltEnterTogglesOncePerPressOnLargeDesktops) {
  HeadlessGame h({1920, 1080});
  h->renderer.windowed = 1;
  h.platform.input.keys[kScanLeftAlt] = true;
  h.platform.input.keys[kScanReturn] = true;
  for (int frame = 0; frame < 5; ++frame) FrameGate(*h);
  EXPECT_EQ(h->renderer.windowed, 0);
  EXPECT_TRUE(h.platform.window.fullScreen);
  // The pointer is reset for the new mode with the larger extent.
  EXPECT_EQ(h->input.pointer.extentWidth, kPointerExtentAfterToggle);
  EXPECT_EQ(h->input.pointer.x, 512);
  EXPECT_EQ(h->input.pointer.y, 334);

  h.platform.input.keys[kScanReturn] = false;
  FrameGate(*h);
  h.platform.input.keys[kScanReturn] = true;
  FrameGate(*h);
  EXPECT_EQ(h->renderer.windowed, 1);
  EXPECT_FALSE(h.platform.window.fullScreen);
  EXPECT_EQ(h.platform.window.client.width, 1024);
}

TEST(FrameGate, AltEnterDoesNothingOnDesktopsOf1024x768OrLess) {
  HeadlessGame h({1024, 768}, 1);
  h->renderer.windowed = 1;
  h.platform.input.keys[kScanLeftAlt] = true;
  h.platform.input.keys[kScanReturn] = true;
  FrameGate(*h);
  EXPECT_EQ(h->renderer.windowed, 1);
}

}  // namespace
}  // namespace dusk
