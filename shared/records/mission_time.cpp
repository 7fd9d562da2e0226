/*
 * Turns a count of 60ths of a second into fixed-layout text.
 */
#include "shared/records/mission_time.h"

#include <cstdio>

namespace dusk {

std::string FormatMissionTime(std::int32_t frames) {
  if (frames < 0) return "--:--.--";
  char text[32];
  // Divisions truncate, so 3725 frames give "01:02.08".
  std::snprintf(text, sizeof text, "%02d:%02d.%02d", frames / 3600, (frames / 60) % 60,
                (frames % 60) * 100 / 60);
  return text;
}

}  // namespace dusk
