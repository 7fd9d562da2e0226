#include "game/sound/loop_tags.h"

#include <gtest/gtest.h>

#include <vector>

namespace dusk {
namespace {

struct TagCase {
  std::vector<std::string_view> comments;
  int loopStart;
  int loopLength;
};

class LoopTagsTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(LoopTagsTest, ReadsTheTagsLikeAtoi) {
  const TagCase& c = GetParam();
  const LoopTags tags = ReadLoopTags(c.comments);
  EXPECT_EQ(tags.loopStart, c.loopStart);
  EXPECT_EQ(tags.loopLength, c.loopLength);
}

INSTANTIATE_TEST_SUITE_P(
    Comments, LoopTagsTest,
    ::testing::Values(
        TagCase{{}, 0, 0},
        TagCase{{"TITLE=x", "LOOPSTART=441000", "LOOPLENGTH=2205000"}, 441000, 2205000},
        TagCase{{"loopstart=5", "LoopLength=7"}, 0, 0},  // letter case must match
        TagCase{{"LOOPSTART=5", "LOOPSTART=9"}, 9, 0},  // the last one counts
        TagCase{{"LOOPSTART=  \t12abc", "LOOPLENGTH=+30"}, 12, 30},
        TagCase{{"LOOPSTART=-40", "LOOPLENGTH=x1"}, -40, 0},
        TagCase{{"LOOPSTART=", "LOOPLENGTH= - 3"}, 0, 0},
        TagCase{{"LOOPSTART=99999999999999", "LOOPLENGTH=-99999999999999"}, 2147483647,
                -2147483647 - 1},  // clamped
        TagCase{{"XLOOPSTART=3", "LOOPSTART3"}, 0, 0}));

struct PointsCase {
  std::int64_t total;
  LoopTags tags;
  std::int64_t loopStartFrame;
  std::int64_t loopStartPosition;
  std::int64_t loopEnd;
};

class LoopPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(LoopPointsTest, PositionsOnTheByteCounter) {
  const PointsCase& c = GetParam();
  const LoopPoints points = ComputeLoopPoints(c.total, c.tags);
  EXPECT_EQ(points.total, c.total);
  EXPECT_EQ(points.loopStartFrame, c.loopStartFrame);
  EXPECT_EQ(points.loopStartPosition, c.loopStartPosition);
  EXPECT_EQ(points.loopEnd, c.loopEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, LoopPointsTest,
    ::testing::Values(
        // No tags: the whole stream, back to frame 0.
        PointsCase{400046, {0, 0}, 0, 46, 400046},
        // Tagged: 46 + 4 x start, 46 + 4 x (start + length).
        PointsCase{400046, {1000, 20000}, 1000, 4046, 84046},
        // A sum of 13 frames ends at 98 < 100: the stream's end is the loop end, the start
        // stays as tagged.
        PointsCase{400046, {5, 8}, 5, 66, 400046},
        // 14 frames reach 102: taken as tagged.
        PointsCase{400046, {5, 9}, 5, 66, 102},
        // A total that is not a whole number of frames ends the loop on the frame before.
        PointsCase{400049, {0, 0}, 0, 46, 400046},
        // No loop region left: the whole stream loops.
        PointsCase{400046, {-10, 500}, 0, 46, 400046},
        PointsCase{400046, {3000, -2000}, 0, 46, 400046},
        PointsCase{400046, {200000, 0}, 0, 46, 400046}));

TEST(StreamTotalTest, HeaderPlusDecodedBytesRoundedUp) {
  EXPECT_EQ(StreamTotal(2, 44100, 2.0), 46 + 352800);
  EXPECT_EQ(StreamTotal(2, 44100, 1.0 / 44100.0 * 3), 46 + 12);
  EXPECT_EQ(StreamTotal(1, 22050, 0.5), 46 + 22050);
  EXPECT_EQ(StreamTotal(2, 44100, -1.0), 46);
  EXPECT_EQ(StreamTotal(2, 44100, 1e30), 46 + 2147483647LL);  // a damaged length is bounded
}

}  // namespace
}  // namespace dusk
