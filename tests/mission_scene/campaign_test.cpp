// How a cleared mission moves the campaign on: best times, unlocks, the furthest mission.

#include <gtest/gtest.h>

#include "game/shell/campaign.h"

namespace dusk {
namespace {

// Default records with the given difficulty selected, which is the column of bestTimes the tests
// expect to change.
RecordsFile RecordsOn(int difficulty) {
  RecordsFile records = DefaultRecords();
  records.difficulty = difficulty;
  return records;
}

// Fills one difficulty's column only, with a different time for each mission: 5000, 5001 and so
// on.
void GiveEveryMissionATime(RecordsFile& records, int difficulty) {
  for (int m = 0; m < kCampaignMissions; ++m) records.bestTimes[m][difficulty] = 5000 + m;
}

TEST(Campaign, BestTimeKeepsTheShorterAndAnEqualTimeKeepsTheEntry) {
  RecordsFile records = RecordsOn(2);
  UpdateBestTime(records, 3, 7000);
  // Missions count from 1 but the table from 0, so mission 3 is row 2. The second index is the
  // difficulty.
  EXPECT_EQ(records.bestTimes[2][2], 7000);  // none stored yet
  UpdateBestTime(records, 3, 7200);
  EXPECT_EQ(records.bestTimes[2][2], 7000);
  UpdateBestTime(records, 3, 6500);
  EXPECT_EQ(records.bestTimes[2][2], 6500);
  records.bestTimes[2][2] = 6500;
  UpdateBestTime(records, 3, 6500);
  EXPECT_EQ(records.bestTimes[2][2], 6500);
  EXPECT_EQ(records.bestTimes[2][1], kNoBestTime);  // other difficulties untouched
}

// One row of the table: openBefore and openAfter are the values of difficultiesOpen around the
// first check, and allTimes false leaves one mission without a time.
struct UnlockCase {
  int difficulty;
  int openBefore;
  bool allTimes;
  UnlockNotice notice;
  int openAfter;
};

class CampaignUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(CampaignUnlock, OnlyAFullHardOrNightmareTableUnlocks) {
  const UnlockCase& c = GetParam();
  RecordsFile records = RecordsOn(c.difficulty);
  records.difficultiesOpen = c.openBefore;
  GiveEveryMissionATime(records, c.difficulty);
  // A single gap, at mission 26, is enough to withhold the unlock.
  if (!c.allTimes) records.bestTimes[25][c.difficulty] = kNoBestTime;
  EXPECT_EQ(CheckUnlocks(records), c.notice);
  EXPECT_EQ(records.difficultiesOpen, c.openAfter);
  // A second clear shows no notice again.
  EXPECT_EQ(CheckUnlocks(records), kNoUnlock);
}

// A full table unlocks only when the count was not already higher: difficulty 2 raises 2 to 3, but
// leaves 4 at 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignUnlock,
    ::testing::Values(UnlockCase{2, 2, true, kUnlockNightmare, 3},
                      UnlockCase{2, 2, false, kNoUnlock, 2},
                      UnlockCase{3, 3, true, kUnlockInferno, 4},
                      UnlockCase{2, 4, true, kNoUnlock, 4},   // already open
                      UnlockCase{1, 2, true, kNoUnlock, 2},   // "normal" unlocks nothing
                      UnlockCase{4, 4, true, kNoUnlock, 4}));

TEST(Campaign, FurthestMissionOnlyRises) {
  RecordsFile records = RecordsOn(1);
  records.missionsOpen = 5;
  // Replaying a lower mission, 4 with 5 open, must not take progress away.
  RaiseFurthestMission(records, 4);
  EXPECT_EQ(records.missionsOpen, 5);
  RaiseFurthestMission(records, 6);
  EXPECT_EQ(records.missionsOpen, 6);
}

}  // namespace
}  // namespace dusk
