#pragma once
// The texts the configuration program shows for the records block: the list entries that
// depend on what is unlocked, and the ranking as fixed-pitch lines.

#include <string>
#include <vector>

#include "shared/records/records_file.h"

namespace dusk {

// The "難易度" entries for a `difficultiesOpen` value: easy, normal, hard, then nightmare
// from 3 and inferno at 4. Values outside 2..4 are treated as the nearest of them.
std::vector<std::string> DifficultyEntries(int difficultiesOpen);

// Highest Difficulty the stage-time list shows a column for (2..4), from `difficultiesOpen`.
int LastTimeColumnDifficulty(int difficultiesOpen);

// The play-mode word of a ranking entry: "EASY" .. "INFERNO", "?" outside 0..4.
std::string PlayModeWord(int difficulty);

// The whole ranking text: a heading line, then one line per entry, each ending in "\n".
// Name letters a..z are shown upper-case; control bytes as spaces so the columns hold.
std::string RankingText(const RecordsFile& records);

}  // namespace dusk
