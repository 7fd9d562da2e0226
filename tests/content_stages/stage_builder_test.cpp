// The stage builder on small fixtures: slopes where rock steps, chips whose shape matches the
// game's collision class, scaling and markers, placements with their defeat codes and calls,
// the mistakes it refuses, and identical bytes for identical sources.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/play/terrain.h"
#include "shared/stagemap/defeat_codes.h"
#include "tools/content/common/chip_shapes.h"
#include "tools/content/stages/part_names.h"
#include "tools/content/stages/stage_builder.h"

namespace dusk {
namespace {

// A small rock cave: a pit at x = 5 and a staircase rising to the right.
constexpr const char* kCave =
    "grid\n"
    "##############\n"
    "#............#\n"
    "#..........a.#\n"
    "#.........####\n"
    "#.@.....######\n"
    "#####.########\n"
    "##############\n"
    "end\n";

BuiltStage Build(const std::string& text) {
  BuiltStage stage;
  std::string error;
  EXPECT_TRUE(BuildStage(text, stage, error)) << error;
  return stage;
}

std::string BuildError(const std::string& text) {
  BuiltStage stage;
  std::string error;
  EXPECT_FALSE(BuildStage(text, stage, error));
  return error;
}

ChipShape ShapeAt(const BuiltStage& stage, int x, int y) {
  return ChipInfoOf(ChipAt(*stage.map, x, y)).shape;
}

TEST(StageBuilder, RockCornersBecomeSlopesThatCollideAsTheyLook) {
  BuiltStage stage = Build(std::string("theme rock\n") + kCave + "place a item_e\n");
  const StageMap& map = *stage.map;
  // The pit at x = 5: its left rim slopes down into it at 45 degrees; on the right two-cell
  // steps rise out of it as a gentle ramp, and the last single step gets a 45-degree corner.
  EXPECT_EQ(ShapeAt(stage, 4, 5), ChipShape::FloorDownRight);
  EXPECT_EQ(ShapeAt(stage, 6, 5), ChipShape::FloorUpRightLow);
  EXPECT_EQ(ShapeAt(stage, 7, 5), ChipShape::FloorUpRightHigh);
  EXPECT_EQ(ShapeAt(stage, 8, 4), ChipShape::FloorUpRightLow);
  EXPECT_EQ(ShapeAt(stage, 9, 4), ChipShape::FloorUpRightHigh);
  EXPECT_EQ(ShapeAt(stage, 10, 3), ChipShape::FloorUpRight);
  // Every chip of the map collides in the game's class of the shape it was chosen for.
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      int chip = ChipAt(map, x, y);
      EXPECT_EQ(ShipShapeClass(chip), ShipClassOfShape(ChipInfoOf(chip).shape)) << x << "," << y;
    }
  }
  // A floor lit on top, a wall lit on its side; open cells are empty or backdrop chips.
  const ChipInfo& floor = ChipInfoOf(ChipAt(map, 3, 5));
  EXPECT_EQ(floor.role, ChipRole::Edge);
  EXPECT_TRUE(floor.exposed & kSideTop);
  EXPECT_EQ(ChipInfoOf(ChipAt(map, 0, 6)).role, ChipRole::Fill);
  EXPECT_EQ(ShipShapeClass(ChipAt(map, 4, 2)), kShapeOpen);
}

TEST(StageBuilder, TwoCellStepsBecomeGentleRampsWhereTheThemeHasThem) {
  const std::string stairs =
      "grid\n"
      "################\n"
      "#..............#\n"
      "#@...........###\n"
      "#..........#####\n"
      "#........#######\n"
      "################\n"
      "end\n";
  BuiltStage rock = Build("theme rock\n" + stairs);
  EXPECT_EQ(ShapeAt(rock, 9, 4), ChipShape::FloorUpRightLow);
  EXPECT_EQ(ShapeAt(rock, 10, 4), ChipShape::FloorUpRightHigh);
  EXPECT_EQ(ShapeAt(rock, 11, 3), ChipShape::FloorUpRightLow);
  // Metal has no half-height chips: the same steps get 45-degree corners.
  BuiltStage metal = Build("theme metal\n" + stairs);
  EXPECT_EQ(ShapeAt(metal, 9, 4), ChipShape::FloorUpRight);
  EXPECT_EQ(ShapeAt(metal, 10, 4), ChipShape::Solid);
}

TEST(StageBuilder, ScaleSizesTheMapAndSetsMarkersAndStartDown) {
  BuiltStage stage = Build(std::string("scale 3\nslopes off\ndecor off\n") + kCave +
                           "place a tank1 target\n");
  const StageMap& map = *stage.map;
  EXPECT_EQ(map.width, 42);
  EXPECT_EQ(map.height, 21);
  // The start block (2, 4) covers cells 6..8 x 12..14; the ship starts on its floor.
  EXPECT_EQ(map.startX, 7);
  EXPECT_EQ(map.startY, 14);
  // The tank's block (11, 2) sits on rock one block down: it stands on the floor.
  ASSERT_EQ(map.placementCount, 1);
  EXPECT_EQ(map.placements[0].x, 34);
  EXPECT_EQ(map.placements[0].y, 8);
  EXPECT_EQ(ShipShapeClass(ChipAt(map, 34, 9)), kShapeSolid);
  EXPECT_EQ(map.placements[0].onDefeat, static_cast<unsigned>(kDefeatClearTarget));
}

