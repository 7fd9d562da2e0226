// The ghost of the best run in a live mission: where it is drawn, the clock difference at a
// passed target, and that it changes nothing of the mission or its recording.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/mission/mission_scene.h"
#include "game/render/textures.h"
#include "game/replay/ghost_run.h"
#include "tests/mission_scene/scene_fixture.h"

namespace dusk {
namespace {

using testing::SceneRun;

// A floor, the ship above it and a clear target on the floor to its right.
void WriteShootingRange(SceneRun& run) {
  auto map = test::EmptyMap(40, 20);
  test::FillCells(*map, 0, 10, 39, 10, 2);
  map->startX = 5, map->startY = 8;
  test::AddPlacement(*map, 12, 9, {0}, testing::kClearTarget);
  WriteStageMapFile(run.folder().path("data/stage01.map"), *map);
}

// The clock at which the target fell, as the live run saw it; -1 before.
void NoteKill(const GameState& game, int32_t& killClock) {
  if (killClock < 0 && game.play.remainingTargets == 0) killClock = game.play.missionClock;
}

// Fire to the right; with `climb` the ship first thrusts up and to the right for a while, so
// the two runs fly apart.
void FlyAndFire(SceneRun& run, bool climb, int32_t& killClock) {
  killClock = -1;
  run.SetScript([climb, &killClock](GameState& game, ScriptedInput& input, int) {
    NoteKill(game, killClock);
    const bool climbing = climb && game.play.missionClock < 90;
    input.mouse.x = climbing ? 700 : 812;
    input.mouse.y = climbing ? 200 : 384;
    input.mouse.buttons[0] = game.play.result.active == 0 || game.play.missionClock % 40 == 0;
    input.mouse.buttons[1] = climbing;
  });
}

struct Run {
  int32_t clock, score, hitPoints;
  std::vector<ReplayFrame> recording;
};

// Plays mission 1 live; keeps its outcome, the clock its target fell at and its recording.
Run PlayLive(SceneRun& run) {
  GameState& game = run.game();
  game.replayMode = kReplayRecording;
  game.carriedScore = 0;
  EXPECT_EQ(RunMission(game, 1), 0);
  EXPECT_EQ(game.missionResult, kMissionCleared);
  const PlayState& play = game.play;
  Run kept{play.missionClock, play.score, play.ship.hitPoints, {}};
  kept.recording.assign(game.replay.frames, game.replay.frames + play.missionClock + 2);
  return kept;
}

class GhostScene : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteShootingRange(run_);
    GameState& game = run_.game();
    game.difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
    game.records.difficulty = 1;
    game.records.autoSaveBestReplay = 0;  // as a new player has it: no best-replay file
    FlyAndFire(run_, true, firstKill_);
    first_ = PlayLive(run_);
    ASSERT_GT(firstKill_, 0);
  }

  // The ghost's quads of the frame drawn last: ship sheet, the ghost's alpha.
  std::vector<const RecordedQuad*> GhostQuads() {
    GameState& game = run_.game();
    const TextureHandle ship = game.renderer.named[kTexturePlayerShip].handle;
    std::vector<const RecordedQuad*> found;
    for (const RecordedQuad& quad : run_.platform().device.quads)
      if (quad.texture == ship && (quad.corners[0].argb >> 24) == 110) found.push_back(&quad);
    return found;
  }

  SceneRun run_;
  Run first_;
  int32_t firstKill_ = -1;
  int32_t kill_ = -1;
};

