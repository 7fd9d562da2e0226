#pragma once
// A mission scene on the headless backend: a private working folder with a small stage map
// as data/stage01.map, generated pictures, the game-over and new-record sounds, and a script called before
// every input reading (once per frame) that sees the game state and moves the devices.

#include <filesystem>
#include <functional>
#include <memory>

#include "game/play/play_state.h"
#include "game/render/textures.h"
#include "game/shell/loading_screen.h"
#include "game/sound/voice_table.h"
#include "shared/stagemap/stage_files.h"
#include "tests/play/play_fixture.h"
#include "tests/shell/game_folder_fixture.h"
#include "tests/shell/headless_game.h"

namespace dusk::testing {

inline constexpr int kScanEscape = 41;  // HID usage code of the Escape key
inline constexpr int kAirFixedRow = 13;
inline constexpr uint32_t kClearTarget = 3;

// A floor, the ship high above it, and one clear target far away: the mission runs on.
inline void WriteFarTargetStage(const std::filesystem::path& path) {
  auto map = test::EmptyMap(40, 20);
  test::FillCells(*map, 0, 16, 39, 19, 2);
  test::AddPlacement(*map, 30, 5, {kAirFixedRow}, kClearTarget);
  WriteStageMapFile(path, *map);
}

// A floor and no clear target: the completion banner follows the start banner.
inline void WriteTargetlessStage(const std::filesystem::path& path) {
  auto map = test::EmptyMap(40, 20);
  test::FillCells(*map, 0, 16, 39, 19, 2);
  WriteStageMapFile(path, *map);
}

class SceneRun {
 public:
  // `script` runs before each reading of the devices; `read` counts the readings from 1.
  using Script = std::function<void(GameState& game, ScriptedInput& input, int read)>;

  SceneRun() {
    folder_.WritePictures();
    folder_.WriteTone("自機破壊.wav", 0.5);
    folder_.WriteTone("s36NewRecord.wav", 0.5);
    WriteFarTargetStage(folder_.path("data/stage01.map"));
    game_->sound.CreateSound(game_.platform.services().audio, SoundSettings{});
    LoadSoundEffects(game_->sound);
    LoadTextureGroup(game_->renderer, 0);
    LoadTextureGroup(game_->renderer, 1);
    game_.platform.input.beforeMouseRead = [this](int read) {
      if (script_) script_(*game_, game_.platform.input, read);
    };
  }

  void SetScript(Script script) { script_ = std::move(script); }
  // Whether one of the effect's voices is playing now.
  bool SoundPlaying(SoundEffectId id) {
    const EffectVoices voices = VoicesOf(id);
    for (int i = 0; i < voices.count; ++i)
      if (game_.platform.audio.GetMixer().IsPlaying(game_->sound.SlotBuffer(voices.slots[i])))
        return true;
    return false;
  }
  GameState& game() { return *game_; }
  HeadlessPlatform& platform() { return game_.platform; }
  GameFolder& folder() { return folder_; }

 private:
  GameFolder folder_;  // first: the working folder exists before the game reads from it
  HeadlessGame game_;
  Script script_;
};

// Presses a key or button for exactly one reading: call every reading with the same `at`.
inline void PressOn(bool& held, int read, int at) { held = read == at; }

}  // namespace dusk::testing