TEST(StageBuilder, PlacementsCarryTheirCodesCallsAndComments) {
  BuiltStage stage = Build(std::string(kCave) +
                           "place a  sweep1+carry_m  carry:item_m  \"Carrier\"\n"
                           "place a  depot  after:4.5:boss\n"
                           "place 3,2  base+hp8  hidden target label:boss\n"
                           "place 4,2  item_d  penalty\n");
  const StageMap& map = *stage.map;
  ASSERT_EQ(map.placementCount, 5);
  // The carrier drops the hidden item placed right after it, where it dies.
  EXPECT_EQ(map.placements[0].onDefeat, static_cast<unsigned>(kDefeatCallAtPosition));
  EXPECT_EQ(map.placements[0].calledEnemy, 1);
  EXPECT_TRUE(map.placements[1].hiddenAtStart);
  EXPECT_TRUE(HasPart(map.placements[1].partMask, *PartRowByName("item_m")));
  EXPECT_EQ(stage.comments[0], "Carrier");
  EXPECT_EQ(stage.comments[1], "dropped item: item_m");
  // 4.5 seconds is code 10 + 9; the call goes to the labelled placement.
  EXPECT_EQ(map.placements[2].onDefeat, 19u);
  EXPECT_EQ(map.placements[2].calledEnemy, 3);
  EXPECT_EQ(map.placements[3].onDefeat, static_cast<unsigned>(kDefeatClearTarget));
  EXPECT_TRUE(map.placements[3].hiddenAtStart);
  EXPECT_EQ(stage.comments[3], "base+hp8");
  EXPECT_EQ(map.placements[4].onDefeat, static_cast<unsigned>(kDefeatPenalty));
}

struct BadStage {
  const char* name;
  std::string placements;
  const char* message;
};

void PrintTo(const BadStage& c, std::ostream* os) { *os << c.name; }

class StageBuilderErrorTest : public ::testing::TestWithParam<BadStage> {};

TEST_P(StageBuilderErrorTest, IsRefused) {
  EXPECT_NE(BuildError(std::string(kCave) + GetParam().placements).find(GetParam().message),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageBuilderErrorTest,
    ::testing::Values(
        BadStage{"MarkerNotInGrid", "place b item_e\n", "marker 'b' is not in the grid"},
        BadStage{"InsideRock", "place 0,0 item_e\n", "inside rock"},
        BadStage{"OutsideMap", "place 30,2 item_e\n", "outside the map"},
        BadStage{"UnknownLabel", "place a depot spawn:nobody\n", "no placement has the label"},
        BadStage{"RepeatedLabel", "place a depot label:x\nplace 3,2 item_e label:x\n", "used twice"},
        BadStage{"HiddenNeverCalled", "place a base hidden target\n", "nothing calls it in"},
        BadStage{"TargetCalledTwice",
                 "place 3,2 depot spawn:t\nplace 4,2 depot spawn:t\nplace a base hidden target label:t\n",
                 "would appear 2 times"},
        BadStage{"VisibleTargetCalledAgain", "place 3,2 depot spawn:t\nplace a base target label:t\n",
                 "would appear 2 times"},
        BadStage{"CallLoop", "place 3,2 depot spawn:b label:a\nplace 4,2 depot hidden spawn:a label:b\n",
                 "through a chain of calls"},
        BadStage{"GroundUnitInTheAir", "place 3,1 tank1 on:air\n", "needs a surface"}),
    [](const ::testing::TestParamInfo<BadStage>& info) { return info.param.name; });

TEST(StageBuilder, RefusesGridMistakes) {
  EXPECT_NE(BuildError("grid\n###\n#.#\n###\nend\n").find("exactly one start"), std::string::npos);
  EXPECT_NE(BuildError("grid\n#####\n#@?.#\n#####\nend\n").find("unknown grid character"), std::string::npos);
  EXPECT_NE(BuildError("grid\n#####\n#@./#\n#.../\nend\n").find("neither or both"), std::string::npos);
  EXPECT_NE(BuildError("theme lava\n" + std::string(kCave)).find("unknown theme"), std::string::npos);
  EXPECT_NE(BuildError("scale 20\n" + std::string(kCave)).find("at most 256 x 256"), std::string::npos);
}

TEST(StageBuilder, SameSourceSameBytesAndTheSeedShapesRoughEdges) {
  std::string source = std::string("scale 4\nrough 40\nseed 9\n") + kCave + "place a item_e\n";
  BuiltStage first = Build(source);
  BuiltStage second = Build(source);
  EXPECT_EQ(std::memcmp(first.map.get(), second.map.get(), sizeof(StageMap)), 0);
  BuiltStage reseeded = Build(std::string("scale 4\nrough 40\nseed 10\n") + kCave + "place a item_e\n");
  EXPECT_NE(std::memcmp(first.map->tiles.data(), reseeded.map->tiles.data(), sizeof(first.map->tiles)), 0);
}

}  // namespace
}  // namespace dusk
