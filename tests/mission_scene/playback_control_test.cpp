// Watching a replay with the playback keys: every speed plays the same mission to the same
// end, a pause runs no logic frame and a step exactly one, and live play ignores the keys.

#include <gtest/gtest.h>

#include <vector>

#include "game/mission/mission_scene.h"
#include "game/shell/playback_control.h"
#include "tests/mission_scene/scene_fixture.h"

namespace dusk {
namespace {

using testing::SceneRun;

// HID usage codes of the playback keys.
constexpr int kScanP = 19;
constexpr int kScanRight = 79;
constexpr int kScanDown = 81;
constexpr int kScanUp = 82;

// A floor, the ship above it and a weak clear target on the floor to its right: holding fire
// to the right clears it.
void WriteShootingRange(SceneRun& run) {
  auto map = test::EmptyMap(40, 20);
  test::FillCells(*map, 0, 10, 39, 10, 2);
  map->startX = 5, map->startY = 8;
  test::AddPlacement(*map, 12, 9, {0}, testing::kClearTarget);
  WriteStageMapFile(run.folder().path("data/stage01.map"), *map);
}

// Readings counted from 1 in each run (the fixture counts them over its whole life).
struct Readings {
  int first = 0;
  int Count(int fixtureRead) {
    if (first == 0) first = fixtureRead;
    return fixtureRead - first + 1;
  }
};

// The clock the speeds are compared at: some way into the mission.
constexpr int32_t kClockCompared = 200;

struct Outcome {
  int32_t clock, score, hitPoints, shots, hits;
  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const GameState& game) {
  const PlayState& play = game.play;
  return {play.missionClock, play.score, play.ship.hitPoints, play.ship.shotsFired[0],
          play.ship.hits[0]};
}

// Confirms the result screen's steps now and then.
void PressThroughResults(const GameState& game, ScriptedInput& input, int read) {
  input.mouse.buttons[0] = game.play.result.active != 0 && read % 40 == 0;
}

class PlaybackControlScene : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteShootingRange(run_);
    GameState& game = run_.game();
    game.records.autoSaveBestReplay = 0;
    game.replayMode = kReplayRecording;
    run_.SetScript([](GameState& game, ScriptedInput& input, int read) {
      input.mouse.x = 812;
      input.mouse.y = 384;
      input.mouse.buttons[0] = game.play.result.active == 0 || read % 40 == 0;
    });
    ASSERT_EQ(RunMission(game, 1), 0);
    ASSERT_EQ(game.missionResult, kMissionCleared);
    recorded_ = OutcomeOf(game);
    game.replayMode = kReplayPlayback;
  }

  SceneRun run_;
  Outcome recorded_{};
};

TEST_F(PlaybackControlScene, EverySpeedEndsTheSameAsTheRecording) {
  GameState& game = run_.game();
  struct Speed {
    const char* name;
    int scan;     // the key pressed
    int presses;  // how often
  };
  const Speed speeds[] = {{"1/4", kScanDown, 2}, {"1/2", kScanDown, 1}, {"1", 0, 0},
                          {"2", kScanUp, 1},     {"4", kScanUp, 2},     {"8", kScanUp, 3}};
  std::vector<int> readsToClock;
  for (const Speed& speed : speeds) {
    SCOPED_TRACE(speed.name);
    int reached = 0;
    Readings readings;
    run_.SetScript([&](GameState& game, ScriptedInput& input, int fixtureRead) {
      const int read = readings.Count(fixtureRead);
      // Presses on readings 4, 6, 8...: each one an edge of its own.
      if (speed.scan) input.keys[speed.scan] = read >= 4 && read < 4 + 2 * speed.presses && read % 2 == 0;
      if (!reached && game.play.missionClock >= kClockCompared) reached = read;
      PressThroughResults(game, input, read);
    });
    game.carriedScore = 0;
    ASSERT_EQ(RunMission(game, 1), 0);
    EXPECT_EQ(game.missionResult, kMissionCleared);
    EXPECT_EQ(OutcomeOf(game), recorded_);
    EXPECT_STREQ(PlaybackSpeedText(game.playback), speed.name);
    readsToClock.push_back(reached);
  }
  // Drawn frames per logic frame follow the speed: 4, 2, 1, 1/2, 1/4 and 1/8 as many
  // readings to reach the same clock, give or take the few readings of the key presses.
  const double atOne = readsToClock[2];
  const double ratios[] = {4, 2, 1, 0.5, 0.25, 0.125};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(readsToClock[i] / atOne, ratios[i], 0.05 * ratios[i] + 0.02) << speeds[i].name;
  }
}

