// The ghost of the best run: where a live mission draws it (the best replay's recorded ship
// positions), that it changes nothing of the mission or its recording, and the live run
// against it target by target.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "game/mission/mission_scene.h"
#include "game/render/textures.h"
#include "game/replay/ghost_run.h"
#include "tests/mission_scene/scene_fixture.h"
#include "tools/sim/sim_trace.h"

namespace dusk {
namespace {

using testing::SceneRun;

constexpr uint32_t kGhostQuadColour = 0x6E90D0FFu;  // alpha 110, the ghost's pale blue tint
constexpr int32_t kGhostFrames = 600;
constexpr int32_t kLastClock = 400;  // the live runs stop here: the target is never reached

// A wide cave: rock two cells under the start cell, the clear target far off.
void WriteWideCave(const std::filesystem::path& path) {
  auto map = test::EmptyMap(80, 60);
  test::FillCells(*map, 0, 32, 79, 59, 2);
  map->startX = 40, map->startY = 30;
  test::AddPlacement(*map, 75, 5, {testing::kAirFixedRow}, testing::kClearTarget);
  WriteStageMapFile(path, *map);
}

// The best replay of mission 1 on "normal": its ship circles around (x, y) and never fires.
std::vector<ReplayFrame> WriteBestReplay(SceneRun& run, float x, float y) {
  std::vector<ReplayFrame> frames(kGhostFrames);
  for (int32_t k = 0; k < kGhostFrames; ++k) {
    frames[k].cursorX = 512;
    frames[k].cursorY = 200;
    frames[k].shipX = x + 150.0f * std::cos(static_cast<float>(k) / 40.0f);
    frames[k].shipY = y - 60.0f + 80.0f * std::sin(static_cast<float>(k) / 25.0f);
  }
  std::filesystem::create_directories(run.folder().path("replay"));
  const ReplayHeader header{1, 1, kGhostFrames, 0};
  EXPECT_TRUE(WriteReplayFrames(run.folder().path("replay/stage001_normal_best.rpf").string(),
                                header, frames.data()));
  return frames;
}

// A live run of mission 1 that flies and fires by the clock alone, stopped at kLastClock (and
// at the latest after 5,000 readings: no run can hang); `look` sees every frame before the
// devices are read.
struct LiveRun {
  std::string summary;
  std::vector<ReplayFrame> recording;
};
LiveRun PlayLive(SceneRun& run, const std::function<void(GameState&)>& look) {
  GameState& game = run.game();
  int reads = 0;
  run.SetScript([&](GameState& g, ScriptedInput& input, int) {
    look(g);
    const int32_t clock = g.play.missionClock;
    input.mouse.x = clock / 30 % 2 ? 712 : 312;
    input.mouse.y = 300;
    input.mouse.buttons[0] = clock % 50 < 10;
    input.mouse.buttons[1] = clock % 90 < 4;  // short hops: the ship stays near its start
    if (clock >= kLastClock || ++reads > 5000) g.quitFlag = true;
  });
  game.quitFlag = false;
  game.replayMode = kReplayRecording;
  game.carriedScore = 0;
  EXPECT_EQ(RunMission(game, 1), 1);
  EXPECT_EQ(game.play.missionClock, kLastClock);
  LiveRun live{SummaryLine(game.play, 0), {}};
  live.recording.assign(game.replay.frames, game.replay.frames + kLastClock + 2);
  return live;
}

TEST(GhostScene, DrawnAtTheRecordedPlacesAndChangesNothingOfTheMission) {
  SceneRun run;
  WriteWideCave(run.folder().path("data/stage01.map"));
  GameState& game = run.game();
  game.difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
  game.records.difficulty = 1;
  // Where the ship starts: the ghost circles near it, so it stays on the screen.
  run.SetScript([](GameState& g, ScriptedInput&, int) { g.quitFlag = true; });
  game.replayMode = kReplayRecording;
  ASSERT_EQ(RunMission(game, 1), 1);
  const std::vector<ReplayFrame> best = WriteBestReplay(run, game.play.ship.x, game.play.ship.y);

  RecordingRenderDevice& device = run.platform().device;
  device.recordQuads = true;
  std::vector<LiveRun> runs;
  for (int32_t hidden : {0, 1}) {
    SCOPED_TRACE(hidden);
    game.records.ghostHidden = hidden;
    int drawn = 0, ghostQuads = 0;
    runs.push_back(PlayLive(run, [&](GameState& g) {
      // The frame drawn last (if one was) showed this state: past the start banner, the ghost
      // stands where the best run's ship was at this clock, seen from the live ship at the
      // screen's centre.
      const PlayState& play = g.play;
      std::vector<const RecordedQuad*> ghost;
      for (const RecordedQuad& quad : device.quads)
        if (quad.texture == g.renderer.named[kTexturePlayerShip].handle &&
            quad.corners[0].argb == kGhostQuadColour)
          ghost.push_back(&quad);
      ghostQuads += static_cast<int>(ghost.size());
      if (!device.quads.empty() && play.banner.active == 0) {
        ++drawn;
        const int32_t clock = play.missionClock;
        if (hidden == 0) {
          ASSERT_EQ(ghost.size(), 1u) << "clock " << clock;
          const ReplayFrame& then = best[static_cast<size_t>(clock)];
          const Vertex* c = ghost[0]->corners;
          EXPECT_NEAR((c[0].x + c[2].x) / 2, then.shipX - play.ship.x + 512, 0.6f) << clock;
          EXPECT_NEAR((c[0].y + c[2].y) / 2, then.shipY - play.ship.y + 384, 0.6f) << clock;
        }
      }
      device.quads.clear();
    }));
    EXPECT_EQ(game.ghost.Loaded(), hidden == 0);
    EXPECT_GE(drawn, 20);
    if (hidden == 1) {
      EXPECT_EQ(ghostQuads, 0);
    }
  }
  EXPECT_EQ(runs[0].summary, runs[1].summary);
  ASSERT_EQ(runs[0].recording.size(), runs[1].recording.size());
  EXPECT_EQ(std::memcmp(runs[0].recording.data(), runs[1].recording.data(),
                        runs[0].recording.size() * sizeof(ReplayFrame)),
            0);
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
