#include "game/shell/sequencer.h"

#include <cstdio>

#include "game/frontend/opening.h"
#include "game/mission/mission_scene.h"
#include "game/shell/backdrop.h"
#include "game/shell/campaign.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

// Where the sequencer goes once a game has ended.
enum class NextStep { kTitle, kEnd };

void ResetCampaign(GameState& game) {
  game.difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
  game.currentMission = 0;
  game.carriedScore = 0;
  game.replayMode = -1;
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

// A new game from the start of the campaign, as the title menu's "start" begins it.
void StartNewGame(GameState& game) {
  game.replayMode = -1;
  ClearRequestFlags(game);
  game.carriedScore = 0;
  game.snapshot.fireButton1 = 0;
  WaitForRelease(game);
  game.currentMission = 1;
}

// A cleared mission: its best time and the unlock check, then the next mission (true), or
// after the last one the end of the game (false). The ending, the unlock notices and the
// ranking entry that go with these come with the front-end scenes.
bool AdvanceAfterClear(GameState& game) {
  UpdateBestTime(game.records, game.currentMission, game.play.missionClock);
  CheckUnlocks(game.records);
  if (game.currentMission == kCampaignMissions) return false;
  ++game.currentMission;
  RaiseFurthestMission(game.records, game.currentMission);
  return true;
}

// Plays one mission, and again from its recording for as long as the player asks to watch
// the replay of the mission just played. True when the program is to quit.
bool PlayMission(GameState& game) {
  while (true) {
    game.missionRunning = 1;
    game.replayRequest = 0;
    game.replayFromFile = 0;
    game.missionStartScore = game.carriedScore;
    if (RunMission(game, game.currentMission) == 1) return true;
    if (game.missionResult != kMissionWatchReplay || game.currentMission == kUserMission)
      return false;
    game.replayMode = kReplayPlayback;
    game.carriedScore = game.missionStartScore;
  }
}

// Missions one after another from the current one until the game ends.
NextStep PlayCampaign(GameState& game) {
  while (true) {
    game.replayMode = kReplayRecording;
    ClearRequestFlags(game);
    if (PlayMission(game)) return NextStep::kEnd;
    // A user map always goes back to the title, whatever its result.
    if (game.currentMission == kUserMission) return NextStep::kTitle;
    switch (game.missionResult) {
      case kMissionGameOver:
        // The ranking entry (or, for a run that reached a completion banner without firing a
        // shot, the cheat list) comes with the front-end scenes.
        return NextStep::kTitle;
      case kMissionCleared:
        if (!AdvanceAfterClear(game)) return NextStep::kTitle;
        break;
      case kMissionBackToTitle:
        return NextStep::kTitle;
      default:
        return NextStep::kEnd;
    }
  }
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

void RunSequencer(GameState& game) {
  ResetCampaign(game);
  ResetDiagonalBackdrop(game);

  game.sound.Music().RequestMusic("");
  game.musicThreadEnded = false;
  game.musicThread.Start(game.sound.Music(), game.quitFlag, game.musicThreadEnded);

  game.missionRunning = 0;
  WaitForRelease(game);
  RunOpening(game);

  // Until the title menu exists, a new game on the records' difficulty follows the opening,
  // and the run ends where the game would return to the title.
  if (!game.quitFlag) {
    StartNewGame(game);
    PlayCampaign(game);
  }
  EndSequence(game);
}

}  // namespace dusk
