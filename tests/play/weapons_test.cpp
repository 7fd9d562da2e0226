// Firing the five weapons, lock-on volleys, rapid fire and the weapon indicator.

#include <gtest/gtest.h>

#include "game/play/play_steps.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

constexpr int kAirFixed = 13;  // flying, stands still

TEST(HomingGun, VolleyStopsWhenTheStockRunsOutAndEmptiesTheList) {
  auto map = EmptyMap(64, 64);
  for (int i = 0; i < 3; ++i) AddPlacement(*map, 40 + 5 * i, 40, {kAirFixed});
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  f.PinShip(200, 200);
  // Three targets are locked but the stock holds two shots, so the volley has to end early, after
  // targets 0 and 1.
  ship.lockOnCount = 3;
  ship.lockOn[0] = 0, ship.lockOn[1] = 1, ship.lockOn[2] = 2;
  ship.stocks[kWeaponHomingGun] = 2;
  // Far enough along for the trigger to fire in the very next frame, so the tests need not wait
  // out the interval between shots.
  ship.fireCounter = 29;
  f.s().input.weaponSelector = kWeaponHomingGun;
  f.s().input.fire1 = 1;
  f.PlayfieldFrames(1);
  ASSERT_EQ(f.s().playerShots.count, 2);
  EXPECT_EQ(f.s().playerShots.items[0].target, 0);
  EXPECT_EQ(f.s().playerShots.items[1].target, 1);
  EXPECT_EQ(f.s().playerShots.items[0].delay, 0);
  EXPECT_EQ(f.s().playerShots.items[1].delay, 4);  // 5, one frame already waited
  // The whole list is cleared, including target 2, which got no shot.
  EXPECT_EQ(ship.lockOnCount, 0);
  EXPECT_EQ(ship.stocks[kWeaponHomingGun], 0);
  EXPECT_EQ(ship.shotsFired[kWeaponHomingGun], 2);
}

TEST(LockOn, CursorOverAnEnemyLocksItOnce) {
  auto map = EmptyMap(64, 64);
  AddPlacement(*map, 10, 10, {kAirFixed});
  PlayFixture f;
  f.Start(*map);
  const Enemy& enemy = f.s().enemies.items[0];
  f.PinShip(enemy.x - 100, enemy.y - 50);
  // The aim is an offset from the ship. With the ship 100 left of and 50 above the enemy, (100,
  // 50) puts the cursor exactly on it.
  f.Aim(100, 50);
  // The cursor rests on the enemy for three frames, yet there must be one lock and one sound: an
  // enemy already in the list is not added again.
  for (int i = 0; i < 3; ++i) {
    f.PinShip(enemy.x - 100, enemy.y - 50);
    f.PlayfieldFrames(1);
  }
  EXPECT_EQ(f.s().ship.lockOnCount, 1);
  EXPECT_EQ(f.sounds.Count(kSoundLockOn), 1);
}

// `shots` is the total fired after holding the trigger for `frames` frames from the start of the
// stage.
struct RapidCase {
  int rapid, frames, shots;
};

class MachineGunRate : public ::testing::TestWithParam<RapidCase> {};

TEST_P(MachineGunRate, ShotsPerFrames) {
  auto map = EmptyMap(64, 64);
  PlayFixture f;
  f.Start(*map);
  f.s().cheats.rapidFire = GetParam().rapid;
  f.s().input.fire1 = 1;
  f.Aim(100, 0);
  f.PlayfieldFrames(GetParam().frames);
  EXPECT_EQ(f.s().ship.shotsFired[kWeaponMachineGun], GetParam().shots);
}

// Rapid fire gives a shot in every frame, 10 in 10. Without it a shot comes on each seventh frame:
// none after 6, one after 7, two after 14.
INSTANTIATE_TEST_SUITE_P(Rates, MachineGunRate,
                         ::testing::Values(RapidCase{1, 10, 10}, RapidCase{0, 6, 0},
                                           RapidCase{0, 7, 1}, RapidCase{0, 14, 2}));

