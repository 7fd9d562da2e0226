// Enemies: pickups, defeat codes and clear targets, attack timing, rams, shields and ground
// units walking their surfaces.

#include <gtest/gtest.h>

#include <cmath>

#include "game/play/enemy_parts.h"
#include "game/play/play_steps.h"
#include "game/play/world.h"
#include "shared/stagemap/enemy_part_table.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

// These numbers select parts: AddPlacement sets one bit of a placement's part mask for each of
// them, and kCar also serves below as an index into EnemyPartTable.
constexpr int kWarehouse = 0;  // ground, stands still
constexpr int kCar = 5;        // ground, walks at speed 1
constexpr int kAirFixed = 13;
constexpr int kNormalGun = 34;    // bullet 1, bursts of 2 every 5, attack interval 60
constexpr int kShipShield = 117;  // front arc toward the ship
constexpr int kMissileItem = 123;

// One touch is worth 50 missiles, and the stock stops at 999.
struct PickupCase {
  int32_t stockBefore, stockAfter;
};

class MissileSupply : public ::testing::TestWithParam<PickupCase> {};

// The ship is pinned 5 pixels beside the item, so a single playfield frame must collect it, score
// it, play the sound and take it off the enemy list.
TEST_P(MissileSupply, TouchGivesPointsAndMissiles) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 10, 10, {kMissileItem});
  PlayFixture f;
  f.Start(*map);
  f.s().ship.stocks[kWeaponMissile] = GetParam().stockBefore;
  // Taken by value, because the frame below removes the item from its slot.
  const Enemy item = f.s().enemies.items[0];
  f.PinShip(item.x + 5, item.y);
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().enemies.count, 0);
  EXPECT_EQ(f.s().score, 50);
  EXPECT_EQ(f.s().ship.stocks[kWeaponMissile], GetParam().stockAfter);
  EXPECT_TRUE(f.sounds.Played(kSoundItemPickup));
}

// 949 + 50 lands exactly on the limit of 999, while 950 + 50 would be 1000 and is cut by one. At
// 999 the item adds nothing but is still used up and scored.
INSTANTIATE_TEST_SUITE_P(Caps, MissileSupply,
                         ::testing::Values(PickupCase{150, 200}, PickupCase{949, 999},
                                           PickupCase{950, 999}, PickupCase{999, 999}));

// The ship waits 300 pixels away so that it cannot collect the item itself. The shot starts 4
// pixels left of the item's centre and moves 1 to the right, so it overlaps the item during the
// frame, yet both must survive and no hit may be counted.
TEST(Pickup, ShotsPassThrough) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 10, 10, {kMissileItem});
  PlayFixture f;
  f.Start(*map);
  const Enemy& item = f.s().enemies.items[0];
  f.PinShip(item.x + 300, item.y);
  PlayerShot* shot = AppendRecord(f.s().playerShots);
  shot->x = item.x - 4, shot->y = item.y, shot->vx = 1;
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().playerShots.count, 1);
  EXPECT_EQ(f.s().enemies.count, 1);
  EXPECT_EQ(f.s().ship.hits[0], 0);
}

// Runs the defeat handling directly, without a shot or a frame. OnEnemyHit takes the enemy off the
// list, so later indices move down by one and an enemy called by the defeat is added at the end.
void Destroy(PlayState& s, int index) {
  s.enemies.items[index].hitPoints = 0;
  OnEnemyHit(s, index);
}

// The hidden target is counted when the mission starts, so the copy that the caller brings in must
// not raise the count again. The dormant original keeps slot 0 throughout; the copy takes slot 1,
// which the destroyed caller has just left.
TEST(ClearTargets, HiddenTargetCountsOnceAndItsCalledCopyClearsIt) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 10, 10, {kAirFixed}, 3, 0, true);  // hidden target
  AddPlacement(*map, 20, 20, {kAirFixed}, 2, 0);        // calls placement 0 when destroyed
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  EXPECT_EQ(s.remainingTargets, 1);
  EXPECT_EQ(s.enemies.items[0].dormant, 1);
  Destroy(s, 1);
  ASSERT_EQ(s.enemies.count, 2);
  const Enemy& called = s.enemies.items[1];
  EXPECT_EQ(called.dormant, 0);
  // Centre of cell 10: 10 x 32 + 16 = 336.
  EXPECT_FLOAT_EQ(called.x, 10 * 32 + 16);
  EXPECT_EQ(s.remainingTargets, 1);
  Destroy(s, 1);
  EXPECT_EQ(s.remainingTargets, 0);
  EXPECT_EQ(s.defeatTally, 10 + 30);
}

