// Reads arbitrary bytes as a replay file and plays its frames back over a small mission.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/play/mission.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_step.h"

namespace {

constexpr int kFrames = 200;

struct FuzzWorld {
  dusk::StageMap map;
  dusk::PlayState state;
  dusk::ReplayBuffer buffer;
};

// A walled room with a target and a gunner, so playback has something to do.
void BuildRoom(dusk::StageMap& map) {
  // The map is reused between inputs, so everything not set below has to be zeroed here.
  std::memset(&map, 0, sizeof map);
  map.width = 24;
  map.height = 16;
  map.startX = 4;
  map.startY = 4;
  // Row 12 is filled across the full width of 24, and the first placement at y 11 sits in the row
  // directly above it.
  for (int x = 0; x < 24; ++x) dusk::SetChip(map, x, 12, 2);
  map.placementCount = 2;
  map.placements[0].x = 12, map.placements[0].y = 11, map.placements[0].onDefeat = 3;
  dusk::SetPart(map.placements[0].partMask, 0);
  map.placements[1].x = 18, map.placements[1].y = 4;
  dusk::SetPart(map.placements[1].partMask, 21);
  dusk::SetPart(map.placements[1].partMask, 33);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto world = std::make_unique<FuzzWorld>();
  // The process id keeps fuzzers running side by side from overwriting each other's file.
  static const std::string path = "/tmp/dusk_replay_fuzz_" + std::to_string(::getpid()) + ".rpf";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  // The buffer outlives the call. Without this, a short replay could be followed by frames left
  // over from an earlier input.
  std::memset(&world->buffer, 0, sizeof world->buffer);
  dusk::ReplayHeader header;
  const bool read = dusk::ReadReplayFile(path, header, world->buffer, nullptr);
  std::remove(path.c_str());
  if (!read) return 0;

  BuildRoom(world->map);
  dusk::PlayState& state = world->state;
  state.cheats = dusk::CheatState{};
  state.replayMode = dusk::kReplayPlayback;
  dusk::MissionSetup setup;
  // These three values come from the fuzzed file and reach StartMission without a check here.
  setup.mission = header.mission;
  setup.difficulty = header.difficulty;
  setup.startScore = header.startScore;
  dusk::StartMission(state, setup, world->map);
  state.banner.active = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The replay goes first in each frame, then the mission steps. Either one can end the run
    // before the 200 frames are up.
    if (dusk::ReplayStep(state, world->buffer, false, false)) break;
    if (dusk::StepMission(state) == dusk::MissionStep::kFinished) break;
  }
  return 0;
}
