// Whole mission scenes on the headless backend: the start banner, the pause menu and its
// answers, retiring, the time limit, Escape after a failure and the loss of focus, driven
// frame by frame through the devices.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/mission/mission_scene.h"
#include "game/play/mission.h"
#include "tests/mission_scene/scene_fixture.h"

namespace dusk {
namespace {

using testing::kScanEscape;
using testing::SceneRun;

// Window pixels (the window is 1024 x 768, so design units) inside each pause menu entry.
constexpr int kMenuX = 512;
constexpr int kEntryY[] = {290, 330, 380, 430};

struct FrameSample {
  int read = 0;
  int bannerActive = 0, bannerPhase = 0;
  int clock = 0;
  int presents = 0;
  int resultState = 0, resultTimer = 0, resultFrames = 0;
};

FrameSample Sample(const GameState& game, const HeadlessPlatform& platform, int read) {
  const PlayState& play = game.play;
  return {read,
          play.banner.active,
          play.banner.phase,
          play.missionClock,
          platform.device.presents,
          play.result.state,
          play.result.timer,
          play.result.frameCount};
}

bool Playing(const GameState& game) { return game.play.banner.active == 0; }

int CountExplosions(const PlayState& play) {
  int count = 0;
  for (int i = 0; i < play.effects.count; ++i)
    if (play.effects.items[i].kind == kEffectExplosion && play.effects.items[i].x == 0 &&
        play.effects.items[i].y == 0)
      ++count;
  return count;
}

// Opens the pause menu once play has run `playFrames` frames and clicks `entry` in it. Then
// `after` runs on every later reading.
struct PauseScript {
  int playFrames = 20;
  int entry = 0;
  int escapeRead = 0;     // the reading that pressed Escape
  int clickRead = 0;      // the reading that pressed fire button 1 in the menu
  int clockAtPause = -1;