// Defeat by exhaust must run the same target count and calls as a shot does, and differ only in
// the award. The list starts as target, caller, dormant target; removing index 0 brings the caller
// to index 0, and after its defeat the dormant target is at 0 with its active copy at 1.
TEST(ClearTargets, ExhaustKillsStillCountAndCallTheirReinforcements) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {kAirFixed}, 3);              // a visible target
  AddPlacement(*map, 9, 9, {kAirFixed}, 2, 2);           // calls the hidden target below
  AddPlacement(*map, 20, 20, {kAirFixed}, 3, 0, true);   // hidden target
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  // The visible and the hidden target both count; the caller, with code 2, does not.
  ASSERT_EQ(s.remainingTargets, 2);
  const int32_t tallyBefore = s.defeatTally;
  DestroyEnemyByExhaust(s, 0);
  EXPECT_EQ(s.remainingTargets, 1);
  EXPECT_EQ(s.defeatTally, tallyBefore);  // no destruction award for exhaust
  DestroyEnemyByExhaust(s, 0);            // the caller: brings in the hidden target
  ASSERT_EQ(s.enemies.count, 2);
  EXPECT_EQ(s.enemies.items[1].dormant, 0);
  DestroyEnemyByExhaust(s, 1);
  EXPECT_EQ(s.remainingTargets, 0);
}

// A defeat code and the appearance delay, in frames, that it gives the called enemy.
struct CodeCase {
  uint32_t code;
  int32_t delay;
};

class TimedCalls : public ::testing::TestWithParam<CodeCase> {};

// The destroyed caller leaves the dormant placement at index 0, so the called copy is at index 1.
TEST_P(TimedCalls, CalledEnemyWaitsItsDelay) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {kAirFixed}, GetParam().code, 1);
  AddPlacement(*map, 20, 20, {kAirFixed}, 0, 0, true);
  PlayFixture f;
  f.Start(*map);
  Destroy(f.s(), 0);
  ASSERT_EQ(f.s().enemies.count, 2);
  const Enemy& called = f.s().enemies.items[1];
  EXPECT_EQ(called.appearanceDelay, GetParam().delay);
  f.PlayfieldFrames(10);
  // After 10 frames only the delay that began at 0 may read 0: 30 has not run out yet, and a
  // negative delay must not have reached 0 either.
  EXPECT_EQ(called.appearanceDelay == 0, GetParam().delay >= 0 && GetParam().delay <= 10);
  EXPECT_FALSE(GetParam().delay < 0 && IsEnemyActive(called));
}

// The delays follow (code - 10) x 30: code 11 gives 30, code 409 gives 399 x 30 = 11970, and codes
// below 10 come out negative, such as (5 - 10) x 30 = -150.
INSTANTIATE_TEST_SUITE_P(Codes, TimedCalls,
                         ::testing::Values(CodeCase{5, -150}, CodeCase{8, -60}, CodeCase{10, 0},
                                           CodeCase{11, 30}, CodeCase{409, 11970}));

// Code 4 adds a penalty and code 9 takes the ship's hit points to 0. Index 0 is destroyed twice
// because the second enemy moves down into it.
TEST(DefeatCodes, PenaltyAndGameOver) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {kAirFixed}, 4);
  AddPlacement(*map, 9, 9, {kAirFixed}, 9);
  PlayFixture f;
  f.Start(*map);
  Destroy(f.s(), 0);
  EXPECT_EQ(f.s().penaltyCount, 1);
  Destroy(f.s(), 0);
  EXPECT_EQ(f.s().ship.hitPoints, 0);
}

// With two placements on the map, 77 lies past the last one and -3 before the first. Both defeats
// must still remove their own enemy, which leaves the list empty.
TEST(DefeatCodes, CalledPlacementOutsideTheMapBringsNothing) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {kAirFixed}, 2, 77);
  AddPlacement(*map, 9, 9, {kAirFixed}, 1, -3);
  PlayFixture f;
  f.Start(*map);
  Destroy(f.s(), 0);
  Destroy(f.s(), 0);
  EXPECT_EQ(f.s().enemies.count, 0);
}

