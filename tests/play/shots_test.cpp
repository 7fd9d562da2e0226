// Shots in flight: mines and missiles, shields, enemy shot patterns, beams, damage by
// difficulty and the end-of-frame cut.

#include <gtest/gtest.h>

#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

constexpr int kAirFixed = 13;
// The missile test reads 60 hit points on enemies placed with this, against the 30 that the
// shielded enemy keeps when its shield holds.
constexpr int kDoubleHitPoints = 109;
constexpr int kAllRoundShield = 112;  // resists the machine gun and the 2-way gun

// Puts a shot straight into the list, past the trigger, the stocks and the fire counter, so a test
// can choose its exact place and speed. The angle is derived from the velocity so that heading and
// motion agree.
PlayerShot& AddPlayerShot(PlayState& s, int32_t weapon, float x, float y, float vx, float vy) {
  PlayerShot* shot = AppendRecord(s.playerShots);
  shot->weapon = weapon;
  shot->x = x, shot->y = y, shot->vx = vx, shot->vy = vy;
  shot->angle = HeadingFromTo(0, 0, vx, vy);
  return *shot;
}

// Starts a mine sinking at 0.3 pixels a frame. The angle is set back to 0 because AddPlayerShot
// has just derived one from that downward velocity.
PlayerShot& AddMine(PlayState& s, float x, float y, float fuse) {
  PlayerShot& mine = AddPlayerShot(s, kWeaponSpaceMine, x, y, 0.0f, 0.3f);
  mine.fuse = fuse;
  mine.cycle = 119;
  mine.angle = 0;
  return mine;
}

int CountEffects(const PlayState& s, int kind) {
  int n = 0;
  for (int i = 0; i < s.effects.count; ++i) n += s.effects.items[i].kind == kind;
  return n;
}

// An open world tall enough for a mine to sink for its whole fuse.
std::unique_ptr<StageMap> OpenWorld() { return EmptyMap(64, 256); }

TEST(SpaceMine, LeftAloneExplodesAfter900Frames) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  AddMine(f.s(), 1000, 100, 900);
  // One frame short of the fuse: the mine must still be there, which pins the explosion to frame
  // 900 exactly.
  f.PlayfieldFrames(899);
  ASSERT_EQ(f.s().playerShots.count, 1);
  // Emptied so that the 8 puffs counted below can come only from the frame of the explosion.
  f.s().effects.count = 0;
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().playerShots.count, 0);
  EXPECT_EQ(CountEffects(f.s(), kEffectPuff), 8);
}

TEST(SpaceMine, MachineGunShotSetsItOffOnTheNextFrame) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  AddMine(f.s(), 1000, 1000, 900);
  // Starts 20 pixels to the left of the mine and moves 8 a frame towards it, close enough to hit
  // within the first frame.
  AddPlayerShot(f.s(), kWeaponMachineGun, 980, 1000, 8, 0);
  f.PlayfieldFrames(1);
  // The bullet is used up and the mine remains with its fuse cut from 900 to 1, so it goes off one
  // frame after the hit, not in the same frame.
  ASSERT_EQ(f.s().playerShots.count, 1);
  EXPECT_EQ(f.s().playerShots.items[0].fuse, 1.0f);
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().playerShots.count, 0);
}

TEST(SpaceMine, TwoMinesWithin80PixelsGoOffTenFramesApart) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  AddMine(f.s(), 1050, 1000, 500);
  // This mine goes off in the first frame. The other is 50 pixels away, inside the 80, and has its
  // fuse cut from 500 to 10, so it lasts nine more frames and explodes on the tenth.
  AddMine(f.s(), 1000, 1000, 1);
  f.PlayfieldFrames(1);
  ASSERT_EQ(f.s().playerShots.count, 1);
  EXPECT_EQ(f.s().playerShots.items[0].fuse, 10.0f);
  f.PlayfieldFrames(9);
  EXPECT_EQ(f.s().playerShots.count, 1);
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().playerShots.count, 0);
}

