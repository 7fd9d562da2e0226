// Loads arbitrary map bytes, then plays a few hundred frames with arbitrary input.
//
// Input layout, chosen so short inputs already reach the interesting fields:
//   bytes 0 .. 4367        the map from offset 0x40000 on: placements, placementCount, start
//                          cell, width, height (missing bytes are zero)
//   next 4 x 300 bytes     one frame of input each: buttons and cheats, cursor x, cursor y,
//                          weapon and the Space key
//   the rest               the tile grid from its start (column-major)

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "game/play/mission.h"
#include "game/play/sound_requests.h"

namespace {

constexpr size_t kTailOffset = 0x40000;
constexpr size_t kTailSize = dusk::kStageMapFileSize - kTailOffset;
constexpr int kFrames = 300;
constexpr size_t kFrameBytes = 4;

struct Silence final : dusk::SoundRequests {
  void Play(dusk::SoundEffectId, int) override {}
};

struct FuzzWorld {
  dusk::StageMap map;
  dusk::PlayState state;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto world = std::make_unique<FuzzWorld>();
  std::memset(&world->map, 0, sizeof world->map);
  auto* mapBytes = reinterpret_cast<uint8_t*>(&world->map);
  const size_t tail = size < kTailSize ? size : kTailSize;
  std::memcpy(mapBytes + kTailOffset, data, tail);
  data += tail;
  size -= tail;
  const size_t frameBytes = size < kFrames * kFrameBytes ? size : kFrames * kFrameBytes;
  const uint8_t* frames = data;
  const size_t tiles = size - frameBytes < kTailOffset ? size - frameBytes : kTailOffset;
  std::memcpy(mapBytes, data + frameBytes, tiles);

  Silence silence;
  dusk::PlayState& state = world->state;
  state.sounds = &silence;
  state.cheats = dusk::CheatState{};
  state.replayMode = dusk::kReplayRecording;
  dusk::MissionSetup setup;
  setup.mission = dusk::kUserMission;
  setup.difficulty = frameBytes > 0 ? frames[0] % 5 : 1;
  dusk::StartMission(state, setup, world->map);
  state.banner.active = 0;  // play at once

  for (int frame = 0; frame < kFrames; ++frame) {
    const size_t at = static_cast<size_t>(frame) * kFrameBytes;
    uint8_t buttons = 0, cx = 128, cy = 128, extra = 0;
    if (at + kFrameBytes <= frameBytes) {
      buttons = frames[at], cx = frames[at + 1], cy = frames[at + 2], extra = frames[at + 3];
    }
    dusk::PlayInput& input = state.input;
    input.fire1 = buttons & 1;
    input.fire2 = (buttons >> 1) & 1;
    state.cheats.invincible = (buttons >> 2) & 1;
    state.cheats.unlimited = (buttons >> 3) & 1;
    state.cheats.rapidFire = (buttons >> 4) & 1;
    state.cheats.debugMode = (buttons >> 5) & 1;
    input.cursorWindowX = cx * 4;
    input.cursorWindowY = cy * 3;
    input.cursorDesignX = static_cast<float>(input.cursorWindowX);
    input.cursorDesignY = static_cast<float>(input.cursorWindowY);
    input.weaponSelector = extra & 0x0F;
    if (extra & 0x10) state.ship.lockOnCount = 0;
    if (extra & 0x20) dusk::RetireMission(state);
    if (dusk::StepMission(state) == dusk::MissionStep::kFinished) break;
  }
  return 0;
}
