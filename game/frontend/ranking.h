#pragma once
// The 20-place score ranking kept in the records: where a score ranks, entering it, and the
// line the ranking page and the name entry show for a place.

#include <array>
#include <cstdint>
#include <string>

#include "shared/records/records_file.h"

namespace dusk {

using RankingName = std::array<char, kRankingNameLength>;

// The first place whose stored score is below `score`; kRankingEntryCount when none is (the
// score does not rank). A score equal to a stored one ranks below it.
int RankOfScore(const RecordsFile& records, std::int32_t score);

// Moves places rank .. 18 down one (the last place drops out) and writes the new entry at
// `rank`. Ranks outside the table change nothing.
void InsertRanking(RecordsFile& records, int rank, std::int32_t score, std::int32_t difficulty,
                   const RankingName& name);

// Place `index` as "A%2d A%10dA %c%c%c%c%c%c %s" for the large font: place, score, name and
// the difficulty's name ("?" outside the five). Name bytes outside the name character set
// show as spaces, so a damaged records file cannot toggle digit sets or break lines.
std::string RankingLine(const RecordsFile& records, int index);

// The name of a difficulty 0..4 ("easy" .. "inferno"), "?" for any other value.
const char* DifficultyName(std::int32_t difficulty);

}  // namespace dusk
