// The live run against the best run's ghost, target by target: which target is passed, the
// signed difference and its text.

#include <gtest/gtest.h>

#include "game/replay/ghost_run.h"

namespace dusk {
namespace {

TEST(GhostSplit, CountsTargetsAndShowsTheSignedDifference) {
  GhostRun ghost;
  ghost.clockAtTarget = {600, 1200};
  GhostSplit split;
  ResetGhostSplit(split, 3);
  UpdateGhostSplit(split, ghost, 3, 100);
  EXPECT_EQ(split.shown, 0);
  UpdateGhostSplit(split, ghost, 2, 456);  // 144 frames ahead
  EXPECT_EQ(split.difference, -144);
  EXPECT_EQ(GhostDifferenceText(split.difference), "-0:02.40");
  UpdateGhostSplit(split, ghost, 4, 500);   // reinforcements: two more targets, none passed
  UpdateGhostSplit(split, ghost, 3, 1266);  // the second target, 66 frames behind
  EXPECT_EQ(split.difference, 66);
  EXPECT_EQ(GhostDifferenceText(split.difference), "+0:01.10");
  UpdateGhostSplit(split, ghost, 2, 1300);  // a third target the ghost never passed
  EXPECT_EQ(split.targetsPassed, 3);
  EXPECT_EQ(split.difference, 66);
  EXPECT_EQ(GhostDifferenceText(3600 * 2 + 61), "+2:01.01");
}

}  // namespace
}  // namespace dusk
