// The ground units of the 26 built stages, left to walk for two minutes with the ship parked
// at the start (untouchable): none of them walks or jumps into the rock, out of the shots'
// reach.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/play/world.h"
#include "shared/stagemap/stage_files.h"
#include "tests/play/play_fixture.h"

namespace dusk {
namespace {

constexpr int kStageCount = 26;
constexpr int kFrames = 2 * 60 * 60;

std::filesystem::path MapPath(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "stage%02d.map", stage);
  return std::filesystem::path(DUSK_CONTENT_GAME_DIR) / "maps" / name;
}

class StageGroundUnits : public ::testing::TestWithParam<int> {};

TEST_P(StageGroundUnits, NeverBuryThemselves) {
  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  ASSERT_EQ(ReadStageMapFile(MapPath(GetParam()), *map), static_cast<long>(kStageMapFileSize));
  test::PlayFixture f;
  f.Start(*map, 1, true, GetParam());
  PlayState& s = f.s();
  s.cheats.invincible = 1;
  const float shipX = s.ship.x, shipY = s.ship.y;
  // Whether each record was clear of the rock after the previous frame (a unit placed in rock
  // may walk anywhere; the stage tests keep such placements out).
  std::vector<bool> open;
  for (int frame = 0; frame < kFrames; ++frame) {
    open.resize(s.enemies.count);
    for (int32_t j = 0; j < s.enemies.count; ++j)
      open[j] = !BuriedInRock(s, s.enemies.items[j].x, s.enemies.items[j].y);
    const int32_t count = s.enemies.count;
    f.PinShip(shipX, shipY);
    f.PlayfieldFrames(1);
    if (s.enemies.count != count) continue;  // records shifted: compare from the next frame
    for (int32_t j = 0; j < count; ++j) {
      const Enemy& e = s.enemies.items[j];
      if (e.airborne || e.pickupKind != kPickupNone || !open[j]) continue;
      ASSERT_FALSE(BuriedInRock(s, e.x, e.y))
          << "enemy " << j << " at " << e.x << ", " << e.y << " on frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageGroundUnits, ::testing::Range(1, kStageCount + 1));

}  // namespace
}  // namespace dusk
