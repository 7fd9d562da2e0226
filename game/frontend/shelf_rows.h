#pragma once
// What one row of the title's replay shelf says, as texts of the small font: mission,
// difficulty, clear time, score and date of a replay, or the name of a file that cannot be
// watched.

#include <array>
#include <cstdint>
#include <string>

#include "game/replay/replay_shelf.h"
#include "shared/pictures/screen_layout.h"

namespace dusk {

// A label of the shelf: the small font's text in English, its picture in logo.bmp in Japanese.
struct ShelfLabel {
  const char* english = nullptr;  // nullptr: no label
  SheetRect japanese{};
};

struct ShelfRowTexts {
  std::string mission;     // "  3", "  3 *" for the best replay; a file's name when not playable
  std::string difficulty;  // the difficulty's name
  std::string time;        // "mm:ss.hh" when cleared; "..." until played back
  ShelfLabel outcome;      // in the time's place: what became of a run that did not clear
  std::string score;       // right-aligned in 9; "..." until played back
  std::string date;        // "yyyy/mm/dd hh:mm", local time
};

// What became of a replay's run that did not clear ("game over", "unfinished": its records end
// before the mission does); no label for a cleared run or one not yet played back.
ShelfLabel OutcomeLabel(const ReplayOutcome& outcome);

ShelfRowTexts ShelfRowText(const ShelfEntry& entry, const std::array<std::string, 5>& names);

// A file time (seconds since the epoch) as "yyyy/mm/dd hh:mm" in local time.
std::string ShelfDate(int64_t seconds);

// A file name as the small font can show it: lower case, characters it lacks as "?", at most
// `length` characters (a cut name ends in "...").
std::string FontSafeName(const std::string& name, size_t length);

}  // namespace dusk
