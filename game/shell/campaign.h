#pragma once
// How a cleared mission moves the campaign forward in the records: the best time of the
// mission on the current difficulty, the furthest mission reached, and the unlocking of
// "nightmare" and "inferno" once every mission of "hard" or "nightmare" has a best time.

#include <cstdint>

#include "shared/records/records_file.h"

namespace dusk {

inline constexpr int kCampaignMissions = 26;
inline constexpr int kDifficultyHard = 2;
inline constexpr int kDifficultyNightmare = 3;
inline constexpr int kDifficultyInferno = 4;

// Stores `missionTime` (frames) as the best time of `mission` on the current difficulty when
// there is none or it is shorter; an equal time keeps the stored entry. Missions outside the
// campaign have no best time.
void UpdateBestTime(RecordsFile& records, int mission, std::int32_t missionTime);

// The unlock notice a clear earns: 0 "nightmare", 1 "inferno", or -1 none.
enum UnlockNotice : int { kNoUnlock = -1, kUnlockNightmare = 0, kUnlockInferno = 1 };

// When every campaign mission has a best time on the current difficulty, clearing "hard"
// opens "nightmare" and clearing "nightmare" opens "inferno", once. Returns the notice to
// show.
UnlockNotice CheckUnlocks(RecordsFile& records);

// Raises the furthest mission reached to `mission`.
void RaiseFurthestMission(RecordsFile& records, int mission);

}  // namespace dusk
