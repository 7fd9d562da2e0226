// Ground units walking past every kind of slope chip and ledge never bury themselves in rock,
// out of the shots' reach: the surface rules alone would carry some of them in for good.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/play/world.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

constexpr int32_t kRock = 2;
constexpr int kFrames = 1500;  // long enough to go round the block a few times

// Where the chip under test sits on the block the unit walks around.
enum class Layout {
  kStepUp,      // in the corner of a one-cell step up
  kBump,        // alone on the flat top
  kHole,        // in place of a top cell
  kLedgeDown,   // in the corner at the foot of a two-cell drop
  kUnderside,   // hanging from the block's underside
};

struct ReachCase {
  int32_t chip;
  Layout layout;
  int part;  // 5 car, 7 hover (speed 2), 11 high jumper (speed 3), 12 always jumping (speed 4)
  int walkSign;
};

std::string Describe(const ReachCase& c) {
  static const char* const kLayouts[] = {"StepUp", "Bump", "Hole", "LedgeDown", "Underside"};
  return "Chip" + std::to_string(c.chip) + kLayouts[static_cast<int>(c.layout)] + "Part" +
         std::to_string(c.part) + (c.walkSign > 0 ? "Right" : "Left");
}

std::string Name(const ::testing::TestParamInfo<ReachCase>& info) { return Describe(info.param); }

void PrintTo(const ReachCase& c, std::ostream* out) { *out << Describe(c); }

// A block of rock, 20 cells wide and 3 deep, with the chip under test set into it.
std::unique_ptr<StageMap> Block(const ReachCase& c) {
  auto map = EmptyMap(32, 32);
  FillCells(*map, 6, 12, 25, 14, kRock);
  switch (c.layout) {
    case Layout::kStepUp:
      FillCells(*map, 16, 11, 25, 11, kRock);
      FillCells(*map, 15, 11, 15, 11, c.chip);
      break;
    case Layout::kBump:
      FillCells(*map, 15, 11, 15, 11, c.chip);
      break;
    case Layout::kHole:
      FillCells(*map, 15, 12, 15, 12, c.chip);
      break;
    case Layout::kLedgeDown:
      FillCells(*map, 16, 12, 25, 13, 0);
      FillCells(*map, 16, 13, 16, 13, c.chip);
      break;
    case Layout::kUnderside:
      FillCells(*map, 15, 15, 15, 15, c.chip);
      break;
  }
  AddPlacement(*map, 10, 11, {c.part});
  return map;
}

class GroundUnitReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(GroundUnitReach, NeverEndsAFrameBuriedInRock) {
  const ReachCase& c = GetParam();
  auto map = Block(c);
  PlayFixture f;
  f.Start(*map);
  Enemy& unit = f.s().enemies.items[0];
  unit.walkSign = c.walkSign;
  unit.vx = unit.vy = static_cast<float>(c.walkSign);
  ASSERT_FALSE(BuriedInRock(f.s(), unit.x, unit.y));
  for (int frame = 0; frame < kFrames; ++frame) {
    f.PinShip(16, 16);
    f.PlayfieldFrames(1);
    ASSERT_FALSE(BuriedInRock(f.s(), unit.x, unit.y))
        << "frame " << frame << " at " << unit.x << ", " << unit.y << " side " << unit.terrainSide;
  }
}

// Every slope side and half-height variant the walk treats differently, a chip that is a block
// for the walk but a slope for its turn (108), and plain rock.
constexpr int32_t kChips[] = {1, 3, 9, 10, 13, 14, 25, 26, 40, 41, 108, kRock};
constexpr Layout kLayouts[] = {Layout::kStepUp, Layout::kBump, Layout::kHole, Layout::kLedgeDown,
                               Layout::kUnderside};
constexpr int kParts[] = {5, 7, 11, 12};

std::vector<ReachCase> AllCases() {
  std::vector<ReachCase> cases;
  for (int32_t chip : kChips)
    for (Layout layout : kLayouts)
      for (int part : kParts)
        for (int sign : {1, -1}) cases.push_back({chip, layout, part, sign});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SlopesAndLedges, GroundUnitReach, ::testing::ValuesIn(AllCases()), Name);

}  // namespace
}  // namespace dusk::test
