/*
 * Finds a score's place in the ranking, inserts it there and formats the rows as text;
 * InsertRanking relies on a rank from RankOfScore to keep the scores descending.
 */
#include "game/frontend/ranking.h"

#include <cstdio>
#include <string_view>

#include "game/frontend/name_charset.h"

namespace dusk {

int RankOfScore(const RecordsFile& records, std::int32_t score) {
  // A tie goes below the older entry: 300 against 500, 300, 100 returns 2.
  for (int i = 0; i < kRankingEntryCount; ++i)
    if (records.ranking[i].score < score) return i;
  return kRankingEntryCount;
}

void InsertRanking(RecordsFile& records, int rank, std::int32_t score, std::int32_t difficulty,
                   const RankingName& name) {
  if (rank < 0 || rank >= kRankingEntryCount) return;
  // Working from the bottom up copies each entry before it is overwritten; the last one drops out.
  for (int i = kRankingEntryCount - 1; i > rank; --i) {
    records.ranking[i] = records.ranking[i - 1];
    records.rankingNames[i] = records.rankingNames[i - 1];
  }
  records.ranking[rank] = {score, difficulty};
  records.rankingNames[rank] = name;
}

const char* DifficultyName(std::int32_t difficulty) {
  static constexpr const char* kNames[] = {"easy", "normal", "hard", "nightmare", "inferno"};
  if (difficulty < 0 || difficulty > 4) return "?";
  return kNames[difficulty];
}

std::string RankingLine(const RecordsFile& records, int index) {
  const RankingEntry& entry = records.ranking[index];
  char name[kRankingNameLength];
  for (int k = 0; k < kRankingNameLength; ++k) {
    const char c = records.rankingNames[index][k];
    name[k] = IsNameCharacter(c) ? c : ' ';
  }
  char line[96];
  // The six name characters are written out one by one, so this format must change together with
  // kRankingNameLength.
  std::snprintf(line, sizeof line, "A%2d A%10dA %c%c%c%c%c%c %s", index + 1, entry.score, name[0],
                name[1], name[2], name[3], name[4], name[5], DifficultyName(entry.difficulty));
  return line;
}

}  // namespace dusk