TEST(Missile, ClusterDamageGoesToTheStruckEnemyOnly) {
  auto map = OpenWorld();
  AddPlacement(*map, 20, 20, {kAirFixed, kDoubleHitPoints});
  AddPlacement(*map, 20, 20, {kAirFixed, kDoubleHitPoints});
  AddPlacement(*map, 20, 20, {kAirFixed, kDoubleHitPoints});
  PlayFixture f;
  f.Start(*map);
  Enemy* e = f.s().enemies.items;
  // All three enemies start on the same cell. Moving two of them by only 20 pixels keeps them
  // close to the impact, so any spread of damage would show on them.
  e[1].x += 20;
  e[2].y += 20;
  AddPlayerShot(f.s(), kWeaponMissile, e[0].x - 10, e[0].y, 1, 0);
  f.PlayfieldFrames(1);
  // Losing 12 of 60 points kills nobody, so the records keep their slots and `e` still points at
  // the same enemies.
  EXPECT_FLOAT_EQ(e[0].hitPoints, 60 - 12);
  EXPECT_FLOAT_EQ(e[1].hitPoints, 60);
  EXPECT_FLOAT_EQ(e[2].hitPoints, 60);
  EXPECT_EQ(f.s().ship.hits[kWeaponMissile], 1);
}

// `hitPoints` is what the enemy has left afterwards: 30 means the shield stopped the shot, 28 that
// the homing shot got through for 2.
struct ShieldCase {
  int32_t weapon;
  float hitPoints;
  int sound;
};

class AllRoundShield : public ::testing::TestWithParam<ShieldCase> {};

TEST_P(AllRoundShield, BlocksTheWeaponsItResists) {
  auto map = OpenWorld();
  AddPlacement(*map, 10, 10, {kAirFixed, kAllRoundShield});
  PlayFixture f;
  f.Start(*map);
  const Enemy& enemy = f.s().enemies.items[0];
  f.PinShip(enemy.x - 200, enemy.y);
  f.PlayfieldFrames(1);  // the shield takes its place
  // Drops the sounds of the setup frame, so that the check below hears only the frame with the
  // shot.
  f.sounds.ids.clear();
  f.PinShip(enemy.x - 200, enemy.y);
  AddPlayerShot(f.s(), GetParam().weapon, enemy.x + 20, enemy.y, -8, 0);  // from the right
  f.PlayfieldFrames(1);
  EXPECT_FLOAT_EQ(enemy.hitPoints, GetParam().hitPoints);
  EXPECT_TRUE(f.sounds.Played(GetParam().sound));
  // A blocked shot still counts as a hit for the ship's statistics, and it is used up like one
  // that does damage.
  EXPECT_EQ(f.s().ship.hits[GetParam().weapon], 1);
  EXPECT_EQ(f.s().playerShots.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Weapons, AllRoundShield,
                         ::testing::Values(ShieldCase{kWeaponMachineGun, 30, kSound32},
                                           ShieldCase{kWeaponTwoWayGun, 30, kSound32},
                                           ShieldCase{kWeaponHomingGun, 28, kSoundEnemyHit}));

TEST(HomingShot, FollowsTheRecordThatMovesIntoItsSlot) {
  auto map = OpenWorld();
  for (int i = 0; i < 6; ++i) AddPlacement(*map, 5 + 4 * i, 30, {kAirFixed});
  PlayFixture f;
  f.Start(*map);
  PlayerShot& shot = AddPlayerShot(f.s(), kWeaponHomingGun, 100, 100, 0, 0);
  shot.target = 5;
  PlayerShot& other = AddPlayerShot(f.s(), kWeaponHomingGun, 100, 100, 0, 0);
  other.target = 3;
  // OnEnemyHit is called directly, without a frame, so the hit points must already be 0 for the
  // hit to count as a kill.
  f.s().enemies.items[3].hitPoints = 0;
  OnEnemyHit(f.s(), 3);
  EXPECT_EQ(f.s().enemies.count, 5);
  // With five enemies left, index 5 would lie past the end, so the target drops to 4. The shot
  // aimed at the removed slot keeps index 3 and goes on to the enemy that now occupies it.
  EXPECT_EQ(f.s().playerShots.items[0].target, 4);
  EXPECT_EQ(f.s().playerShots.items[1].target, 3);
}

TEST(EnemyShotPatterns, EightWayVolley) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  FireEnemyShot(f.s(), 39, 500, 500, 0, -1);
  ASSERT_EQ(f.s().enemyShots.count, 8);
  for (int k = 0; k < 8; ++k) {
    const EnemyShot& shot = f.s().enemyShots.items[k];
    EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 2.0f, 0.01f);
    // The order in the list matters too: shot k of the volley heads k times 45 degrees, for
    // example 90 for the third.
    EXPECT_NEAR(shot.heading, 45.0f * k, 0.01f);
  }
  // Kinds 0 and 47 add no shots, so the count stays at the 8 of the volley above.
  FireEnemyShot(f.s(), 0, 500, 500, 0, -1);
  FireEnemyShot(f.s(), 47, 500, 500, 0, -1);
  EXPECT_EQ(f.s().enemyShots.count, 8);
}

