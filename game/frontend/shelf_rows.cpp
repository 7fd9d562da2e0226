/*
 * Turns one shelf entry into the texts of its row. ShelfRowText fills in the date first and then
 * as much as is known: a file that cannot be played gets only its name, and a replay not yet
 * played back gets placeholders for time and score.
 */
#include "game/frontend/shelf_rows.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "game/mission/mission_scene.h"
#include "game/render/text.h"
#include "shared/records/mission_time.h"

namespace dusk {

std::string ShelfDate(int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The conversion fails when the year does not fit the calendar fields; the row then shows dashes
  // of the same width.
  if (localtime_r(&time, &local) == nullptr) return "----/--/-- --:--";
  char text[64];  // room for any int the fields may hold
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

std::string FontSafeName(const std::string& name, size_t length) {
  std::string safe;
  for (char c : name) {
    // The cast matters: tolower is undefined for negative values, which bytes above 127 can be
    // where char is signed.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "_" (no glyph) reads best as the gap it makes between words.
    safe += lower == '_' ? ' ' : SmallGlyph(lower).drawn ? lower : '?';
  }
  // With length 36, a longer name keeps 33 characters plus the dots. A length below 3 would wrap
  // around in the subtraction.
  if (safe.size() > length) safe = safe.substr(0, length - 3) + "...";
  return safe;
}

ShelfLabel OutcomeLabel(const ReplayOutcome& outcome) {
  if (!outcome.known || outcome.Cleared()) return {};
  if (outcome.result == kMissionGameOver) return {"game over", logo_sheet::kShelfGameOver};
  return {"unfinished", logo_sheet::kShelfUnfinished};
}

ShelfRowTexts ShelfRowText(const ShelfEntry& entry, const std::array<std::string, 5>& names) {
  ShelfRowTexts row;
  row.date = ShelfDate(entry.modified);
  if (entry.status != ShelfStatus::kPlayable) {
    row.mission = FontSafeName(entry.name, 36);
    return row;
  }
  char number[16];
  std::snprintf(number, sizeof number, "%3d", entry.header.mission);
  row.mission = number;
  if (entry.best) row.mission += " *";
  // The index is not checked here, so a playable entry must hold a difficulty of 0..4.
  row.difficulty = names[static_cast<size_t>(entry.header.difficulty)];
  if (!entry.outcome.known) {
    row.time = "   ...";
    row.score = "      ...";
    return row;
  }
  if (entry.outcome.Cleared()) row.time = FormatMissionTime(entry.outcome.clock);
  row.outcome = OutcomeLabel(entry.outcome);
  std::snprintf(number, sizeof number, "%9d", entry.outcome.score);
  row.score = number;
  return row;
}

}  // namespace dusk