TEST_F(GhostScene, TheSecondClearFliesBesideTheFirstAtItsRecordedPlaces) {
  GameState& game = run_.game();
  // The first clear was a new best time: without any file, its run is the next one's ghost.
  ASSERT_FALSE(std::filesystem::exists(run_.folder().path("replay/stage001_normal_best.rpf")));
  RecordingRenderDevice& device = run_.platform().device;
  device.recordQuads = true;
  int checked = 0;
  run_.SetScript([&](GameState& game, ScriptedInput& input, int) {
    NoteKill(game, kill_);
    input.mouse.x = 812;
    input.mouse.y = 384;
    input.mouse.buttons[0] = game.play.result.active == 0 || game.play.missionClock % 40 == 0;
    const PlayState& play = game.play;
    const int32_t clock = play.missionClock;
    // The frame drawn last showed this state: the ghost stood where the first run's ship was.
    if (play.banner.active == 0 && clock > 0 && clock % 20 == 0 &&
        clock + 2 < static_cast<int32_t>(first_.recording.size()) && !device.quads.empty()) {
      const ReplayFrame& then = first_.recording[static_cast<size_t>(clock)];
      const auto quads = GhostQuads();
      ASSERT_EQ(quads.size(), 1u) << "clock " << clock;
      const Vertex* c = quads[0]->corners;
      EXPECT_NEAR((c[0].x + c[2].x) / 2, then.shipX - play.ship.x + 512, 0.6f) << clock;
      EXPECT_NEAR((c[0].y + c[2].y) / 2, then.shipY - play.ship.y + 384, 0.6f) << clock;
      ++checked;
    }
    device.quads.clear();
  });
  game.replayMode = kReplayRecording;
  game.carriedScore = 0;
  ASSERT_EQ(RunMission(game, 1), 0);
  EXPECT_GT(checked, 3);
  // The ghost's target fell when the first run's did; the difference shown is the clock
  // between the two kills.
  EXPECT_EQ(game.ghost.clockAtTarget, std::vector<int32_t>{firstKill_});
  ASSERT_GT(kill_, 0);
  EXPECT_NE(kill_, firstKill_);
  EXPECT_EQ(game.ghostSplit.shown, 1);
  EXPECT_EQ(game.ghostSplit.difference, kill_ - firstKill_);
}

TEST_F(GhostScene, ChangesNothingOfTheMissionOrItsRecording) {
  GameState& game = run_.game();
  // The first run written as the best-replay file, as the records' automatic saving does.
  std::filesystem::create_directories(run_.folder().path("replay"));
  ReplayHeader header{1, 1, static_cast<int32_t>(first_.recording.size()), 0};
  ASSERT_TRUE(WriteReplayFrames(run_.folder().path("replay/stage001_normal_best.rpf").string(),
                                header, first_.recording.data()));
  game.sessionBest = KeptRun{};
  std::vector<Run> runs;
  for (int32_t hidden : {0, 1}) {
    SCOPED_TRACE(hidden);
    game.records.ghostHidden = hidden;
    FlyAndFire(run_, false, kill_);
    runs.push_back(PlayLive(run_));
    EXPECT_EQ(game.ghost.Loaded(), hidden == 0);
  }
  EXPECT_EQ(runs[0].clock, runs[1].clock);
  EXPECT_EQ(runs[0].score, runs[1].score);
  EXPECT_EQ(runs[0].hitPoints, runs[1].hitPoints);
  ASSERT_EQ(runs[0].recording.size(), runs[1].recording.size());
  EXPECT_EQ(std::memcmp(runs[0].recording.data(), runs[1].recording.data(),
                        runs[0].recording.size() * sizeof(ReplayFrame)),
            0);
}

TEST_F(GhostScene, NoGhostWhileWatchingOrForAnotherDifficulty) {
  GameState& game = run_.game();
  game.replayMode = kReplayPlayback;  // watching the first run
  game.carriedScore = 0;
  FlyAndFire(run_, false, kill_);
  ASSERT_EQ(RunMission(game, 1), 0);
  EXPECT_FALSE(game.ghost.Loaded());
  game.records.difficulty = 2;
  PlayLive(run_);
  EXPECT_FALSE(game.ghost.Loaded());
}

TEST(GhostSplit, CountsTargetsAndShowsTheSignedDifference) {
  GhostRun ghost;
  ghost.clockAtTarget = {600, 1200};
  GhostSplit split;
  ResetGhostSplit(split, 3);
  UpdateGhostSplit(split, ghost, 3, 100);
  EXPECT_EQ(split.shown, 0);
  UpdateGhostSplit(split, ghost, 2, 456);  // 144 frames ahead
  EXPECT_EQ(split.difference, -144);
  EXPECT_EQ(GhostDifferenceText(split.difference), "-0:02.40");
  UpdateGhostSplit(split, ghost, 4, 500);   // reinforcements: two more targets, none passed
  UpdateGhostSplit(split, ghost, 3, 1266);  // the second target, 66 frames behind
  EXPECT_EQ(split.difference, 66);
  EXPECT_EQ(GhostDifferenceText(split.difference), "+0:01.10");
  UpdateGhostSplit(split, ghost, 2, 1300);  // a third target the ghost never passed
  EXPECT_EQ(split.targetsPassed, 3);
  EXPECT_EQ(split.difference, 66);
  EXPECT_EQ(GhostDifferenceText(3600 * 2 + 61), "+2:01.01");
}

}  // namespace
}  // namespace dusk
