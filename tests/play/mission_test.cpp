// The mission's rules: the clock against the banners, completion, the time limit and a whole
// cleared mission through its result screen.

#include <gtest/gtest.h>

#include "game/play/play_steps.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

constexpr int kAirFixed = 13;

TEST(MissionClock, StandsStillUntilTheStartBannerSplits) {
  auto map = EmptyMap(16, 16);
  AddPlacement(*map, 5, 5, {kAirFixed}, 3);
  PlayFixture f;
  f.Start(*map, 1, false);
  PlayState& s = f.s();
  int frames = 0;
  while (s.banner.active == 1 && s.banner.phase < 5 && frames < 1000) {
    EXPECT_EQ(s.missionClock, 0);
    EXPECT_FALSE(GameplayStepRuns(s));
    f.Frames(1);
    ++frames;
  }
  ASSERT_EQ(s.banner.phase, 5);
  f.Frames(10);
  EXPECT_EQ(s.missionClock, 10);
  EXPECT_EQ(s.gameplayRan, 1);
}

TEST(Completion, StageWithoutTargetsCompletesRightAfterTheStartBanner) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map, 1, false);
  PlayState& s = f.s();
  for (int i = 0; i < 1000 && s.banner.active == 1; ++i) f.Frames(1);
  ASSERT_EQ(s.banner.active, 0);
  f.Frames(1);
  EXPECT_EQ(s.banner.kind, kBannerCompletion);
  EXPECT_EQ(s.banner.active, 1);
  EXPECT_EQ(s.completionShown, 1);
  EXPECT_STREQ(s.requests.music, "bgm05.ogg");
}

TEST(TimeLimit, EndsTheMissionExactlyOnce) {
  auto map = EmptyMap(16, 16);
  AddPlacement(*map, 5, 5, {kAirFixed}, 3);
  PlayFixture f;
  f.Start(*map);
  f.s().missionClock = kMissionTimeLimit - 3;
  f.Frames(20);
  EXPECT_EQ(f.sounds.Count(kSoundShipDestroyed), 1);
  EXPECT_EQ(f.s().ship.ended, 1);
  EXPECT_EQ(f.s().result.gameOver, 1);
  EXPECT_GT(f.s().missionClock, kMissionTimeLimit);  // counts on during the game-over text
}

TEST(Retire, FailsOnceAndIsIgnoredAfterwards) {
  auto map = EmptyMap(16, 16);
  AddPlacement(*map, 5, 5, {kAirFixed}, 3);
  PlayFixture f;
  f.Start(*map);
  RetireMission(f.s());
  RetireMission(f.s());
  EXPECT_EQ(f.sounds.Count(kSoundShipDestroyed), 1);
}

// Runs a mission to its end, pressing fire button 1 whenever the result screen waits.
int32_t RunToEnd(PlayFixture& f, int limit) {
  for (int i = 0; i < limit; ++i) {
    const ResultSequence& r = f.s().result;
    f.s().input.fire1 =
        r.active == kResultRunning && (r.state == 3 || r.state == 4 || r.state == 6);
    if (StepMission(f.s()) == MissionStep::kFinished) return MissionResult(f.s());
  }
  return -1;
}

TEST(Mission, DestroyingTheLastTargetClearsIt) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 20, 20, {kAirFixed}, 3);
  PlayFixture f;
  f.Start(*map);
  f.s().enemies.items[0].hitPoints = 0;
  OnEnemyHit(f.s(), 0);
  EXPECT_EQ(f.s().remainingTargets, 0);
  EXPECT_EQ(RunToEnd(f, 5000), kResultCleared);
  EXPECT_EQ(f.s().replayMode, kReplayOff);
  EXPECT_TRUE(f.sounds.Played(kSoundNewRecord));
  EXPECT_EQ(f.s().requests.saveBestReplay, 1);
  // The bonuses were counted into the score: energy and hit points full, time under par.
  EXPECT_GE(f.s().score, 40000);
}

TEST(Mission, DestroyedShipEndsInGameOver) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 20, 20, {kAirFixed}, 3);
  PlayFixture f;
  f.Start(*map);
  f.s().ship.hitPoints = -1;
  EXPECT_EQ(RunToEnd(f, 5000), kResultGameOver);
}

}  // namespace
}  // namespace dusk::test
