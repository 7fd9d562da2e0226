/*
 * Plays one recorded mission without the sequencer and measures its drawing rate. The replay is
 * loaded into a fresh state first, so a bad file ends the run before a window opens. Set-up and
 * release are the ones the normal start uses, while the mission scene is called directly, so the
 * values the sequencer would have prepared are filled in here.
 */
#include "game/shell/timedemo.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "game/mission/mission_scene.h"
#include "game/play/mission.h"
#include "game/replay/replay_dialogs.h"
#include "game/shell/startup.h"
#include "game/shell/timedemo_window.h"

namespace dusk {
namespace {

constexpr int kTimedemoWidth = 1024;
constexpr int kTimedemoHeight = 768;

// Every timedemo draws at the design size in a window, so runs compare across machines.
void UseDesignSize(GameState& game) {
  game.screen.designWidth = static_cast<float>(kTimedemoWidth);
  game.screen.designHeight = static_cast<float>(kTimedemoHeight);
  game.renderer.windowed = 1;
}

}  // namespace

bool LoadTimedemoReplay(GameState& game, const std::string& path) {
  // In memory only: the records are never written back.
  std::string error;
  if (!LoadReplayFile(game, path, &error)) {
    std::fprintf(stderr, "duskrift: %s\n", error.c_str());
    return false;
  }
  // RunMission is called directly, so the playback flags that the sequencer sets for a loaded
  // replay must be set here.
  game.replayMode = kReplayPlayback;
  game.replayFromFile = 1;
  return true;
}

int RunTimedemo(const PlatformServices& platform, const std::string& replayPath,
                const std::string& recordsPath, std::FILE* out, int frameLimit) {
  // Declared before `game`, so the wrapper outlives the state that is built on it.
  TimedemoWindow window(*platform.window);
  PlatformServices services = platform;
  services.window = &window;
  services.dialogs = nullptr;  // nothing to save or choose: no dialog either
  auto game = std::make_unique<GameState>();
  ConstructGameState(*game, services, recordsPath);
  if (!LoadTimedemoReplay(*game, replayPath)) return 1;
  // The limit can only shorten a replay: with 500 recorded frames, 120 plays 120 and 900 still
  // plays 500.
  if (frameLimit > 0) game->replayFrameCount = std::min(game->replayFrameCount, frameLimit);
  // Must come before OpenGameWindow and InitializeGame, which take the client size and the back
  // buffer size from these fields.
  UseDesignSize(*game);
  if (!OpenGameWindow(*game)) {
    std::fprintf(stderr, "duskrift: %s\n",
                 MessageLanguage(*game) == UiLanguage::kJapanese ? "ウィンドウを開けません"
                                                                 : "cannot open the window");
    return 1;
  }
  game->timedemo = 1;
  int status = 0;
  std::string problem;
  if (InitializeGame(*game, &problem)) {
    game->difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
    // Cleared after set-up, so that nothing counted while loading enters the result.
    game->frameCounters = FrameCounters{};

    const int quit = RunMission(*game, game->currentMission);
    // From the mission's first frame: loading the stage is not drawing.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                                         game->frameCounters.firstFrame)
                               .count();

    const PlayState& play = game->play;
    const long long drawn = game->frameCounters.drawn;
    // For example, 3600 pictures in 12 seconds give 300.0; a time of zero gives 0.0 instead of a
    // division by zero.
    const double fps = seconds > 0 ? static_cast<double>(drawn) / seconds : 0.0;
    // How the mission ended, or 0 when the recording ran out (or quit) first.
    const int result =
        quit == 0 && play.result.active == kResultFinished ? MissionResult(play) : 0;
    std::fprintf(out,
                 "{\"timedemo\":true,\"mission\":%d,\"frames\":%lld,\"drawn\":%lld,"
                 "\"seconds\":%.3f,\"fps\":%.1f,\"result\":%d,\"clock\":%d,\"score\":%d,"
                 "\"hp\":%d}\n",
                 play.setup.mission, static_cast<long long>(game->frameCounters.missionFrames),
                 drawn, seconds, fps, result, play.missionClock, play.score,
                 play.ship.hitPoints);
    std::fflush(out);
  } else {
    std::fprintf(stderr, "duskrift: %s %s\n",
                 std::string(kCannotStartText.In(MessageLanguage(*game))).c_str(),
                 problem.c_str());
    // A failed set-up still falls through to the release below, since some devices may already
    // exist.
    status = 1;
  }
  ReleaseGameDevices(*game);
  game.reset();
  platform.window->Close();
  return status;
}

}  // namespace dusk
