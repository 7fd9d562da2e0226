// Plays arbitrary replay bytes over an arbitrary stage map through the timedemo's path: the
// replay reader, the stage loader from the data folder, and the drawn mission scene on the
// headless backend, for a few hundred frames.
//
// Input layout:
//   bytes 0, 1             n, the length of the replay file (little-endian)
//   next n bytes           the replay file: header, then 20-byte frame records
//   next up to 4368 bytes  the map from offset 0x40000 on: placements, placementCount, start
//                          cell, width, height (missing bytes are zero)
//   the rest               the tile grid from its start (column-major)

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/mission/mission_scene.h"
#include "game/shell/timedemo.h"
#include "platform/headless/headless_platform.h"
#include "shared/stagemap/stage_files.h"

namespace {

constexpr size_t kTailOffset = 0x40000;
constexpr size_t kTailSize = dusk::kStageMapFileSize - kTailOffset;
constexpr int kMaxPumps = 400;  // about one pump per frame: ends long replays early

struct FuzzGame {
  std::filesystem::path folder;
  dusk::HeadlessPlatform platform;
  std::unique_ptr<dusk::GameState> game = std::make_unique<dusk::GameState>();
  dusk::StageMap map;
  int pumps = 0;

  FuzzGame() {
    folder = std::filesystem::temp_directory_path() /
             ("dusk_timedemo_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::filesystem::current_path(folder);
    dusk::ConstructGameState(*game, platform.services(), "common.dat");
    dusk::Renderer& renderer = game->renderer;
    renderer.backBufferWidth = 1024;
    renderer.backBufferHeight = 768;
    dusk::CreateDevice(renderer, game->records);
    dusk::CreateInput(game->input, platform.services().input);
    dusk::CreateMouse(game->input);
    dusk::CreateKeyboard(game->input);
    dusk::ResetPointer(game->input, 1024, 768, dusk::kPointerExtentStart);
    dusk::SettleScreenGeometry(*game);
    game->sound.CreateSound(platform.services().audio, dusk::SoundSettings{});
    platform.window.onPump = [this](int) {
      if (++pumps > kMaxPumps) game->quitFlag = true;
    };
  }
};

void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

// The map bytes, tail first as in the play fuzzer, so short inputs reach the placements.
void AssembleMap(dusk::StageMap& map, const uint8_t* data, size_t size) {
  std::memset(&map, 0, sizeof map);
  auto* bytes = reinterpret_cast<uint8_t*>(&map);
  const size_t tail = size < kTailSize ? size : kTailSize;
  std::memcpy(bytes + kTailOffset, data, tail);
  const size_t tiles = size - tail < kTailOffset ? size - tail : kTailOffset;
  std::memcpy(bytes, data + tail, tiles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzGame fuzz;
  if (size < 2) return 0;
  size_t replayBytes = data[0] | (static_cast<size_t>(data[1]) << 8);
  data += 2;
  size -= 2;
  if (replayBytes > size) replayBytes = size;
  WriteFile(fuzz.folder / "replay.rpf", data, replayBytes);
  AssembleMap(fuzz.map, data + replayBytes, size - replayBytes);

  dusk::GameState& game = *fuzz.game;
  game.quitFlag = false;
  fuzz.pumps = 0;
  std::memset(static_cast<void*>(&game.replay), 0, sizeof game.replay);
  if (!dusk::LoadTimedemoReplay(game, (fuzz.folder / "replay.rpf").string())) return 0;
  char name[32];
  std::snprintf(name, sizeof name, "stage%02d.map", game.currentMission);
  dusk::WriteStageMapFile(fuzz.folder / "data" / name, fuzz.map);

  game.timedemo = 1;
  game.missionRunning = 1;
  game.play.cheats = dusk::CheatState{};
  dusk::RunMission(game, game.currentMission);
  std::filesystem::remove(fuzz.folder / "data" / name);
  return 0;
}
