// The player ship: start values, thrust, terrain contact, crash damage, destruction and wrap.

#include <gtest/gtest.h>

#include "game/play/play_steps.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

struct StartValues {
  int32_t difficulty, maxHitPoints, specialStock;
};

class MissionStartValues : public ::testing::TestWithParam<StartValues> {};

TEST_P(MissionStartValues, DependOnDifficulty) {
  const StartValues& c = GetParam();
  auto map = EmptyMap(10, 10);
  PlayFixture f;
  f.Start(*map, c.difficulty);
  const PlayerShip& ship = f.s().ship;
  EXPECT_EQ(ship.maxHitPoints, c.maxHitPoints);
  EXPECT_EQ(ship.hitPoints, c.maxHitPoints);
  EXPECT_EQ(ship.stocks[kWeaponHomingGun], c.specialStock);
  EXPECT_EQ(ship.stocks[kWeaponMissile], c.specialStock);
  EXPECT_EQ(ship.stocks[kWeaponMachineGun], kUnlimitedStock);
  EXPECT_EQ(ship.energy, kMaxEnergy);
  EXPECT_FLOAT_EQ(ship.x, 1 * 32 + 16);
  EXPECT_FLOAT_EQ(ship.y, 1 * 32 + 31);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MissionStartValues,
                         ::testing::Values(StartValues{0, 500, 400}, StartValues{1, 250, 150},
                                           StartValues{2, 170, 93}, StartValues{3, 170, 67},
                                           StartValues{4, 170, 53}));

int CountEffects(const PlayState& s, int kind) {
  int n = 0;
  for (int i = 0; i < s.effects.count; ++i) n += s.effects.items[i].kind == kind;
  return n;
}

TEST(ShipThrust, WithoutEnergyOnlyGravityActs) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.s().ship.energy = 0;
  f.s().input.fire2 = 1;
  f.Aim(0, -100);
  f.PinShip(320, 320);
  f.PlayfieldFrames(1);
  EXPECT_EQ(CountEffects(f.s(), kEffectExhaust), 0);
  EXPECT_GT(f.s().ship.vy, 0.0f);
  EXPECT_EQ(f.s().ship.energy, 0);
}

TEST(ShipThrust, UsesEnergyAndLeavesExhaust) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.s().input.fire2 = 1;
  f.Aim(0, -100);
  f.PinShip(320, 320);
  f.PlayfieldFrames(1);
  EXPECT_EQ(CountEffects(f.s(), kEffectExhaust), 1);
  EXPECT_LT(f.s().ship.vy, 0.0f);
  EXPECT_EQ(f.s().ship.energy, kMaxEnergy - 1);
}

// A ship resting on a floor stays put; thrusting from rest with vy exactly 0 gets the kick.
struct LiftOff {
  float startVy;
  bool kick;
};

class ShipLiftOff : public ::testing::TestWithParam<LiftOff> {};

TEST_P(ShipLiftOff, KickOnlyFromExactRest) {
  auto map = EmptyMap(20, 20);
  FillCells(*map, 0, 10, 19, 10, 2);
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  f.PinShip(320, 318);
  ship.touching = 1;
  f.PlayfieldFrames(5);
  EXPECT_EQ(ship.touching, 1);
  EXPECT_FLOAT_EQ(ship.y, 318.0f);
  ship.vy = GetParam().startVy;
  f.s().input.fire2 = 1;
  f.Aim(0, -100);  // straight up
  f.PlayfieldFrames(1);
  if (GetParam().kick) {
    EXPECT_LT(ship.vy, -0.35f);
  } else {
    EXPECT_GT(ship.vy, -0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Rest, ShipLiftOff,
                         ::testing::Values(LiftOff{0.0f, true}, LiftOff{0.05f, false}));

TEST(ShipTerrain, WallAtFullSpeedBouncesAndHurtsOnceDuringTheFlash) {
  auto map = EmptyMap(20, 20);
  FillCells(*map, 10, 0, 10, 19, 2);
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  const int32_t full = ship.hitPoints;
  for (int impact = 0; impact < 2; ++impact) {
    f.PinShip(308, 160);
    ship.vx = 5.0f;
    ship.touching = 0;
    f.PlayfieldFrames(1);
    EXPECT_LT(ship.vx, 0.0f);
    EXPECT_EQ(ship.damageFlash, 1);
    EXPECT_EQ(ship.hitPoints, full - 1) << "impact " << impact;
  }
  EXPECT_EQ(f.sounds.Count(kSoundGroundDamage), 1);
}

TEST(ShipDestruction, ZeroHitPointsSurviveBelowZeroEnds) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  ship.hitPoints = 0;
  f.PlayfieldFrames(1);
  EXPECT_EQ(ship.ended, 0);
  ship.hitPoints = -1;
  f.PlayfieldFrames(1);
  EXPECT_EQ(ship.ended, 1);
  EXPECT_EQ(ship.hitPoints, 0);
  EXPECT_TRUE(f.sounds.Played(kSoundShipDestroyed));
  EXPECT_EQ(f.s().result.active, kResultRunning);
  EXPECT_EQ(f.s().result.gameOver, 1);
}

TEST(ShipDestruction, DebugModeKeepsTheShip) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.s().cheats.debugMode = 1;
  f.s().ship.hitPoints = -5;
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().ship.ended, 0);
}

struct WrapCase {
  float y, vy, expectedY;
};

class ShipWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ShipWrap, LeavesOneEdgeEntersTheOther) {
  auto map = EmptyMap(20, 20);  // 640 x 640 pixels
  PlayFixture f;
  f.Start(*map);
  f.PinShip(100, GetParam().y);
  f.s().ship.vy = GetParam().vy;
  f.PlayfieldFrames(1);
  EXPECT_FLOAT_EQ(f.s().ship.y, GetParam().expectedY);
}

INSTANTIATE_TEST_SUITE_P(Edges, ShipWrap,
                         ::testing::Values(WrapCase{0.5f, -2.0f, 637.5f},
                                           WrapCase{639.0f, 2.0f, 1.0f}));

}  // namespace
}  // namespace dusk::test
