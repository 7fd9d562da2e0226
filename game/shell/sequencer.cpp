#include "game/shell/sequencer.h"

#include <algorithm>
#include <cstdio>

#include "game/frontend/ending.h"
#include "game/frontend/notice_scenes.h"
#include "game/frontend/opening.h"
#include "game/frontend/ranking.h"
#include "game/frontend/ranking_entry.h"
#include "game/frontend/title_menu.h"
#include "game/mission/mission_scene.h"
#include "game/shell/backdrop.h"
#include "game/shell/campaign.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"
#include "game/shell/progress_save.h"
#include "shared/records/difficulty.h"

namespace dusk {
namespace {

// Where the sequencer goes once a game or a replay has ended.
enum class NextStep { kTitle, kEnd };

void ResetCampaign(GameState& game) {
  for (int d = 0; d < kDifficultyCount; ++d) game.difficultyNames[d] = DifficultyName(d);
  game.currentMission = 0;
  game.carriedScore = 0;
  game.replayMode = kReplayOff;
  game.rKeyFlag = 0;
  game.sKeyFlag = 0;
  game.replayRequest = 0;
  game.replayFromFile = 0;
  game.demoFlag = 0;
  game.sound.Music().ClearStopRequest();
}

void ClearRequestFlags(GameState& game) {
  game.rKeyFlag = 0;
  game.sKeyFlag = 0;
  game.replayRequest = 0;
  game.replayFromFile = 0;
}

// The title menu, as after the opening (firstVisit 0) or after a game (1).
int RunTitle(GameState& game, const SceneFunctions& scenes, int firstVisit) {
  game.replayMode = kReplayOff;
  ClearRequestFlags(game);
  game.carriedScore = 0;
  game.snapshot.fireButton1 = 0;
  WaitForRelease(game);
  const int code = scenes.titleMenu(game, firstVisit);
  game.snapshot.fireButton1 = 0;
  return code;
}

// A replay loaded from a file, watched again as often as the player asks. The player's own
// difficulty comes back afterwards, whichever way the replay ends.
NextStep PlayFileReplay(GameState& game, const SceneFunctions& scenes) {
  while (true) {
    game.replayMode = kReplayPlayback;
    game.replayFromFile = 1;
    game.rKeyFlag = 0;
    game.sKeyFlag = 0;
    game.replayRequest = 0;
    const int quit = scenes.mission(game, game.currentMission);
    game.replayMode = kReplayRecording;
    game.rKeyFlag = 0;
    game.sKeyFlag = 0;
    game.replayRequest = 0;
    if (quit == 0 && game.missionResult == kMissionWatchReplay) {
      game.carriedScore = game.replayFileStartScore;
      continue;
    }
    game.records.difficulty = game.replayFileDifficulty;
    if (quit == 1 || game.missionResult == kMissionEndGame) return NextStep::kEnd;
    return NextStep::kTitle;
  }
}

// Opens a difficulty when the clear earned it, keeps that on disk and shows its notice.
void CheckUnlocksWithNotice(GameState& game, const SceneFunctions& scenes) {
  const UnlockNotice notice = CheckUnlocks(game.records);
  if (notice == kNoUnlock) return;
  SaveProgress(game);
  scenes.unlockNotice(game, notice);
}

bool NoShotFired(const GameState& game) {
  return std::all_of(game.shotsFired.begin(), game.shotsFired.end(),
                     [](int shots) { return shots == 0; });
}

// Plays the current mission, and plays it back from its recording for as long as the player
// asks to watch it again. True when the program is to quit.
bool PlayMission(GameState& game, const SceneFunctions& scenes) {
  while (true) {
    game.replayRequest = 0;
    game.replayFromFile = 0;
    game.missionStartScore = game.carriedScore;
    if (scenes.mission(game, game.currentMission) == 1) return true;
    if (game.currentMission == kUserMission || game.missionResult != kMissionWatchReplay)
      return false;
    game.replayMode = kReplayPlayback;
    game.carriedScore = game.missionStartScore;
  }
}

// Missions one after another from the current one until the game ends.
NextStep PlayCampaign(GameState& game, const SceneFunctions& scenes) {
  while (true) {
    game.replayMode = kReplayRecording;
    ClearRequestFlags(game);
    if (PlayMission(game, scenes)) return NextStep::kEnd;
    // A user stage goes back to the title whatever its result, and keeps no best time.
    if (game.currentMission == kUserMission) return NextStep::kTitle;
    switch (game.missionResult) {
      case kMissionGameOver:
        // Reaching a completion banner without firing a single shot earns the cheat list.
        if (game.completionShown == 1 && NoShotFired(game))
          scenes.cheatList(game);
        else
          scenes.rankingEntry(game);
        return NextStep::kTitle;
      case kMissionCleared:
        UpdateBestTime(game.records, game.currentMission, game.play.missionClock);
        SaveProgress(game);
        if (game.currentMission == kCampaignMissions) {
          scenes.ending(game);
          CheckUnlocksWithNotice(game, scenes);
          scenes.rankingEntry(game);
          return NextStep::kTitle;
        }
        CheckUnlocksWithNotice(game, scenes);
        ++game.currentMission;
        RaiseFurthestMission(game.records, game.currentMission);
        SaveProgress(game);
        break;
      case kMissionBackToTitle:
        return NextStep::kTitle;
      default:
        return NextStep::kEnd;
    }
  }
}

// What the title asked for: a game from a mission, a loaded replay, a user stage.
NextStep Dispatch(GameState& game, const SceneFunctions& scenes, int code) {
  if (code == kTitleReplay) return PlayFileReplay(game, scenes);
  game.currentMission = 1;
  game.carriedScore = 0;
  if (code < 0) game.currentMission = -code;
  if (code == kTitleUserStage) game.currentMission = kUserMission;
  return PlayCampaign(game, scenes);
}

// Sets QuitFlag and gives the music thread up to 1.5 s to notice it.
void EndSequence(GameState& game) {
  game.quitFlag = true;
  std::fputs("BGM Thread End..", stderr);
  for (int i = 0; i < kMusicThreadEndTries; ++i) {
    DrainMessages(game);
    std::fprintf(stderr, "%d ", i);
    if (!game.musicThread.Started() || game.musicThreadEnded) {
      std::fputs("End ok!!\n", stderr);
      break;
    }
    game.platform.clock->SleepMs(kMusicThreadEndPollMs);
  }
}

}  // namespace

SceneFunctions GameScenes() {
  SceneFunctions scenes;
  scenes.opening = RunOpening;
  scenes.titleMenu = RunTitleMenu;
  scenes.mission = RunMission;
  scenes.rankingEntry = RunRankingEntry;
  scenes.ending = RunEnding;
  scenes.unlockNotice = RunUnlockNotice;
  scenes.cheatList = RunCheatList;
  return scenes;
}

void RunSequencer(GameState& game) { RunSequencer(game, GameScenes()); }

void RunSequencer(GameState& game, const SceneFunctions& scenes) {
  ResetCampaign(game);
  ResetDiagonalBackdrop(game);

  game.sound.Music().RequestMusic("");
  game.musicThreadEnded = false;
  game.musicThread.Start(game.sound.Music(), game.quitFlag, game.musicThreadEnded);

  game.missionRunning = 0;
  WaitForRelease(game);
  scenes.opening(game);

  int code = game.quitFlag ? kTitleQuit : RunTitle(game, scenes, 0);
  while (!game.quitFlag && code != kTitleExit && code != kTitleQuit) {
    if (Dispatch(game, scenes, code) == NextStep::kEnd || game.quitFlag) break;
    ResetDiagonalBackdrop(game);
    code = RunTitle(game, scenes, 1);
  }
  EndSequence(game);
}

}  // namespace dusk