// The placed enemy already holds one slot, so only kEnemySlots - 1 of the attempts succeed; the
// rest must report a negative index and leave the count alone.
TEST(EnemyList, NeverGrowsPastItsSlots) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {kAirFixed});
  PlayFixture f;
  f.Start(*map);
  int created = 0;
  for (int i = 0; i < kEnemySlots + 10; ++i) created += CreateEnemy(f.s(), 0, 1) >= 0;
  EXPECT_EQ(created, kEnemySlots - 1);
  EXPECT_EQ(f.s().enemies.count, kEnemySlots);
}

// The frame of the first shot, and the frames from it to the second shot of the burst. At
// difficulty 3, with scales 2 and 3, that is 120 + 15 + 3 = 138 and 15 + 2 = 17.
struct AttackCase {
  int32_t difficulty, firstShot, gap;
};

class AttackTiming : public ::testing::TestWithParam<AttackCase> {};

// Steps one frame at a time to catch the frame on which the shot count rises. The ship is pinned
// again before each frame so that it stays put, and the limit of 400 ends the loop if no second
// shot comes, in which case the gap check fails.
TEST_P(AttackTiming, FirstShotAndBurstGap) {
  auto map = EmptyMap(64, 64);
  AddPlacement(*map, 30, 30, {kAirFixed, kNormalGun});
  PlayFixture f;
  f.Start(*map, GetParam().difficulty);
  int first = 0, second = 0;
  for (int frame = 1; frame <= 400 && second == 0; ++frame) {
    f.PinShip(100, 100);
    f.PlayfieldFrames(1);
    if (first == 0 && f.s().enemyShots.count >= 1)
      first = frame;
    else if (first != 0 && f.s().enemyShots.count >= 2)
      second = frame;
  }
  EXPECT_EQ(first, GetParam().firstShot);
  EXPECT_EQ(second - first, GetParam().gap);
  EXPECT_EQ(f.s().enemies.items[0].attackTimer, 0);
}

// With scales (A, B) of the attack interval 60 and the burst interval 5 per difficulty, the
// attack timer counts A x 60 + 1 frames, the burst timer B x 5 + 1, and the shot comes on the
// frame after: first shot on frame 60 A + 5 B + 3, the next 5 B + 2 frames later.
INSTANTIATE_TEST_SUITE_P(Difficulties, AttackTiming,
                         ::testing::Values(AttackCase{0, 263, 22},    // (4, 4)
                                           AttackCase{1, 263, 22},    // (4, 4)
                                           AttackCase{2, 203, 22},    // (3, 4)
                                           AttackCase{3, 138, 17},    // (2, 3)
                                           AttackCase{4, 133, 12}));  // (2, 2)

// The floor in row 9 begins at y = 288 and the enemy rests 2 pixels above it. One frame of contact
// must throw the ship back to the left and cost it 2 hit points.
TEST(Contact, RamIntoAGroundEnemy) {
  auto map = EmptyMap(32, 32);
  FillCells(*map, 0, 9, 31, 9, 2);
  AddPlacement(*map, 10, 8, {kWarehouse});
  PlayFixture f;
  f.Start(*map);
  const Enemy& enemy = f.s().enemies.items[0];
  ASSERT_FLOAT_EQ(enemy.y, 9 * 32 - 2);
  f.PinShip(enemy.x - 14.5f, enemy.y);
  // Set after PinShip, which clears the velocity.
  f.s().ship.vx = 4.5f;
  const int32_t full = f.s().ship.hitPoints;
  f.PlayfieldFrames(1);
  EXPECT_LT(f.s().ship.vx, -4.0f);
  EXPECT_EQ(f.s().ship.hitPoints, full - 2);
  EXPECT_FLOAT_EQ(enemy.hitPoints, 24);
}

