/*
 * Drives ReadFrameInput and WaitForRelease through scripted mouse and key states on the headless
 * platform. A test sets the platform's input, runs one or more frame reads, and then looks at the
 * snapshot, the records or the game's request flags. Since keys and the menu button act on the
 * change from up to down, the number of reads between two changes matters as much as the state
 * itself.
 */
#include "game/shell/input_snapshot.h"

#include <gtest/gtest.h>

#include "tests/shell/headless_game.h"

namespace dusk {
namespace {

using testing::HeadlessGame;

// HID usage codes of keys the snapshot reacts to.
constexpr int kScanEscape = 41;
constexpr int kScanL = 15;
constexpr int kScanR = 21;
constexpr int kScanE = 8;
constexpr int kScanS = 22;

TEST(InputSnapshot, CopiesPointerAndButtonsInDesignUnits) {
  HeadlessGame h({1920, 1080}, 1);  // 800 x 600
  // The pointer is in 800x600 screen units and the design space is 1024x768, so 400 x 1024 / 800 =
  // 512 and 300 x 768 / 600 = 384.
  h.platform.input.mouse = MouseReading{400, 300, true, 0, {}};
  h.platform.input.mouse.buttons[0] = true;  // left: attack by default
  h.platform.input.mouse.buttons[1] = true;  // right: thrust by default
  ReadFrameInput(*h);
  EXPECT_EQ(h->snapshot.cursorX, 400);
  EXPECT_EQ(h->snapshot.cursorY, 300);
  EXPECT_FLOAT_EQ(h->snapshot.designX, 512.0f);
  EXPECT_FLOAT_EQ(h->snapshot.designY, 384.0f);
  EXPECT_NE(h->snapshot.fireButton1, 0);
  EXPECT_NE(h->snapshot.fireButton2, 0);
}

// The selector runs from 0 to 4. Negative notches step it up and positive ones down, so -1 takes 4
// to 0 and 1 takes 0 to 4.
struct WheelCase {
  int notches;
  int selectorBefore;
  int selectorAfter;
};

class WheelSteps : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelSteps, StepOnceAndWrap) {
  HeadlessGame h;
  h->snapshot.weaponSelector = GetParam().selectorBefore;
  h.platform.input.mouse.wheelNotches = GetParam().notches;
  ReadFrameInput(*h);
  EXPECT_EQ(h->snapshot.weaponSelector, GetParam().selectorAfter);
  EXPECT_EQ(h->input.pointer.wheelAmount, 0);  // taken and cleared
}

INSTANTIATE_TEST_SUITE_P(Table, WheelSteps,
                         ::testing::Values(WheelCase{-1, 0, 1}, WheelCase{-1, 4, 0},
                                           WheelCase{1, 0, 4}, WheelCase{1, 3, 2},
                                           WheelCase{-3, 2, 3},  // one step per frame at most
                                           WheelCase{0, 2, 2}));

TEST(InputSnapshot, KeyEdgesRaiseRequestsOnceAndEscapeOnlyInMissions) {
  HeadlessGame h;
  // Leaves the key down after the read. A test that needs a second press of the same key must
  // release it and read a frame first.
  auto press = [&](int scan) {
    h.platform.input.keys[scan] = true;
    ReadFrameInput(*h);
  };
  press(kScanEscape);
  EXPECT_EQ(h->snapshot.pauseRequest, 0);
  // The read with the key up ends the first press; without it the next press would look like a key
  // still held, and no request would follow.
  h.platform.input.keys[kScanEscape] = false;
  ReadFrameInput(*h);
  h->missionRunning = 1;
  press(kScanEscape);
  EXPECT_EQ(h->snapshot.pauseRequest, 1);

  const int language = h->records.menuLanguage;
  press(kScanL);
  ReadFrameInput(*h);  // still held: no second toggle
  EXPECT_EQ(h->records.menuLanguage, language ? 0 : 1);

  // The keys pressed before are still down here, so this also shows that one held key does not
  // hide the edge of another.
  press(kScanR);
  press(kScanE);
  press(kScanS);
  EXPECT_EQ(h->rKeyFlag, 1);
  EXPECT_EQ(h->mapLoadRequest, 1);
  EXPECT_EQ(h->sKeyFlag, 1);
}

TEST(InputSnapshot, TypedCheatCodeAppliesItsRecordChangesOnF12) {
  HeadlessGame h;
  h->records.difficultiesOpen = 2;
  // T O R Q U E, each pressed and released, then F12 (HID usage codes).
  for (int scan : {23, 18, 21, 20, 24, 8, 69}) {
    h.platform.input.keys[scan] = true;
    ReadFrameInput(*h);
    h.platform.input.keys[scan] = false;
    ReadFrameInput(*h);
  }
  EXPECT_EQ(h->records.difficultiesOpen, 4);
}

TEST(InputSnapshot, SpaceClearsTheLockOnCount) {
  HeadlessGame h;
  h->play.ship.lockOnCount = 3;
  h.platform.input.keys[44] = true;
  ReadFrameInput(*h);
  EXPECT_EQ(h->play.ship.lockOnCount, 0);
}

TEST(InputSnapshot, MenuRequestWaitsWhileOnePending) {
  HeadlessGame h;
  h.platform.input.mouse.buttons[2] = true;  // middle: menu by default
  ReadFrameInput(*h);
  EXPECT_EQ(h->snapshot.pauseRequest, 1);
  // Clearing the request stands for the game having handled it, so a new one could be seen if the
  // held button raised it.
  h->snapshot.pauseRequest = 0;
  ReadFrameInput(*h);  // still held: the latch gives no second request
  EXPECT_EQ(h->snapshot.pauseRequest, 0);
}

TEST(InputSnapshot, FireEndsAttractDemo) {
  HeadlessGame h;
  h->demoFlag = 1;
  h.platform.input.mouse.buttons[0] = true;
  ReadFrameInput(*h);
  EXPECT_EQ(h->snapshot.pauseRequest, 1);
}

TEST(WaitForRelease, ReturnsOnceButtonsAreUpAndClearsThem) {
  HeadlessGame h;
  h.platform.input.mouse.buttons[0] = true;
  // The hook gets the number of the mouse read and lets go of the button from the fourth on, so
  // the wait has to poll repeatedly before it can return.
  h.platform.input.beforeMouseRead = [&](int read) {
    if (read >= 4) h.platform.input.mouse.buttons[0] = false;
  };
  WaitForRelease(*h);
  EXPECT_GE(h.platform.input.mouseReads, 4);
  EXPECT_EQ(h->snapshot.fireButton1, 0);
  EXPECT_EQ(h->snapshot.pauseRequest, 0);
}

TEST(WaitForRelease, CloseRequestEndsTheWait) {
  HeadlessGame h;
  h.platform.input.mouse.buttons[0] = true;  // held for ever
  // The button never comes up, so the close request at the tenth pump is the way out of the wait;
  // if WaitForRelease ignored it, this test would hang.
  h.platform.window.onPump = [&](int pump) {
    if (pump == 10) h.platform.window.closeRequests = 1;
  };
  WaitForRelease(*h);
  EXPECT_TRUE(h->quitFlag);
}

}  // namespace
}  // namespace dusk
