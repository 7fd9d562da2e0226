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
  EXPECT_FLOAT_EQ(f.s().ship.vy, 0.1f);  // from rest: one step of gravity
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
  EXPECT_NEAR(f.s().ship.vy, -0.15655f, 1e-5f);  // -0.16, drag 1.002, rising decay 1.02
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

// Flight in open air, frame by frame. Hand-worked from the rules: each frame the ship moves by
// its velocity, the velocity is divided by the drag 1.002, then gravity: above 0.1 downward it
// grows by 1.02, above 0.1 upward it shrinks by 1.02, in between 0.1 is added (0.01 while
// thrusting); each component is held within 5.
struct FlightFrame {
  int frame;
  float y, vy;
};

TEST(ShipFlight, FreeFallFromRest) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.PinShip(320, 320);
  const FlightFrame expected[] = {{1, 320.0f, 0.1f},          {2, 320.1f, 0.199800f},
                                  {3, 320.2998f, 0.203390f},  {4, 320.50319f, 0.207043f},
                                  {5, 320.71023f, 0.210763f}, {8, 321.35395f, 0.222326f}};
  int done = 0;
  for (const FlightFrame& e : expected) {
    f.PlayfieldFrames(e.frame - done);
    done = e.frame;
    EXPECT_NEAR(f.s().ship.y, e.y, 1e-3f) << "frame " << e.frame;
    EXPECT_NEAR(f.s().ship.vy, e.vy, 1e-5f) << "frame " << e.frame;
    EXPECT_FLOAT_EQ(f.s().ship.x, 320.0f);
  }
}

// Thrust straight up adds -0.16 a frame: the climb speeds up until the limit of 5 holds it,
// on frame 54; from then on the ship rises 5.16 a frame (the limit, then the thrust).
TEST(ShipFlight, ThrustClimbReachesTheSpeedLimit) {
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.PinShip(320, 600);
  f.s().input.fire2 = 1;
  f.Aim(0, -100);
  const FlightFrame expected[] = {{1, 599.84f, -0.156550f},    {2, 599.5235f, -0.309723f},
                                  {4, 598.4341f, -0.606233f},  {10, 591.7455f, -1.421994f},
                                  {30, 539.0172f, -3.484922f}, {50, 452.4827f, -4.818832f},
                                  {54, 432.2561f, -5.0f}};
  int done = 0;
  for (const FlightFrame& e : expected) {
    f.PlayfieldFrames(e.frame - done);
    done = e.frame;
    EXPECT_NEAR(f.s().ship.y, e.y, 2e-3f) << "frame " << e.frame;
    EXPECT_NEAR(f.s().ship.vy, e.vy, 1e-5f) << "frame " << e.frame;
  }
  for (int frame = 55; frame <= 58; ++frame) {
    const float before = f.s().ship.y;
    f.PlayfieldFrames(1);
    EXPECT_EQ(f.s().ship.vy, -kShipMaxSpeed) << "frame " << frame;
    EXPECT_NEAR(f.s().ship.y - before, -5.16f, 1e-3f) << "frame " << frame;
  }
  EXPECT_EQ(f.s().ship.energy, kMaxEnergy - 58);
}

// A velocity above the limit (from a ram or a bounce) is cut to 5 before the ship moves.
struct OverSpeed {
  float vx, vy;  // at the start of the frame
  float dx, dy;  // movement in the frame
  float endVx, endVy;
};

class ShipOverSpeed : public ::testing::TestWithParam<OverSpeed> {};

