// Maps holding anything at all: every bad field is made safe or ignored, and a few hundred
// frames of busy play on them stay inside every array (the sanitizer build checks the reads).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/play/stage_loader.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

// The name becomes the test's suffix, and damage alters a map that Busy has already filled.
struct HostileCase {
  const char* name;
  std::function<void(StageMap&)> damage;
};

// Lays a floor across row 20 and puts 20 enemies side by side in row 10, columns 3 to 22, all with
// the same five parts and defeat code, so that the damage functions have real placements to spoil.
void Busy(StageMap& map) {
  FillCells(map, 0, 20, 31, 20, 2);
  for (int i = 0; i < 20; ++i) AddPlacement(map, 3 + i, 10, {8, 34, 62, 89, 113}, 3);
}

class HostileMaps : public ::testing::TestWithParam<HostileCase> {};

// The damage comes after Busy so that it overwrites good values, and before Start so that the
// loading has to deal with it. The limits are checked on the state's own map, as the fixture's map
// keeps its bad fields.
TEST_P(HostileMaps, PlayStaysInBounds) {
  auto map = EmptyMap(32, 32);
  Busy(*map);
  GetParam().damage(*map);
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  EXPECT_GE(s.map.width, 1);
  EXPECT_LE(s.map.width, 256);
  EXPECT_GE(s.map.height, 1);
  EXPECT_LE(s.map.height, 256);
  EXPECT_LE(s.map.placementCount, 128);
  for (int frame = 0; frame < 300; ++frame) {
    s.input.fire1 = 1;
    // Down on one frame in three, so the button is released and pressed again throughout the run.
    s.input.fire2 = frame % 3 == 0;
    // Each of the five weapons is held for 40 frames; a full round takes 200, so 300 frames reach
    // them all.
    s.input.weaponSelector = (frame / 40) % 5;
    // The cursor jumps about within x 312 to 711 and y 234 to 533, which keeps changing the aim.
    s.input.cursorWindowX = 512 + (frame * 37) % 400 - 200;
    s.input.cursorWindowY = 384 + (frame * 53) % 300 - 150;
    s.cheats.rapidFire = 1;
    s.cheats.unlimited = 1;
    f.Frames(1);
    ASSERT_LE(s.enemies.count, kEnemySlots);
    ASSERT_LE(s.playerShots.count, kListCut);
    ASSERT_LE(s.enemyShots.count, kListCut);
    ASSERT_LE(s.effects.count, kListCut);
    // Positions are half-open: 0 is inside the world, the width and the height are already
    // outside.
    ASSERT_GE(s.ship.x, 0.0f);
    ASSERT_LT(s.ship.x, s.worldWidthF);
    ASSERT_GE(s.ship.y, 0.0f);
    ASSERT_LT(s.ship.y, s.worldHeightF);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HostileMaps,
    ::testing::Values(
        HostileCase{"placement_count_huge", [](StageMap& m) { m.placementCount = 100000; }},
        HostileCase{"placement_count_negative", [](StageMap& m) { m.placementCount = -4; }},
        HostileCase{"width_zero", [](StageMap& m) { m.width = 0; }},
        HostileCase{"width_negative", [](StageMap& m) { m.width = -300; }},
        HostileCase{"size_huge", [](StageMap& m) { m.width = m.height = 1 << 30; }},
        HostileCase{"one_cell_world", [](StageMap& m) { m.width = m.height = 1; }},
        HostileCase{"chips_wild",
                    [](StageMap& m) {
                      // Keeping the low 32 bits of the product scatters the chips over both signs:
                      // index 1 gives 2654435761 - 4294967296 = -1640531535.
                      for (size_t i = 0; i < m.tiles.size(); ++i)
                        m.tiles[i] = static_cast<int32_t>(i * 2654435761u);
                    }},
        HostileCase{"start_far_outside",
                    [](StageMap& m) { m.startX = -99999, m.startY = 1 << 29; }},
        HostileCase{"placements_far_outside",
                    [](StageMap& m) {
                      for (auto& p : m.placements) p.x = INT32_MIN, p.y = INT32_MAX;
                    }},
        HostileCase{"called_enemy_outside",
                    [](StageMap& m) {
                      for (auto& p : m.placements) p.onDefeat = 1, p.calledEnemy = 5000;
                    }},
        HostileCase{"self_calling_chain",
                    [](StageMap& m) {
                      // Each defeat calls the same placement again, so the chain never runs out by
                      // itself and the list limits have to hold.
                      for (int i = 0; i < m.placementCount; ++i)
                        m.placements[i].onDefeat = 1, m.placements[i].calledEnemy = i;
                    }},
        HostileCase{"empty_part_masks",
                    [](StageMap& m) {
                      for (auto& p : m.placements) p.partMask = {};
                    }},
        HostileCase{"every_part",
                    [](StageMap& m) {
                      for (auto& p : m.placements) p.partMask = {~0u, ~0u, ~0u, ~0u};
                    }},
        HostileCase{"all_codes_and_flags",
                    [](StageMap& m) {
                      // Goes through all 128 placements, beyond the 20 that Busy filled, with
                      // codes from 0x7FFF down to 0x7F80 and every second one hidden. The count is
                      // raised to match so that the extra ones are loaded too.
                      for (int i = 0; i < 128; ++i) {
                        m.placements[i].onDefeat = 0x7FFF - i;
                        m.placements[i].hiddenAtStart = i % 2;
                        m.placements[i].upperBits = 0xFFFF;
                      }
                      m.placementCount = 128;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A false result means that nothing needed changing. The start column wraps, 40 - 32 = 8, but bad
// chips do not: -1 and 256 both become 255, where masking to a byte would turn 256 into 0.
TEST(SanitizeStageMap, ReportsWhatItChanged) {
  auto map = EmptyMap(32, 32);
  EXPECT_FALSE(SanitizeStageMap(*map));
  map->startX = 40;
  map->tiles[7] = -1;
  map->tiles[8] = 256;
  EXPECT_TRUE(SanitizeStageMap(*map));
  EXPECT_EQ(map->startX, 8);
  EXPECT_EQ(map->tiles[7], 255);
  EXPECT_EQ(map->tiles[8], 255);
}

// Cells outside the map wrap into it: the ship starts, and each enemy appears, in the cell the
// wrapped position names (ship at the cell's bottom centre, enemy at its centre).
struct WrapStart {
  // The cells as written in the map, then the expected positions in pixels. For a cell (x, y) the
  // ship is at (32x + 16, 32y + 31) and the enemy at (32x + 16, 32y + 16).
  const char* name;
  int32_t startX, startY, placeX, placeY;
  float shipX, shipY, enemyX, enemyY;
};

class StageWrap : public ::testing::TestWithParam<WrapStart> {};

// The map is 32 wide but 24 high so that wrapping a row by the width would show: row 29 has to
// become 5, not stay 29.
TEST_P(StageWrap, StartAndPlacementsLandInTheWrappedCell) {
  const WrapStart& c = GetParam();
  auto map = EmptyMap(32, 24);
  map->startX = c.startX;
  map->startY = c.startY;
  AddPlacement(*map, c.placeX, c.placeY, {13});
  PlayFixture f;
  f.Start(*map);
  EXPECT_EQ(f.s().ship.x, c.shipX);
  EXPECT_EQ(f.s().ship.y, c.shipY);
  ASSERT_EQ(f.s().enemies.count, 1);
  EXPECT_EQ(f.s().enemies.items[0].x, c.enemyX);
  EXPECT_EQ(f.s().enemies.items[0].y, c.enemyY);
}

// Rows 50 and -26 are more than one map height away from their cell: 50 - 48 = 2 and -26 + 48 =
// 22, so adding or subtracting the height once is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cells, StageWrap,
    ::testing::Values(
        WrapStart{"inside", 3, 5, 7, 9, 112.0f, 191.0f, 240.0f, 304.0f},
        WrapStart{"rows_below", 3, 29, 7, 50, 112.0f, 191.0f, 240.0f, 80.0f},      // 29, 50 -> 5, 2
        WrapStart{"rows_above", 3, -1, 7, -26, 112.0f, 767.0f, 240.0f, 720.0f},    // -> 23, 22
        WrapStart{"columns_outside", 33, 5, -2, 9, 48.0f, 191.0f, 976.0f, 304.0f}  // -> 1, 30
        ),
    [](const auto& info) { return std::string(info.param.name); });

// A reader that knows only some stage files.
StageMapReader FakeReader(std::vector<std::string> present, std::vector<std::string>* asked) {
  // The list of names is copied into the reader, which outlives this call; asked is only a
  // pointer, so the caller's vector must outlive the reader. Names are logged before the lookup,
  // so failed attempts show up too, and the width of 7 marks a map as read.
  return [present, asked](const std::string& name, StageMap& map) {
    asked->push_back(name);
    for (const std::string& p : present) {
      if (p == name) {
        map.width = 7;
        return true;
      }
    }
    return false;
  };
}

// The mission number is passed by reference and must end at the stage that was really loaded, 2
// here, not the 5 that was asked for.
TEST(LoadStage, StepsDownToTheNextStageThatExists) {
  std::vector<std::string> asked;
  auto map = EmptyMap(1, 1);
  int32_t mission = 5;
  std::string error;
  ASSERT_TRUE(LoadStage(mission, "", FakeReader({"stage02.map"}, &asked), *map, &error));
  EXPECT_EQ(mission, 2);
  EXPECT_EQ(map->width, 7);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"stage05.map", "stage04.map", "stage03.map", "stage02.map"}));
}

// The player chose the file: no campaign stage stands in for it.
TEST(LoadStage, MissingUserMapIsAnErrorThatNamesIt) {
  std::vector<std::string> asked;
  auto map = EmptyMap(1, 1);
  int32_t mission = 999;
  std::string error;
  EXPECT_FALSE(LoadStage(mission, "/maps/mine.map",
                         FakeReader({"stage00.map", "stage01.map"}, &asked), *map, &error));
  EXPECT_EQ(mission, 999);
  EXPECT_EQ(asked, (std::vector<std::string>{"/maps/mine.map"}));
  EXPECT_NE(error.find("/maps/mine.map"), std::string::npos) << error;
}

// Starting from 3, the search tries stages 3, 2, 1 and 0 and then gives up, which makes four
// names.
TEST(LoadStage, NothingToReadIsAnError) {
  std::vector<std::string> asked;
  auto map = EmptyMap(1, 1);
  int32_t mission = 3;
  std::string error;
  EXPECT_FALSE(LoadStage(mission, "", FakeReader({}, &asked), *map, &error));
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dusk::test
