// The pause menu's hit boxes and highlight glow.

#include <gtest/gtest.h>

#include "game/mission/pause_menu.h"

namespace dusk {
namespace {

struct HitCase {
  float x, y;
  int entry;
};

TEST(PauseMenu, EntryUnderThePointer) {
  const HitCase cases[] = {
      {500, 264, kPauseNoEntry},  // the top edge belongs to no entry
      {500, 264.5f, 0},  {500, 312, 0},  {500, 312.5f, 1}, {500, 360, 1},
      {500, 408, 2},     {500, 456, 3},  {500, 457, kPauseNoEntry},
      {384, 300, kPauseNoEntry},  // both side edges are outside
      {640, 300, kPauseNoEntry},  {385, 300, 0},  {639, 450, 3},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(PauseEntryAt(c.x, c.y), c.entry) << c.x << ", " << c.y;
}

TEST(PauseMenu, GlowRisesToSixtyFourAndFallsBack) {
  EXPECT_EQ(PausePulseBrightness(0), 0);
  EXPECT_EQ(PausePulseBrightness(64), 64);
  EXPECT_EQ(PausePulseBrightness(65), 63);
  EXPECT_EQ(PausePulseBrightness(127), 1);
}

}  // namespace
}  // namespace dusk
