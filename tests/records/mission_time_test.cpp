/*
 * Checks that a frame count, at 60 frames a second, is written as minutes, seconds and hundredths,
 * and that negative counts give dashes.
 */
#include "shared/records/mission_time.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(MissionTime, FormatsFramesAsMinutesSecondsHundredths) {
  struct Case { std::int32_t frames; const char* text; };
  // Hundredths are cut, not rounded up: 59 frames are 98.33 hundredths and give 98. Minutes grow
  // past two digits when needed.
  const Case cases[] = {
      {-1, "--:--.--"},     {-60, "--:--.--"},    {0, "00:00.00"},
      {59, "00:00.98"},     {60, "00:01.00"},     {3599, "00:59.98"},
      {3600, "01:00.00"},   {216000, "60:00.00"}, {6000000, "1666:40.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMissionTime(c.frames), c.text) << c.frames;
}

}  // namespace
}  // namespace dusk