TEST_F(PlaybackControlScene, PauseRunsNoFrameAndAStepExactlyOne) {
  GameState& game = run_.game();
  std::vector<int64_t> framesAt(200, -1);
  Readings readings;
  run_.SetScript([&](GameState& game, ScriptedInput& input, int fixtureRead) {
    const int read = readings.Count(fixtureRead);
    if (read < static_cast<int>(framesAt.size())) framesAt[read] = game.frameCounters.missionFrames;
    input.keys[kScanP] = read == 50 || read == 150;  // pause, then resume
    input.keys[kScanRight] = read == 100 || read == 120 || read == 121;
    input.keys[kScanUp] = read == 70;  // a speed chosen while paused waits for the resume
    PressThroughResults(game, input, read);
  });
  game.carriedScore = 0;
  ASSERT_EQ(RunMission(game, 1), 0);
  EXPECT_EQ(OutcomeOf(game), recorded_);
  // Readings are one drawn frame apart; the key of reading r acts before reading r + 1.
  EXPECT_EQ(framesAt[50] - framesAt[40], 10);
  EXPECT_EQ(framesAt[100] - framesAt[52], 0);  // paused
  EXPECT_EQ(framesAt[119] - framesAt[100], 1);  // one step
  // Right held over two readings is one press: one step.
  EXPECT_EQ(framesAt[150] - framesAt[119], 1);
  EXPECT_EQ(framesAt[170] - framesAt[160], 20);  // resumed at 2x
}

TEST_F(PlaybackControlScene, LivePlayIgnoresThePlaybackKeys) {
  GameState& game = run_.game();
  game.replayMode = kReplayRecording;
  game.carriedScore = 0;
  std::vector<int64_t> framesAt(120, -1);
  Readings readings;
  run_.SetScript([&](GameState& game, ScriptedInput& input, int fixtureRead) {
    const int read = readings.Count(fixtureRead);
    if (read < static_cast<int>(framesAt.size())) framesAt[read] = game.frameCounters.missionFrames;
    input.keys[kScanP] = read == 20;
    input.keys[kScanUp] = read == 40 || read == 42;
    input.mouse.x = 812;
    input.mouse.y = 384;
    input.mouse.buttons[0] = game.play.result.active == 0 || read % 40 == 0;
  });
  ASSERT_EQ(RunMission(game, 1), 0);
  EXPECT_EQ(framesAt[110] - framesAt[10], 100);
  EXPECT_EQ(OutcomeOf(game), recorded_);
}

TEST(PlaybackSpeeds, LogicFramesPerDrawnFrameAndTheirLimits) {
  struct Case {
    int fasterPresses, slowerPresses;
    const char* text;
    int framesOver8Ticks;
  };
  for (const Case& c : {Case{0, 0, "1", 8}, Case{0, 1, "1/2", 4}, Case{0, 2, "1/4", 2},
                        Case{0, 9, "1/4", 2}, Case{1, 0, "2", 16}, Case{2, 0, "4", 32},
                        Case{3, 0, "8", 64}, Case{9, 0, "8", 64}, Case{3, 4, "1/2", 4}}) {
    SCOPED_TRACE(c.text);
    PlaybackControl control;
    for (int i = 0; i < c.fasterPresses; ++i) PlaybackLogicFrames(control, kPlaybackFasterKey);
    for (int i = 0; i < c.slowerPresses; ++i) PlaybackLogicFrames(control, kPlaybackSlowerKey);
    control.slowTicks = 0;
    int frames = 0;
    for (int tick = 0; tick < 8; ++tick) frames += PlaybackLogicFrames(control, 0);
    EXPECT_EQ(frames, c.framesOver8Ticks);
    EXPECT_STREQ(PlaybackSpeedText(control), c.text);
  }
}

}  // namespace
}  // namespace dusk
