// Saving the mission just played from its result screen, then loading it as the title menu's
// R key does and watching it: the same clock and score on the saved difficulty. Watching
// writes no best replay, and a file cut short ends where its records end.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/mission/mission_scene.h"
#include "game/replay/replay_dialogs.h"
#include "game/sound/sound_effect_id.h"
#include "tests/mission_scene/scene_fixture.h"

namespace dusk {
namespace {

using testing::SceneRun;

constexpr int kScanS = 22;  // HID usage code of the S key

// Answers every dialog with the same path and keeps what it was asked.
class StandInDialogs final : public FileDialogs {
 public:
  explicit StandInDialogs(std::string answer) : answer_(std::move(answer)) {}
  std::string Run(const FileDialogRequest& request) override {
    asked.push_back(request);
    return answer_;
  }
  std::vector<FileDialogRequest> asked;

 private:
  std::string answer_;
};

// Presses fire button 1 now and then (the result screen's steps) and S once the bonuses are
// counted.
void PressThroughTheResults(SceneRun& run) {
  run.SetScript([](GameState& game, ScriptedInput& input, int read) {
    input.mouse.buttons[0] = read % 40 == 0 && game.play.result.state != 4;
    const bool counted = game.play.result.state == 4 && game.play.result.bonuses[0] == 0;
    input.keys[kScanS] = counted && read % 4 == 0;
    if (counted && read % 97 == 0) input.mouse.buttons[0] = true;
  });
}

TEST(ReplaySaveLoad, ASavedMissionReplaysToTheSameClockAndScoreOnItsDifficulty) {
  SceneRun run;
  testing::WriteTargetlessStage(run.folder().path("data/stage01.map"));
  GameState& game = run.game();
  const std::string saved = run.folder().path("replay/cleared.rpf").string();
  StandInDialogs dialogs(saved);
  game.platform.dialogs = &dialogs;
  game.records.difficulty = 2;
  game.records.autoSaveBestReplay = 0;
  game.replayMode = kReplayRecording;
  game.carriedScore = 1500;
  game.missionStartScore = 1500;
  PressThroughTheResults(run);

  ASSERT_EQ(RunMission(game, 1), 0);
  ASSERT_EQ(game.missionResult, 5);
  ASSERT_FALSE(dialogs.asked.empty());
  EXPECT_TRUE(dialogs.asked[0].save);
  EXPECT_EQ(dialogs.asked[0].initialName, "stage001.rpf");
  EXPECT_EQ(std::filesystem::path(dialogs.asked[0].folder).filename(), "replay");
  ASSERT_TRUE(std::filesystem::exists(saved));
  const int32_t clock = game.play.missionClock;
  const int32_t score = game.play.score;

  // The player has since chosen "easy"; the loaded replay plays on "hard".
  game.records.difficulty = 0;
  game.carriedScore = 0;
  ASSERT_EQ(LoadReplayFromDialog(game), kDialogChose);
  EXPECT_EQ(game.records.difficulty, 2);
  EXPECT_EQ(game.replayFileDifficulty, 0);
  EXPECT_EQ(game.carriedScore, 1500);
  EXPECT_EQ(game.currentMission, 1);

  game.replayMode = kReplayPlayback;
  const size_t dialogsBefore = dialogs.asked.size();
  PressThroughTheResults(run);
  ASSERT_EQ(RunMission(game, game.currentMission), 0);
  EXPECT_EQ(game.play.missionClock, clock);
  EXPECT_EQ(game.play.score, score);
  EXPECT_GT(dialogs.asked.size(), dialogsBefore);  // a watched replay can be saved again
}

TEST(ReplaySaveLoad, HostileReplayFilesAreRefusedByTheLoader) {
  SceneRun run;
  GameState& game = run.game();
  const std::string path = run.folder().path("replay/hostile.rpf").string();
  std::filesystem::create_directories(run.folder().path("replay"));
  StandInDialogs dialogs(path);
  game.platform.dialogs = &dialogs;
  struct Case {
    const char* name;
    std::vector<int32_t> words;  // the file, as 32-bit words
    bool plays;
  };
  const Case cases[] = {
      {"truncated header", {1, 3}, false},
      {"difficulty 5", {5, 3, 0, 0}, false},
      {"mission 27", {1, 27, 0, 0}, false},
      {"negative mission", {1, -4, 0, 0}, false},
      {"user map", {1, 999, 0, 0}, false},
      {"count past the buffer, no frames", {1, 3, 2000000000, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(c.words.data(), 4, c.words.size(), file);
    std::fclose(file);
    game.records.difficulty = 1;
    EXPECT_EQ(LoadReplayFromDialog(game), c.plays ? kDialogChose : 0);
    if (!c.plays) {
      EXPECT_EQ(game.records.difficulty, 1);
    }
  }
}

TEST(ReplaySaveLoad, CancelledDialogsChangeNothing) {
  SceneRun run;
  GameState& game = run.game();
  StandInDialogs dialogs("");
  game.platform.dialogs = &dialogs;
  game.userMapName = "old.map";
  EXPECT_EQ(LoadReplayFromDialog(game), 0);
  EXPECT_EQ(ChooseUserMap(game), 0);
  EXPECT_EQ(game.userMapName, "");
}

// A map chosen with E is the map played, wherever it lies and whatever its name: one named like
// a shipped stage (data/stage01.map is the "shipped" one here), one with ".." in its name, one
// outside data/. One that cannot be read is told to the player, who is back at the title.
TEST(ReplaySaveLoad, TheChosenMapIsWhatIsPlayedOrThePlayerIsToldWhy) {
  struct Case {
    const char* path;  // in the working folder
    bool written;
  };
  const Case cases[] = {
      {"data/Stage01.map", true},
      {"data/my..map", true},
      {"maps/stage03.map", true},
      {"data/gone.map", false},
  };
  SceneRun run;
  GameState& game = run.game();
  int reads = 0;
  run.SetScript([&reads](GameState& g, ScriptedInput&, int) {
    if (++reads > 30) g.quitFlag = true;  // it plays: enough seen
  });
  auto chosen = test::EmptyMap(23, 17);
  test::FillCells(*chosen, 0, 14, 22, 16, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::filesystem::path path = run.folder().path(c.path);
    std::filesystem::create_directories(path.parent_path());
    if (c.written) {
      ASSERT_TRUE(WriteStageMapFile(path, *chosen));
    }
    StandInDialogs dialogs(path.string());
    game.platform.dialogs = &dialogs;
    ASSERT_EQ(ChooseUserMap(game), kDialogChose);
    EXPECT_EQ(dialogs.asked[0].title, "Duskrift マップファイル読み込み");
    EXPECT_EQ(game.userMapName, path.string());

    reads = 0;
    game.quitFlag = false;
    run.platform().window.notices.clear();
    game.replayMode = kReplayRecording;
    const int quit = RunMission(game, kUserMission);
    if (c.written) {
      EXPECT_EQ(quit, 1);
      EXPECT_EQ(game.play.setup.mission, kUserMission);
      EXPECT_EQ(game.play.map.width, 23);
      EXPECT_TRUE(run.platform().window.notices.empty());
    } else {
      EXPECT_EQ(quit, 0);
      EXPECT_EQ(game.missionResult, kMissionBackToTitle);
      ASSERT_EQ(run.platform().window.notices.size(), 1u);
      EXPECT_NE(run.platform().window.notices[0].find(path.string()), std::string::npos)
          << run.platform().window.notices[0];
    }
  }
}

// Presses fire button 1 now and then, so the result screen goes on; notes whether the
// new-record sound was heard.
void PressOnAndListen(SceneRun& run, bool& newRecordHeard) {
  run.SetScript([&run, &newRecordHeard](GameState&, ScriptedInput& input, int read) {
    input.mouse.buttons[0] = read % 40 == 0;
    if (run.SoundPlaying(kSoundNewRecord)) newRecordHeard = true;
  });
}

// Watching a replay (someone's file, or one's own again) is no run of one's own: it neither
// announces a new best time nor writes, or makes room for, the automatic best replay.
TEST(ReplaySaveLoad, AWatchedReplayNeverSavesABestReplayNorAnnouncesANewRecord) {
  SceneRun run;
  testing::WriteTargetlessStage(run.folder().path("data/stage01.map"));
  GameState& game = run.game();
  game.difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
  game.records.difficulty = 2;
  game.records.autoSaveBestReplay = 1;  // and no best time stored: any clear is a new best
  const std::filesystem::path best = run.folder().path("replay/stage001_hard_best.rpf");

  // The player's own clear saves its best replay (the same set-up works).
  bool heard = false;
  PressOnAndListen(run, heard);
  game.replayMode = kReplayRecording;
  ASSERT_EQ(RunMission(game, 1), 0);
  ASSERT_EQ(game.missionResult, kMissionCleared);
  EXPECT_TRUE(heard);
  ASSERT_TRUE(std::filesystem::exists(best));
  const std::string watched = run.folder().path("watched.rpf").string();
  std::filesystem::rename(best, watched);
  std::filesystem::remove_all(run.folder().path("replay"));

  // The same run watched from its file, and watched again as the result screen's R does.
  ASSERT_TRUE(LoadReplayFile(game, watched, nullptr));
  for (int watching = 0; watching < 2; ++watching) {
    SCOPED_TRACE(watching);
    heard = false;
    game.replayMode = kReplayPlayback;
    ASSERT_EQ(RunMission(game, game.currentMission), 0);
    EXPECT_EQ(game.missionResult, kMissionCleared);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(std::filesystem::exists(run.folder().path("replay")));
  }
}

// A replay file cut short (fewer records than its header says) ends at its last record. The
// buffer past it still holds an older replay, which quits at record 1000: playing on would
// run that one's frames.
TEST(ReplaySaveLoad, AShortFileEndsAtItsLastRecordNotOnAnOlderReplaysFrames) {
  SceneRun run;
  GameState& game = run.game();
  for (int i = 0; i < 2400; ++i) game.replay.frames[i].flags = kReplayFire1 | kReplayFire2;
  game.replay.frames[1000].flags |= kReplayQuit;

  constexpr int32_t kKept = 300;
  const std::string path = run.folder().path("cut.rpf").string();
  {
    const ReplayHeader header{1, 1, 2400, 0};
    const std::vector<ReplayFrame> frames(kKept);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(frames.data(), sizeof(ReplayFrame), frames.size(), file);
    std::fclose(file);
  }
  ASSERT_TRUE(LoadReplayFile(game, path, nullptr));
  game.replayMode = kReplayPlayback;
  game.replayFromFile = 1;
  EXPECT_EQ(RunMission(game, game.currentMission), 0);
  EXPECT_FALSE(game.quitFlag);
  EXPECT_EQ(game.missionResult, kMissionBackToTitle);
  EXPECT_EQ(game.play.missionClock, kKept);
}

}  // namespace
}  // namespace dusk
