/*
 * Updates the records after a clear: best time, unlocked difficulties and furthest mission.
 * CheckUnlocks reads the table UpdateBestTime fills, so it must run after it for the latest clear
 * to count.
 */
#include "game/shell/campaign.h"

#include <algorithm>

namespace dusk {
namespace {

// The records' difficulty as a column of the best-time table.
int DifficultyColumn(const RecordsFile& records) {
  // Clamped because it indexes the table directly.
  return std::clamp(records.difficulty, 0, kBestTimeColumns - 1);
}

}  // namespace

void UpdateBestTime(RecordsFile& records, int mission, std::int32_t missionTime) {
  if (mission < 1 || mission > kCampaignMissions) return;
  std::int32_t& best = records.bestTimes[mission - 1][DifficultyColumn(records)];
  // The empty mark is tested first, so any time replaces it whatever its value.
  if (best == kNoBestTime || missionTime < best) best = missionTime;
}

UnlockNotice CheckUnlocks(RecordsFile& records) {
  const int column = DifficultyColumn(records);
  for (int mission = 1; mission <= kCampaignMissions; ++mission)
    if (records.bestTimes[mission - 1][column] == kNoBestTime) return kNoUnlock;
  // Raising difficultiesOpen before returning makes the notice appear once: the next call finds 3,
  // not below 3.
  if (records.difficulty == kDifficultyHard && records.difficultiesOpen < kDifficultyNightmare) {
    records.difficultiesOpen = kDifficultyNightmare;
    return kUnlockNightmare;
  }
  if (records.difficulty == kDifficultyNightmare &&
      records.difficultiesOpen < kDifficultyInferno) {
    records.difficultiesOpen = kDifficultyInferno;
    return kUnlockInferno;
  }
  return kNoUnlock;
}

// Never lowers: replaying mission 5 with 12 open leaves 12.
void RaiseFurthestMission(RecordsFile& records, int mission) {
  if (records.missionsOpen < mission) records.missionsOpen = mission;
}

}  // namespace dusk
