#include "game/shell/timedemo.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "game/mission/mission_scene.h"
#include "game/shell/startup.h"

namespace dusk {
namespace {

constexpr int kTimedemoWidth = 1024;
constexpr int kTimedemoHeight = 768;

// Records a file of `fileBytes` holds behind its header.
int RecordsInFile(std::uintmax_t fileBytes) {
  if (fileBytes <= sizeof(ReplayHeader)) return 0;
  const std::uintmax_t records = (fileBytes - sizeof(ReplayHeader)) / sizeof(ReplayFrame);
  return records > static_cast<std::uintmax_t>(kReplayFrames) ? kReplayFrames
                                                               : static_cast<int>(records);
}

// Every timedemo draws at the design size in a window, so runs compare across machines.
void UseDesignSize(GameState& game) {
  game.screen.designWidth = static_cast<float>(kTimedemoWidth);
  game.screen.designHeight = static_cast<float>(kTimedemoHeight);
  game.renderer.windowed = 1;
}

}  // namespace

bool LoadTimedemoReplay(GameState& game, const std::string& path) {
  ReplayHeader header;
  std::string error;
  if (!ReadReplayFile(path, header, game.replay, &error)) {
    std::fprintf(stderr, "duskrift: %s\n", error.c_str());
    return false;
  }
  if (header.mission == kUserMission) {
    std::fprintf(stderr, "duskrift: %s is a replay of a user map; a timedemo plays missions\n",
                 path.c_str());
    return false;
  }
  // In memory only: the records are never written back.
  game.records.difficulty = header.difficulty;
  game.carriedScore = header.startScore;
  game.currentMission = header.mission;
  // A file shorter than its header says has run out where its records end.
  std::error_code ec;
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  game.replayFramesLoaded = std::min(header.frameCount, ec ? 0 : RecordsInFile(bytes));
  game.replayMode = kReplayPlayback;
  game.replayFromFile = 1;
  return true;
}

int RunTimedemo(const PlatformServices& platform, const std::string& replayPath,
                const std::string& recordsPath, std::FILE* out) {
  auto game = std::make_unique<GameState>();
  ConstructGameState(*game, platform, recordsPath);
  if (!LoadTimedemoReplay(*game, replayPath)) return 1;
  UseDesignSize(*game);
  if (!OpenGameWindow(*game)) {
    std::fprintf(stderr, "duskrift: cannot open the window\n");
    return 1;
  }
  game->timedemo = 1;
  int status = 0;
  std::string problem;
  if (InitializeGame(*game, &problem)) {
    game->difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
    game->missionRunning = 1;
    game->frameCounters = FrameCounters{};

    const auto start = std::chrono::steady_clock::now();
    const int quit = RunMission(*game, game->currentMission);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const PlayState& play = game->play;
    const long long drawn = game->frameCounters.drawn;
    const double fps = seconds > 0 ? static_cast<double>(drawn) / seconds : 0.0;
    const int result = quit == 0 ? game->missionResult : 0;
    std::fprintf(out,
                 "{\"timedemo\":true,\"mission\":%d,\"frames\":%lld,\"drawn\":%lld,"
                 "\"seconds\":%.3f,\"fps\":%.1f,\"result\":%d,\"clock\":%d,\"score\":%d,"
                 "\"hp\":%d}\n",
                 play.setup.mission, static_cast<long long>(game->frameCounters.missionFrames),
                 drawn, seconds, fps, result, play.missionClock, play.score,
                 play.ship.hitPoints);
    std::fflush(out);
  } else {
    std::fprintf(stderr, "duskrift: the game could not start. %s\n", problem.c_str());
    status = 1;
  }
  ReleaseGameDevices(*game);
  game.reset();
  platform.window->Close();
  return status;
}

}  // namespace dusk
