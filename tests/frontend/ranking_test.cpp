// The ranking rule and its table lines.

#include <gtest/gtest.h>

#include "game/frontend/ranking.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

// Defaults: 200,000 down to 10,000 in steps of 10,000.
struct RankCase {
  const char* name;
  std::int32_t score;
  // Counted from 0, so 0 is first place and 19 the twentieth; 20 means the score does not rank.
  int rank;
};

class RankOfScoreTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankOfScoreTest, FirstPlaceWithALowerScore) {
  // An equal score stays behind the one already there. For 110,000, entry 9 holds the same score
  // and entry 10 holds 100,000, the first lower one, so the rank is 10.
  EXPECT_EQ(RankOfScore(DefaultRecords(), GetParam().score), GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RankOfScoreTest,
    ::testing::Values(RankCase{"EqualToTheTwentiethDoesNotRank", 10000, 20},
                      RankCase{"JustAboveTheTwentieth", 10001, 19},
                      RankCase{"ZeroDoesNotRank", 0, 20},
                      RankCase{"EqualToTheFirstRanksSecond", 200000, 1},
                      RankCase{"AboveTheFirstRanksFirst", 200001, 0},
                      RankCase{"EqualToTheTenthRanksEleventh", 110000, 10}),
    [](const auto& info) { return info.param.name; });

TEST(InsertRanking, NewFirstPlaceMovesEveryoneDownAndDropsTheTwentieth) {
  RecordsFile records = DefaultRecords();
  // Marks the entry at index 18 so that its name can be followed to index 19 along with its score.
  records.rankingNames[18] = {'n', 'i', 'n', 'e', 't', 'n'};
  InsertRanking(records, 0, 250000, 3, {'z', 'e', 'r', 'o', ' ', ' '});
  EXPECT_EQ(records.ranking[0].score, 250000);
  EXPECT_EQ(records.ranking[0].difficulty, 3);
  EXPECT_EQ(records.rankingNames[0], (RankingName{'z', 'e', 'r', 'o', ' ', ' '}));
  EXPECT_EQ(records.ranking[1].score, 200000);
  // The old 19th is now last; the old 20th (10,000) is gone.
  EXPECT_EQ(records.ranking[19].score, 20000);
  EXPECT_EQ(records.rankingNames[19], (RankingName{'n', 'i', 'n', 'e', 't', 'n'}));
}

// Valid ranks are 0 to 19. The 20 is what RankOfScore gives for a score that does not rank, so a
// caller may pass it straight on.
TEST(InsertRanking, RankOutsideTheTableChangesNothing) {
  RecordsFile records = DefaultRecords();
  InsertRanking(records, 20, 5, 1, {'x', 'x', 'x', 'x', 'x', 'x'});
  InsertRanking(records, -1, 5, 1, {'x', 'x', 'x', 'x', 'x', 'x'});
  const RecordsFile defaults = DefaultRecords();
  for (int i = 0; i < kRankingEntryCount; ++i) {
    EXPECT_EQ(records.ranking[i].score, defaults.ranking[i].score);
    EXPECT_EQ(records.rankingNames[i], defaults.rankingNames[i]);
  }
}

TEST(RankingLine, PlaceScoreNameAndDifficulty) {
  RecordsFile records = DefaultRecords();
  EXPECT_EQ(RankingLine(records, 0), "A 1 A    200000A aaaaaa normal");
  // Score first, then difficulty. The score is right-aligned in ten columns, so -5 gets eight
  // spaces before it.
  records.ranking[19] = {-5, 4};
  EXPECT_EQ(RankingLine(records, 19), "A20 A        -5A aaaaaa inferno");
}

TEST(RankingLine, DamagedNamesAndDifficultiesShowSafely) {
  RecordsFile records = DefaultRecords();
  // An upper-case A would switch digit sets and a line break would break the table.
  records.rankingNames[2] = {'A', '\n', 'o', 'k', '\0', '%'};
  // Difficulty 7 has no name and shows as a question mark. In the name, the A, the line break and
  // the zero byte each become a space, which keeps its six columns.
  records.ranking[2].difficulty = 7;
  EXPECT_EQ(RankingLine(records, 2), "A 3 A    180000A   ok % ?");
}

}  // namespace
}  // namespace dusk