// The angle runs from +y toward +x, so this ship stands at 20 degrees. An arc of 45 degrees to
// either side covers -25 to 65, which has to be stored as 0 to 65 and 335 to 360.
TEST(Shield, FrontArcAcrossZeroSplits) {
  auto map = EmptyMap(64, 64);
  AddPlacement(*map, 20, 20, {kAirFixed, kShipShield});
  PlayFixture f;
  f.Start(*map);
  const Enemy& enemy = f.s().enemies.items[0];
  const float a = 20.0f * kDegreesToRadians;
  f.PinShip(enemy.x + 200 * std::sin(a), enemy.y + 200 * std::cos(a));
  f.PlayfieldFrames(1);
  ASSERT_EQ(enemy.shieldArcCount, 2);
  EXPECT_FLOAT_EQ(enemy.shieldArcs[0][0], 0.0f);
  EXPECT_NEAR(enemy.shieldArcs[0][1], 65.0f, 0.5f);
  EXPECT_NEAR(enemy.shieldArcs[1][0], 335.0f, 0.5f);
  EXPECT_FLOAT_EQ(enemy.shieldArcs[1][1], 360.0f);
}

// The unit starts at x = 176, the centre of cell 5, and walks left to the floor's end at x = 160.
// There it must turn down onto the block's left face, with its walk sign reversed.
TEST(GroundUnit, WalksOffTheEndOfItsFloorOntoTheWall) {
  auto map = EmptyMap(32, 32);
  FillCells(*map, 5, 10, 10, 10, 2);
  AddPlacement(*map, 5, 9, {kCar});
  PlayFixture f;
  f.Start(*map);
  Enemy& unit = f.s().enemies.items[0];
  unit.walkSign = -1;
  unit.vx = unit.vy = -1;
  float beforeX = 0, beforeY = 0;
  // The loop stops on the frame that changes the side, so beforeX and beforeY hold the position
  // one frame earlier and the differences below measure the corner step alone.
  for (int frame = 0; frame < 40 && unit.terrainSide == kSideFloor; ++frame) {
    beforeX = unit.x, beforeY = unit.y;
    f.PinShip(900, 900);
    f.PlayfieldFrames(1);
  }
  EXPECT_EQ(unit.terrainSide, kSideRightWall);
  EXPECT_FLOAT_EQ(unit.x - beforeX, -4.0f);
  EXPECT_FLOAT_EQ(unit.y - beforeY, 4.0f);
  EXPECT_FLOAT_EQ(unit.surfaceAngle, 270.0f);
  EXPECT_EQ(unit.walkSign, 1);
  EXPECT_EQ(unit.turnHold, 0);
}

// At speed 1 the unit must end 2 pixels to the right after facing left. The body angle of 100 is a
// marker that a turn during the frame would alter.
TEST(GroundUnit, InsideSolidTerrainTurnsBackTwiceAsFar) {
  auto map = EmptyMap(32, 32);
  FillCells(*map, 0, 10, 31, 12, 2);
  AddPlacement(*map, 5, 9, {kCar});
  PlayFixture f;
  f.Start(*map);
  Enemy& unit = f.s().enemies.items[0];
  unit.y = 11 * 32 + 16;  // buried
  unit.walkSign = -1;
  unit.vx = -1, unit.vy = 0;
  const float x = unit.x, angle = unit.bodyAngle = 100.0f;
  f.PinShip(900, 900);
  f.PlayfieldFrames(1);
  EXPECT_EQ(unit.walkSign, 1);
  EXPECT_FLOAT_EQ(unit.x, x + 2);
  EXPECT_FLOAT_EQ(unit.bodyAngle, angle);
}

struct CornerJump {
  int32_t clock, counter;
};

class CornerLimitJump : public ::testing::TestWithParam<CornerJump> {};

// StepGroundBody is called directly so that the clock set here is the one it reads. The corner
// count of 22 must return to 0 with or without a jump; 501 and 1002 are multiples of 501 and start
// one, 500 does not.
TEST_P(CornerLimitJump, OnlyOnMultiplesOf501) {
  auto map = EmptyMap(32, 32);
  FillCells(*map, 0, 10, 31, 10, 2);
  AddPlacement(*map, 5, 9, {kCar});
  PlayFixture f;
  f.Start(*map);
  Enemy& unit = f.s().enemies.items[0];
  unit.cornerCount = 22;
  f.s().missionClock = GetParam().clock;
  StepGroundBody(f.s(), unit, EnemyPartTable[kCar]);
  EXPECT_EQ(unit.jumpCounter, GetParam().counter);
  EXPECT_EQ(unit.cornerCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Clocks, CornerLimitJump,
                         ::testing::Values(CornerJump{501, 1}, CornerJump{500, 0},
                                           CornerJump{1002, 1}));

}  // namespace
}  // namespace dusk::test