TEST_P(ShipOverSpeed, IsCutBeforeTheMove) {
  const OverSpeed& c = GetParam();
  auto map = EmptyMap(20, 20);
  PlayFixture f;
  f.Start(*map);
  f.PinShip(320, 320);
  f.s().ship.vx = c.vx;
  f.s().ship.vy = c.vy;
  f.PlayfieldFrames(1);
  EXPECT_NEAR(f.s().ship.x - 320.0f, c.dx, 1e-4f);
  EXPECT_NEAR(f.s().ship.y - 320.0f, c.dy, 1e-4f);
  EXPECT_NEAR(f.s().ship.vx, c.endVx, 1e-5f);
  EXPECT_NEAR(f.s().ship.vy, c.endVy, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ShipOverSpeed,
    ::testing::Values(OverSpeed{7.0f, 0.0f, 5.0f, 0.0f, 4.990020f, 0.1f},     // 5 / 1.002
                      OverSpeed{0.0f, -7.0f, 0.0f, -5.0f, 0.0f, -4.892176f},  // 5 / 1.002 / 1.02
                      OverSpeed{-9.0f, 9.0f, -5.0f, 5.0f, -4.990020f, 5.0f}));

// Hitting a wall hurts only above a contact speed of 4.
struct CrashCase {
  float vx;
  int32_t damage;
};

class ShipCrashSpeed : public ::testing::TestWithParam<CrashCase> {};

TEST_P(ShipCrashSpeed, HurtsOnlyAboveFour) {
  auto map = EmptyMap(20, 20);
  FillCells(*map, 10, 0, 10, 19, 2);  // a solid wall from x = 320
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  const int32_t full = ship.hitPoints;
  f.PinShip(308, 160);
  ship.vx = GetParam().vx;
  f.PlayfieldFrames(1);
  EXPECT_EQ(ship.touching, 1);
  EXPECT_EQ(full - ship.hitPoints, GetParam().damage);
  EXPECT_EQ(ship.damageFlash, GetParam().damage);
  EXPECT_EQ(f.sounds.Count(kSoundGroundDamage), GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ShipCrashSpeed,
                         ::testing::Values(CrashCase{3.9f, 0}, CrashCase{4.1f, 1},
                                           CrashCase{4.8f, 1}));

// One frame against a lone half-height slope cell (10, 10): the bounce, its shift of 2 pixels
// and the contact drag 1.152. Expected values are worked by hand from each slope's response.
struct SlopeCase {
  int32_t chip;  // 9, 10, 13, 14: one chip of each half-height slope class 3 to 6
  float vx, vy, y;
  float endX, endY, endVx, endVy;
};

class HalfSlopeBounce : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(HalfSlopeBounce, ResponseShiftAndDrag) {
  const SlopeCase& c = GetParam();
  SCOPED_TRACE(::testing::Message() << "chip " << c.chip << ", v (" << c.vx << ", " << c.vy << ")");
  auto map = EmptyMap(20, 20);
  SetChip(*map, 10, 10, c.chip);
  PlayFixture f;
  f.Start(*map);
  PlayerShip& ship = f.s().ship;
  f.PinShip(335, c.y);  // in column 10, just above (318) or below (354) the slope cell
  ship.vx = c.vx;
  ship.vy = c.vy;
  f.PlayfieldFrames(1);
  EXPECT_EQ(ship.touching, 1);
  EXPECT_NEAR(ship.x, c.endX, 1e-3f);
  EXPECT_NEAR(ship.y, c.endY, 1e-3f);
  EXPECT_NEAR(ship.vx, c.endVx, 1e-4f);
  EXPECT_NEAR(ship.vy, c.endVy, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, HalfSlopeBounce,
    ::testing::Values(
        // Class 3 (chip 9).
        SlopeCase{9, -2.0f, 1.0f, 318.0f, 335.375f, 322.5f, -1.41059f, 2.17014f},
        SlopeCase{9, 2.0f, 1.0f, 318.0f, 333.625f, 313.5f, 0.54253f, -2.17014f},
        SlopeCase{9, 1.0f, -2.0f, 354.0f, 339.5f, 356.625f, 2.17014f, 0.54253f},
        SlopeCase{9, 1.0f, 2.0f, 318.0f, 330.5f, 314.375f, -2.17014f, -1.41059f},
        SlopeCase{9, -1.0f, 2.0f, 318.0f, 330.5f, 315.375f, -2.17014f, -0.54253f},
        // Class 4 (chip 10).
        SlopeCase{10, -2.0f, 1.0f, 318.0f, 338.375f, 313.0f, 1.19358f, -2.60417f},
        SlopeCase{10, 2.0f, 1.0f, 318.0f, 332.625f, 321.0f, -0.32552f, 0.86806f},
        SlopeCase{10, 1.0f, -2.0f, 354.0f, 330.5f, 356.125f, -2.17014f, 0.10851f},
        SlopeCase{10, 1.0f, 2.0f, 318.0f, 339.5f, 315.875f, 2.17014f, -0.10851f},
        // Class 5 (chip 13).
        SlopeCase{13, -2.0f, 1.0f, 318.0f, 336.2f, 321.5f, -0.69444f, 1.30208f},
        SlopeCase{13, 2.0f, 1.0f, 318.0f, 331.8f, 313.5f, -1.04167f, -2.17014f},
        SlopeCase{13, 1.0f, -2.0f, 354.0f, 339.0f, 354.3f, 1.73611f, -1.47569f},
        SlopeCase{13, 1.0f, 2.0f, 318.0f, 331.0f, 314.7f, -1.73611f, -1.12847f},
        SlopeCase{13, -1.0f, 2.0f, 318.0f, 335.0f, 321.7f, -1.73611f, 1.47569f},
        // Class 6 (chip 14).
        SlopeCase{14, -2.0f, 1.0f, 318.0f, 337.875f, 313.5f, 0.75955f, -2.17014f},
        SlopeCase{14, 2.0f, 1.0f, 318.0f, 334.125f, 321.5f, 0.97656f, 1.30208f},
        SlopeCase{14, 1.0f, -2.0f, 354.0f, 331.0f, 356.375f, -1.73611f, 0.32552f},
        SlopeCase{14, 1.0f, 2.0f, 318.0f, 339.0f, 316.625f, 1.73611f, 0.54253f},
        SlopeCase{14, -1.0f, 2.0f, 318.0f, 339.0f, 315.625f, 1.73611f, -0.32552f}));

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