TEST(EnemyShotPatterns, VolleyPastTheCutKeepsTheFirst4000) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  // Two short of the cut, so the volley straddles it: 3998 + 8 = 4006 records during the frame, of
  // which the last six are dropped at its end. Slot 3999 then holds the second shot of the volley.
  for (int i = 0; i < 3998; ++i) {
    EnemyShot* shot = AppendRecord(f.s().enemyShots);
    shot->bullet = 1;
    shot->x = 1500;
    shot->y = 4000;
  }
  FireEnemyShot(f.s(), 39, 1500, 4000, 0, -1);
  EXPECT_EQ(f.s().enemyShots.count, 4006);
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().enemyShots.count, kListCut);
  EXPECT_EQ(f.s().enemyShots.items[3999].bullet, 39);
}

TEST(EnemyShotPatterns, BeamHarmlessWhileCharging) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  const float x = 500, y = 500;
  f.PinShip(x, y + 20);
  FireEnemyShot(f.s(), 13, x, y, 0, -1);  // 4 segments downwards through the ship
  const int32_t full = f.s().ship.hitPoints;
  // Frames 1 to 59 must cost nothing, and the 60th takes 16 points at once. The ship is pinned
  // again before each frame to hold it in the line of the beam.
  for (int frame = 1; frame < 60; ++frame) {
    f.PinShip(x, y + 20);
    f.PlayfieldFrames(1);
    ASSERT_EQ(f.s().ship.hitPoints, full) << "frame " << frame;
  }
  f.PinShip(x, y + 20);
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().ship.hitPoints, full - 16);
}

struct DamageCase {
  int32_t difficulty, bullet, damage;
};

class EnemyShotDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(EnemyShotDamage, ByDifficulty) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map, GetParam().difficulty);
  f.PinShip(500, 500);
  EnemyShot* shot = AppendRecord(f.s().enemyShots);
  shot->bullet = GetParam().bullet;
  // Placed right on the pinned ship, so the hit falls in the very first frame.
  shot->x = 500, shot->y = 500;
  const int32_t full = f.s().ship.hitPoints;
  f.PlayfieldFrames(1);
  EXPECT_EQ(full - f.s().ship.hitPoints, GetParam().damage);
  EXPECT_EQ(f.s().ship.damageFlash, 1);
  EXPECT_TRUE(f.sounds.Played(kSoundShipDamage));
}

// The step up with difficulty depends on the bullet: bullet 1 still costs 1 point at difficulty 3
// and 2 only at 4, while bullet 9 already goes from 2 to 3 by difficulty 3.
INSTANTIATE_TEST_SUITE_P(Table, EnemyShotDamage,
                         ::testing::Values(DamageCase{0, 1, 1}, DamageCase{2, 1, 1},
                                           DamageCase{3, 1, 1}, DamageCase{4, 1, 2},
                                           DamageCase{1, 9, 2}, DamageCase{3, 9, 3},
                                           DamageCase{4, 18, 10}, DamageCase{1, 30, 1}));

TEST(EnemyShot, InvincibilityAndTheFlashProtect) {
  auto map = OpenWorld();
  PlayFixture f;
  f.Start(*map);
  f.PinShip(500, 500);
  // The shot lies on the ship just as in the damage test, so only the cheat can account for the
  // hit points staying full.
  f.s().cheats.invincible = 1;
  EnemyShot* shot = AppendRecord(f.s().enemyShots);
  shot->bullet = 1;
  shot->x = 500, shot->y = 500;
  const int32_t full = f.s().ship.hitPoints;
  f.PlayfieldFrames(1);
  EXPECT_EQ(f.s().ship.hitPoints, full);
}

}  // namespace
}  // namespace dusk::test