// The stocks are those before firing. A `sound` of 0 marks a case that fires nothing and skips the
// sound check.
struct WeaponShot {
  int weapon, shots;
  int32_t homingStock, missileStock;
  int sound;
};

class WeaponFiring : public ::testing::TestWithParam<WeaponShot> {};

TEST_P(WeaponFiring, ShotsAndSound) {
  const WeaponShot& c = GetParam();
  auto map = EmptyMap(64, 64);
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  ship.stocks[kWeaponHomingGun] = c.homingStock;
  ship.stocks[kWeaponMissile] = c.missileStock;
  ship.fireCounter = 29;
  f.s().input.weaponSelector = c.weapon;
  f.s().input.fire1 = 1;
  f.Aim(100, 0);
  f.PlayfieldFrames(1);
  EXPECT_EQ(ship.shotsFired[c.weapon], c.shots);
  EXPECT_EQ(f.s().playerShots.count, c.shots);
  if (c.sound != 0) {
    EXPECT_TRUE(f.sounds.Played(c.sound));
  }
}

// The mine and the 2-way gun fire with both stocks at 0, so they draw on neither, and the 2-way
// gun adds two records for one pull. The homing gun fires one shot although the map has no enemy
// to lock on to, but none once its own stock is 0.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponFiring,
                         ::testing::Values(WeaponShot{kWeaponMachineGun, 1, 10, 10, kSoundVulcan},
                                           WeaponShot{kWeaponHomingGun, 1, 10, 10, kSoundVulcan},
                                           WeaponShot{kWeaponHomingGun, 0, 0, 10, 0},
                                           WeaponShot{kWeaponSpaceMine, 1, 0, 0, kSoundMine},
                                           WeaponShot{kWeaponMissile, 1, 10, 10, kSoundMissile},
                                           WeaponShot{kWeaponMissile, 0, 10, 0, 0},
                                           WeaponShot{kWeaponTwoWayGun, 2, 0, 0, kSoundVulcan}));

TEST(Firing, NoNewShotsAtTheLimit) {
  auto map = EmptyMap(64, 64);
  PlayFixture f;
  f.Start(*map);
  // Fills the list to the limit with shots that are still waiting. Their delay of 100 outlasts the
  // single frame, so none leaves and makes room.
  for (int i = 0; i < kPlayerShotFireLimit; ++i) {
    PlayerShot* shot = AppendRecord(f.s().playerShots);
    shot->x = 1500;
    shot->y = 1500;
    shot->delay = 100;
  }
  f.s().ship.fireCounter = 29;
  f.s().input.fire1 = 1;
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().playerShots.count, kPlayerShotFireLimit);
  EXPECT_EQ(f.s().ship.fireCounter, 0);  // the trigger is used up
}

// `offset` is the slide right after the one update in which the shown weapon catches up with the
// selected one.
struct IndicatorCase {
  int32_t shown, selected, offset;
};

class WeaponIndicatorSlide : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(WeaponIndicatorSlide, FollowsTheWheel) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map);
  f.s().ship.indicator.shownWeapon = GetParam().shown;
  f.s().input.weaponSelector = GetParam().selected;
  // Called on its own rather than through a frame, so the values below are the result of exactly
  // one update.
  UpdateWeaponIndicator(f.s());
  EXPECT_EQ(f.s().ship.indicator.slideOffset, GetParam().offset);
  EXPECT_EQ(f.s().ship.indicator.shownWeapon, GetParam().selected);
  EXPECT_EQ(f.s().ship.indicator.hold, 59);  // set to 60, counting from this frame
}

// Wheel down (next weapon) slides in from -8, wheel up from +8, also across the wrap.
INSTANTIATE_TEST_SUITE_P(Steps, WeaponIndicatorSlide,
                         ::testing::Values(IndicatorCase{4, 0, -8}, IndicatorCase{0, 4, 8},
                                           IndicatorCase{1, 2, -8}, IndicatorCase{2, 1, 8}));

}  // namespace
}  // namespace dusk::test