  void Step(GameState& game, ScriptedInput& input, int read) {
    input.keys[kScanEscape] = false;
    input.mouse.buttons[0] = false;
    if (!escapeRead && Playing(game) && game.play.missionClock >= playFrames) {
      escapeRead = read;
      clockAtPause = game.play.missionClock;
      input.keys[kScanEscape] = true;
      return;
    }
    // A few readings into the menu, with the pointer on the entry.
    if (escapeRead && !clickRead && read >= escapeRead + 6) {
      input.mouse.x = kMenuX;
      input.mouse.y = kEntryY[entry];
      if (read >= escapeRead + 10) {
        clickRead = read;
        input.mouse.buttons[0] = true;
      }
    }
  }
};

TEST(MissionScene, StartBannerFreezesTheClockUntilItSplits) {
  SceneRun run;
  std::vector<FrameSample> samples;
  run.SetScript([&](GameState& game, ScriptedInput&, int read) {
    samples.push_back(Sample(game, run.platform(), read));
    if (Playing(game) && game.play.missionClock > 10) game.quitFlag = true;
  });
  EXPECT_EQ(RunMission(run.game(), 1), 1);  // ended by the quit

  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(run.game().play.setup.mission, 1);
  bool sawSplit = false;
  for (const FrameSample& s : samples) {
    if (s.bannerActive == 1 && s.bannerPhase < 5) {
      EXPECT_EQ(s.clock, 0) << "read " << s.read;
    }
    if (s.bannerActive == 1 && s.bannerPhase == 5 && s.clock > 0) sawSplit = true;
  }
  EXPECT_TRUE(sawSplit);  // the clock starts while the letters split apart
  EXPECT_GT(samples.back().clock, 10);
}

TEST(MissionScene, PauseThenReturnKeepsTheClockAndDoesNotCatchUp) {
  SceneRun run;
  PauseScript pause;
  std::vector<FrameSample> afterMenu;
  run.SetScript([&](GameState& game, ScriptedInput& input, int read) {
    pause.Step(game, input, read);
    if (pause.clickRead && read > pause.clickRead) {
      afterMenu.push_back(Sample(game, run.platform(), read));
      if (afterMenu.size() > 30) game.quitFlag = true;
    }
  });
  EXPECT_EQ(RunMission(run.game(), 1), 1);
  ASSERT_NE(pause.clickRead, 0);

  // Once play goes on, every frame advances the clock by one from where it stopped and is
  // drawn: the menu's time is not caught up by frames run without drawing.
  std::vector<FrameSample> playing;
  for (const FrameSample& s : afterMenu)
    if (playing.empty() || s.clock != playing.back().clock) playing.push_back(s);
  ASSERT_GT(playing.size(), 12u);
  EXPECT_EQ(playing[1].clock, pause.clockAtPause + 1);
  for (size_t i = 2; i < playing.size(); ++i) {
    EXPECT_EQ(playing[i].clock, playing[i - 1].clock + 1);
    EXPECT_EQ(playing[i].presents, playing[i - 1].presents + 1) << "frame " << i;
  }
  EXPECT_FALSE(run.game().play.ship.ended);
}

TEST(MissionScene, RetireStartsTheGameOverOnceAndEscapeThenDoesNothing) {
  SceneRun run;
  PauseScript pause;
  pause.entry = 1;
  int gameOverRead = 0;
  int secondEscape = 0;
  int explosionsAtGameOver = -1;
  bool soundAtGameOver = false;
  std::vector<FrameSample> afterEscape;
  run.SetScript([&](GameState& game, ScriptedInput& input, int read) {
    pause.Step(game, input, read);
    if (!gameOverRead && game.play.ship.ended) {
      gameOverRead = read;
      explosionsAtGameOver = CountExplosions(game.play);
      soundAtGameOver = run.SoundPlaying(kSoundShipDestroyed);
    }
    // Escape while the failed mission's result text flies in.
    if (gameOverRead && read == gameOverRead + 5) {
      secondEscape = read;
      input.keys[kScanEscape] = true;
    }
    if (secondEscape && read > secondEscape) {
      afterEscape.push_back(Sample(game, run.platform(), read));
      if (afterEscape.size() >= 20) game.quitFlag = true;
    }
  });
  EXPECT_EQ(RunMission(run.game(), 1), 1);
  ASSERT_NE(gameOverRead, 0);

  const PlayState& play = run.game().play;
  EXPECT_EQ(play.result.gameOver, 1);
  EXPECT_NE(std::strstr(play.result.text.text, "retire-selects purposely"), nullptr);
  EXPECT_EQ(explosionsAtGameOver, 1);
  EXPECT_TRUE(soundAtGameOver);
  // The result sequence runs on frame after frame: no menu opened and nothing restarted it.
  ASSERT_EQ(afterEscape.size(), 20u);
  for (size_t i = 1; i < afterEscape.size(); ++i) {
    EXPECT_EQ(afterEscape[i].resultState, 0);
    EXPECT_EQ(afterEscape[i].resultFrames, afterEscape[i - 1].resultFrames + 1) << i;
  }
}

TEST(MissionScene, TimeLimitStartsTheGameOverExactlyOnce) {
  SceneRun run;
  bool moved = false;
  int gameOverRead = 0;
  std::vector<FrameSample> after;
  run.SetScript([&](GameState& game, ScriptedInput&, int read) {
    if (!moved && Playing(game)) {
      moved = true;
      game.play.missionClock = kMissionTimeLimit - 3;
    }
    if (!gameOverRead && game.play.ship.ended) gameOverRead = read;
    if (gameOverRead) {
      after.push_back(Sample(game, run.platform(), read));
      if (after.size() >= 40) game.quitFlag = true;
    }
  });
  EXPECT_EQ(RunMission(run.game(), 1), 1);
  ASSERT_NE(gameOverRead, 0);

  const PlayState& play = run.game().play;
  EXPECT_NE(std::strstr(play.result.text.text, "specified time was over"), nullptr);
  // Started once: its frame count was never reset, and the clock ran on past the limit.
  for (size_t i = 1; i < after.size(); ++i)
    EXPECT_EQ(after[i].resultFrames, after[i - 1].resultFrames + 1) << i;
  EXPECT_EQ(after.front().clock, kMissionTimeLimit + 1);
  EXPECT_GT(after.back().clock, kMissionTimeLimit + 30);
}

// Escape pauses a mission in a fresh run (no mission played before), a live one or a replay
// being watched from the title.
struct LeavingCase {
  int entry;
  int result;
  bool watched = false;
};

class MissionSceneLeaving : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(MissionSceneLeaving, TitleAndEndGameFadeOutAndAnswer) {
  SceneRun run;
  ASSERT_EQ(run.game().missionRunning, 0);
  if (GetParam().watched) {
    // 40 seconds of a replay without input, long enough for the menu and its fade.
    run.game().replayFrameCount = 2400;
    run.game().replayMode = kReplayPlayback;
    run.game().replayFromFile = 1;
  }
  PauseScript pause;
  pause.entry = GetParam().entry;
  int lastRead = 0;
  run.SetScript([&](GameState& game, ScriptedInput& input, int read) {
    pause.Step(game, input, read);
    lastRead = read;
    if (read > 5000) game.quitFlag = true;  // a menu that never answers fails below
  });
  EXPECT_EQ(RunMission(run.game(), 1), 0);
  EXPECT_EQ(run.game().missionResult, GetParam().result);
  // The fade rises by 2 a frame and answers once it passes 256.
  EXPECT_GE(lastRead - pause.clickRead, 128);
  EXPECT_LT(lastRead - pause.clickRead, 140);
}

INSTANTIATE_TEST_SUITE_P(Answers, MissionSceneLeaving,
                         ::testing::Values(LeavingCase{2, kMissionBackToTitle},
                                           LeavingCase{3, kMissionEndGame},
                                           LeavingCase{3, kMissionEndGame, true}));

TEST(MissionScene, LosingFocusFreezesTheMissionWithoutCatchingUp) {
  SceneRun run;
  int lostAtClock = -1;
  int pumpsAway = 0;
  std::vector<FrameSample> after;
  HeadlessWindow& window = run.platform().window;
  window.onPump = [&](int) {
    if (!window.active && ++pumpsAway >= 20) window.active = true;
  };
  run.SetScript([&](GameState& game, ScriptedInput&, int read) {
    if (lostAtClock < 0 && Playing(game) && game.play.missionClock >= 20) {
      lostAtClock = game.play.missionClock;
      window.active = false;
    }
    if (pumpsAway > 0) {
      after.push_back(Sample(game, run.platform(), read));
      if (after.size() >= 15) game.quitFlag = true;
    }
  });
  EXPECT_EQ(RunMission(run.game(), 1), 1);
  EXPECT_EQ(run.game().focusWaits, 1);
  ASSERT_EQ(after.size(), 15u);
  // Two seconds away: the mission went on exactly one frame from where it was, every frame
  // drawn, none run to make up for the time.
  EXPECT_EQ(after.front().clock, lostAtClock + 1);
  for (size_t i = 1; i < after.size(); ++i) {
    EXPECT_EQ(after[i].clock, after[i - 1].clock + 1);
    EXPECT_EQ(after[i].presents, after[i - 1].presents + 1);
  }
}

TEST(MissionScene, MissingStageGoesBackToTheTitle) {
  SceneRun run;
  run.folder().Remove("stage01.map");
  EXPECT_EQ(RunMission(run.game(), 1), 0);
  EXPECT_EQ(run.game().missionResult, kMissionBackToTitle);
}

}  // namespace
}  // namespace dusk
