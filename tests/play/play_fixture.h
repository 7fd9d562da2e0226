#pragma once
// Small stage maps built in code and a play state to run them, for the gameplay tests.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "game/play/mission.h"
#include "game/play/play_state.h"
#include "game/play/sound_requests.h"
#include "shared/stagemap/stage_map.h"

namespace dusk::test {

// A map of the given size in cells, every cell open, start cell (1, 1), no placements.
std::unique_ptr<StageMap> EmptyMap(int32_t width, int32_t height);

// Fills the rectangle of cells [x0, x1] x [y0, y1] with `chip`.
void FillCells(StageMap& map, int x0, int y0, int x1, int y1, int32_t chip);

// Appends a placement with the given part rows; returns its index.
int AddPlacement(StageMap& map, int x, int y, std::initializer_list<int> rows,
                 uint32_t defeatCode = 0, int32_t calledEnemy = 0, bool hidden = false);

struct SoundLog final : SoundRequests {
  std::vector<int> ids;
  void Play(SoundEffectId id, int) override { ids.push_back(static_cast<int>(id)); }
  bool Played(int id) const;
  int Count(int id) const;
};

// A mission in progress on a fixture map.
struct PlayFixture {
  std::unique_ptr<PlayState> state = std::make_unique<PlayState>();
  SoundLog sounds;

  // Starts the mission and, unless asked not to, skips the start banner so play runs at once.
  void Start(const StageMap& map, int32_t difficulty = 1, bool skipBanner = true,
             int32_t mission = 1);
  // Runs `count` mission frames.
  void Frames(int count);
  // Runs gameplay steps only (no clock, banners or results).
  void PlayfieldFrames(int count);
  // Holds the ship still at a position (no gravity drift between frames).
  void PinShip(float x, float y);
  // Aims the cursor from the ship's screen position by (dx, dy) window pixels.
  void Aim(int dx, int dy);
  PlayState& s() { return *state; }
};

}  // namespace dusk::test
