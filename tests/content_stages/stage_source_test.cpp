// The stage source language: header keys, the grid block and placement lines, and the errors
// a mistyped source gets (with its line number) instead of a wrong map.

#include <gtest/gtest.h>

#include <string>

#include "tools/content/stages/part_names.h"
#include "tools/content/stages/stage_source.h"

namespace dusk {
namespace {

constexpr const char* kGrid = "grid\n#####\n#@.a#\n#####\nend\n";

TEST(StageSource, ReadsHeaderGridAndPlacements) {
  std::string text = std::string("title  Test Cave\nidea   An idea.\ntheme  crystal\nscale  2\nseed   77\n"
                                 "rough  30\nslopes off\n") + kGrid +
                     "place a  tank1+shot1x2  target \"Target: a tank\"\n"
                     "place 3,1  item_e\n"
                     "place a  depot  after:2.5:boss  hidden label:guard on:ceiling\n"
                     "place a  sweep1+carry_m  carry:item_m\n";
  StageSource source;
  std::string error;
  ASSERT_TRUE(ParseStageSource(text, source, error)) << error;
  EXPECT_EQ(source.title, "Test Cave");
  EXPECT_EQ(source.theme, "crystal");
  EXPECT_EQ(source.scale, 2);
  EXPECT_EQ(source.seed, 77u);
  EXPECT_EQ(source.roughness, 30);
  EXPECT_FALSE(source.autoSlopes);
  ASSERT_EQ(source.grid.size(), 3u);
  // Fatal on a wrong count, because the checks below index the placements directly.
  ASSERT_EQ(source.placements.size(), 4u);

  const PlacementSpec& tank = source.placements[0];
  EXPECT_EQ(tank.marker, 'a');
  EXPECT_EQ(tank.parts, (std::vector<int>{*PartRowByName("tank1"), *PartRowByName("shot1x2")}));
  EXPECT_EQ(tank.action, DefeatAction::Target);
  EXPECT_EQ(tank.comment, "Target: a tank");
  // Column first, both counted from zero: 3,1 is the very cell where the grid has its 'a'.
  EXPECT_EQ(source.placements[1].x, 3);
  EXPECT_EQ(source.placements[1].y, 1);

  const PlacementSpec& timed = source.placements[2];
  EXPECT_EQ(timed.action, DefeatAction::Delayed);
  // Delays are held in half seconds, so 2.5 seconds becomes 5.
  EXPECT_EQ(timed.delayHalfSeconds, 5);
  EXPECT_EQ(timed.calls, "boss");
  EXPECT_TRUE(timed.hidden);
  EXPECT_EQ(timed.label, "guard");
  EXPECT_EQ(timed.anchor, Anchor::Ceiling);

  // No action word is written on this line; carry: alone makes the action Drop.
  EXPECT_EQ(source.placements[3].action, DefeatAction::Drop);
  EXPECT_EQ(source.placements[3].carry, (std::vector<int>{*PartRowByName("item_m")}));
}

TEST(StageSource, PartNamesCoverEveryRowOnce) {
  // A name shared by two rows would look up to just one of them, so the other row would fail here.
  for (int row = 0; row < kPartRowCount; ++row) {
    EXPECT_EQ(PartRowByName(PartNameOfRow(row)), row) << PartNameOfRow(row);
  }
  // The round trip would still pass if names swapped rows; these fixed numbers catch that.
  EXPECT_EQ(PartRowByName("base"), 3);
  EXPECT_EQ(PartRowByName("guided_fast"), 99);
  EXPECT_EQ(PartRowByName("item_d"), 126);
  EXPECT_FALSE(PartRowByName("dragon"));
}

struct BadSource {
  const char* name;
  std::string text;
  const char* message;  // part of the expected error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadSource.
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }

class StageSourceErrorTest : public ::testing::TestWithParam<BadSource> {};

// The message is matched as a fragment, so the line number is checked only in the cases that spell
// it out.
TEST_P(StageSourceErrorTest, IsRejectedWithItsLine) {
  StageSource source;
  std::string error;
  EXPECT_FALSE(ParseStageSource(GetParam().text, source, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The case names become test names, so each must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageSourceErrorTest,
    ::testing::Values(
        BadSource{"UnknownKey", std::string("colour red\n") + kGrid, "line 1: unknown key"},
        BadSource{"ScaleOutOfRange", std::string("scale 0\n") + kGrid, "'scale' takes 1 to 64"},
        BadSource{"RaggedGrid", "grid\n#####\n#@.#\n#####\nend\n", "line 3: grid rows"},
        BadSource{"GridWithoutEnd", "grid\n###\n#@#\n", "no 'end'"},
        BadSource{"NoGrid", "title x\n", "no grid"},
        BadSource{"UnknownPart", std::string(kGrid) + "place a  tank9\n", "line 6: unknown part"},
        BadSource{"BadWhere", std::string(kGrid) + "place A  tank1\n", "marker letter or X,Y"},
        BadSource{"TwoActions", std::string(kGrid) + "place a  tank1 target penalty\n", "one defeat action"},
        BadSource{"DelayNotHalfSeconds", std::string(kGrid) + "place a  tank1 after:1.2:x\n", "half-second"},
        BadSource{"DelayTooLong", std::string(kGrid) + "place a  tank1 after:200:x\n", "199.5"},
        BadSource{"UnknownOption", std::string(kGrid) + "place a  tank1 explode\n", "unknown placement option"},
        BadSource{"OpenComment", std::string(kGrid) + "place a  tank1 \"oops\n", "unterminated comment"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return info.param.name; });

}  // namespace
}  // namespace dusk
