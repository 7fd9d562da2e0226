#include "game/frontend/attract_demo.h"

#include "game/mission/mission_scene.h"
#include "game/replay/replay_dialogs.h"
#include "game/shell/backdrop.h"
#include "game/shell/input_snapshot.h"
#include "shared/archive/archive_reader.h"

namespace dusk {
namespace {

// Reads the demo into the replay buffer and puts its difficulty, mission and start score in
// place. False when the file is missing, unreadable or a replay of a user map.
bool LoadDemo(GameState& game, const std::string& name) {
  ArchiveReader reader;
  const std::string path = reader.ExtractFile(name);
  return reader.found() && LoadReplayFile(game, path, nullptr);
}

}  // namespace

std::string DemoFileName(int counter) { return "demo" + std::to_string(counter) + ".rpf"; }

bool RunAttractDemo(GameState& game) {
  const int counter = game.demoCounter >= 0 && game.demoCounter < kDemoFileCount
                          ? game.demoCounter : 0;
  game.demoCounter = (counter + 1) % kDemoFileCount;
  const int difficulty = game.records.difficulty;
  const int mission = game.currentMission;
  if (!LoadDemo(game, DemoFileName(counter))) {
    game.records.difficulty = difficulty;
    return false;
  }
  game.replayFileDifficulty = difficulty;
  game.demoFlag = 1;
  game.replayMode = kReplayPlayback;
  game.replayFromFile = 1;
  game.replayRequest = 0;
  game.rKeyFlag = 0;
  game.sKeyFlag = 0;
  RunMission(game, game.currentMission);

  game.replayMode = kReplayRecording;
  game.replayRequest = 0;
  game.rKeyFlag = 0;
  game.sKeyFlag = 0;
  game.records.difficulty = difficulty;
  game.currentMission = mission;
  game.sound.Music().RequestMusic("bgm04.ogg");
  ResetDiagonalBackdrop(game);
  game.demoFlag = 0;
  WaitForRelease(game);
  return true;
}

}  // namespace dusk
