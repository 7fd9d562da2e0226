/*
 * Checks the 60 Hz timing arithmetic on a virtual clock, so exact millisecond results can be
 * compared. Frames last 16, 17 and 17 ms in turn, making 50 ms per three frames without drift.
 * WaitFrames sleeps to a target measured from the base stamp and advances the cycle position;
 * TimerRead then moves the stamp, and the next wait depends on that.
 */
#include "game/shell/frame_pacer.h"

#include <gtest/gtest.h>

#include "platform/headless/virtual_clock.h"

namespace dusk {
namespace {

struct ElapsedCase {
  std::uint32_t elapsedMs;
  int frames;
};

class FramesForElapsedTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(FramesForElapsedTest, MatchesTheSixtyHertzGrid) {
  EXPECT_EQ(FramesForElapsed(GetParam().elapsedMs), GetParam().frames);
}

// The result is the first frame whose end is not before the elapsed time, capped at 10: 40 ms lies
// past 33 but within 50, giving 3. Values on either side of a frame's end pin the rounding.
INSTANTIATE_TEST_SUITE_P(
    Bounds, FramesForElapsedTest,
    ::testing::Values(ElapsedCase{0, 1}, ElapsedCase{16, 1}, ElapsedCase{17, 2},
                      ElapsedCase{33, 2}, ElapsedCase{34, 3}, ElapsedCase{40, 3},
                      ElapsedCase{50, 3}, ElapsedCase{51, 4}, ElapsedCase{66, 4},
                      ElapsedCase{67, 5}, ElapsedCase{100, 6}, ElapsedCase{116, 7},
                      ElapsedCase{133, 8}, ElapsedCase{150, 9}, ElapsedCase{151, 10},
                      ElapsedCase{1000, 10}, ElapsedCase{0xFFFFFFFFu, 10}));

class FramePacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.SetMs(5000);
    pacer.clock = &clock;
    pacer.baseStamp = clock.NowMs();
  }
  VirtualClock clock;
  FramePacer pacer;
};

TEST_F(FramePacerTest, ThreeSingleFrameWaitsTotalFiftyMilliseconds) {
  const std::uint32_t start = pacer.baseStamp;
  const std::uint32_t expected[] = {16, 17, 17, 16, 17, 17};
  std::uint32_t last = start;
  for (std::uint32_t step : expected) {
    WaitFrames(pacer, 1);
    // The wait ends exactly at its target, not a millisecond later.
    EXPECT_EQ(clock.NowMs(), last + step);
    last = clock.NowMs();
    // Without this restamp the second target would be 5000 + 17, only 1 ms after the first wait's
    // end.
    TimerRead(pacer, pacer.baseStamp);
  }
  EXPECT_EQ(clock.NowMs() - start, 100u);
}

TEST_F(FramePacerTest, CyclePositionCarriesAcrossMultiFrameWaits) {
  WaitFrames(pacer, 2);  // 16 + 17
  EXPECT_EQ(pacer.cyclePosition, 2);
  TimerRead(pacer, pacer.baseStamp);
  const std::uint32_t before = pacer.baseStamp;
  // Starting at position 2 gives 67 ms; a cycle restarted at 0 would give 66.
  WaitFrames(pacer, 4);  // 17 + 16 + 17 + 17
  EXPECT_EQ(clock.NowMs() - before, 67u);
}

TEST_F(FramePacerTest, WaitIsOneSleepToItsTarget) {
  WaitFrames(pacer, 1);
  EXPECT_EQ(clock.sleptMs(), 16u);
  EXPECT_EQ(clock.sleepsUntil(), 1u);
}

TEST_F(FramePacerTest, FramesEndingMidMillisecondStayOnTheGrid) {
  const std::uint32_t start = pacer.baseStamp;
  // Each frame's work ends 3.4 ms into the frame; the waits still end on 16, 33 and 50 ms.
  const std::uint32_t expected[] = {16, 33, 50};
  for (std::uint32_t end : expected) {
    // The first wait therefore has 12.6 ms left, not a whole number.
    clock.AdvanceMicros(3400);
    WaitFrames(pacer, 1);
    EXPECT_EQ(clock.NowMs() - start, end);
    TimerRead(pacer, pacer.baseStamp);
  }
}

TEST_F(FramePacerTest, LateFrameDoesNotWait) {
  clock.Advance(40);  // the frame took longer than the one frame waited for
  WaitFrames(pacer, 1);
  EXPECT_EQ(clock.NowMs(), pacer.baseStamp + 40);
  EXPECT_EQ(clock.sleptMs(), 0u);
  EXPECT_EQ(clock.sleepsUntil(), 0u);
}

TEST_F(FramePacerTest, TargetsSurviveTheClockWrapping) {
  // Eight milliseconds before the wrap, the target is numerically smaller than the current time,
  // so a plain comparison would skip the wait.
  clock.SetMs(0xFFFFFFF8u);
  pacer.baseStamp = clock.NowMs();
  WaitFrames(pacer, 1);
  EXPECT_EQ(clock.NowMs(), 8u);  // 0xFFFFFFF8 + 16, wrapped
}

TEST_F(FramePacerTest, TimerReadReturnsElapsedAndRestamps) {
  std::uint32_t stamp = clock.NowMs();
  clock.Advance(23);
  EXPECT_EQ(TimerRead(pacer, stamp), 23u);
  EXPECT_EQ(stamp, clock.NowMs());
  EXPECT_EQ(TimerRead(pacer, stamp), 0u);
}

}  // namespace
}  // namespace dusk
