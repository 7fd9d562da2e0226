#include "game/shell/sequencer.h"

#include <cstdio>

#include "game/frontend/opening.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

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

  // The title menu, missions and the scenes after them follow the opening here; until they
  // exist the run ends after it.
  EndSequence(game);
}

}  // namespace dusk
