// Effects in the world (smoke, sparks, puffs, exhaust, enemy explosions), enemy shots and the
// player's shots.

#include "game/mission/mission_draw_steps.h"
#include "game/play/world.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

// The margin moves an object to its copy across the world's edge as soon as that copy comes within
// 32 pixels of the screen; the visibility then drops centres 32 pixels or more outside it.
constexpr float kMargin = 32.0f, kVisibility = 32.0f;
constexpr int kLargeExplosion = 1;

struct ShotLook {
  int cellX, cellY;
};

// Picture class of an enemy shot by its bullet number (1..46), or -1 for none.
int ShotClass(int32_t bullet) {
  if (bullet >= 1 && bullet <= 4) return 0;
  if (bullet >= 5 && bullet <= 8) return 1;
  if (bullet >= 9 && bullet <= 12) return 2;
  if (bullet >= 13 && bullet <= 16) return 3;
  if (bullet == 17) return 4;
  if (bullet == 18 || bullet == 20) return 5;
  // Bullet 19 lies between two numbers of class 5 but takes the picture of class 0, so 18 to 20
  // cannot be merged into one range.
  if (bullet == 19) return 0;
  if (bullet >= 21 && bullet <= 23) return 6;
  if (bullet >= 24 && bullet <= 26) return 2;
  if (bullet >= 27 && bullet <= 46) return 0;
  return -1;
}

// Indexed by the result of ShotClass, so the order must follow its classes 0 to 6.
constexpr ShotLook kShotClassCells[] = {{0, 32},   {32, 32},  {96, 32}, {64, 32},
                                        {128, 32}, {160, 32}, {192, 32}};
// Bullets 5 to 8. Their drawn size depends on auxB: a value of 3 gives 16 - 6 = 10.
constexpr int kReflectingClass = 1;

ShotLook PlayerShotCell(const PlayerShot& shot) {
  switch (shot.weapon) {
    case kWeaponHomingGun:
      return {96, 0};
    case kWeaponSpaceMine:
      // The integer division comes first so that x moves in whole cells: a cycle of 75 gives 75 /
      // 60 = 1 and x = 32.
      return {Trunc(shot.cycle) / 60 * 32, 32};
    case kWeaponMissile:
      // The cell changes every 10 units of the cycle, starting at x = 64: a cycle of 25 gives 2 *
      // 32 + 64 = 128.
      return {Trunc(shot.cycle) / 10 * 32 + 64, 32};
    default:  // machine gun and 2-way gun
      return {64, 0};
  }
}

}  // namespace

void DrawWorldEffects(Renderer& renderer, const PlayState& play, const WorldView& view) {
  for (int32_t i = 0; i < play.effects.count; ++i) {
    const Effect& effect = play.effects.items[i];
    // Ship sparks are left to DrawShip, which puts them at the screen centre; a positive tick or a
    // negative frame also keeps an effect off the screen.
    if (effect.tick > 0 || effect.frame < 0 || effect.kind == kEffectShipSpark) continue;
    const bool explosion = effect.kind == kEffectExplosion;
    // Small explosions belong to the ship and are drawn over it.
    if (explosion && effect.vx != kLargeExplosion) continue;
    float sx, sy;
    WorldToScreen(view, static_cast<float>(effect.x), static_cast<float>(effect.y), kMargin,
                  WrapEdge::kExclusive, sx, sy);
    if (!Visible(sx, sy, kVisibility)) continue;
    // An explosion's vy is its size and also fades it: 20 gives alpha 150, and 50 gives alpha 0.
    const int size = explosion ? effect.vy : 16;
    const int alpha = explosion ? 250 - 5 * effect.vy : 150;
    DrawShipSprite(renderer, sx, sy, effect.frame * 32, effect.kind * 32 + 64, 0.0f, 0, alpha,
                   size);
  }
}

void DrawEnemyShots(Renderer& renderer, const PlayState& play, const WorldView& view) {
  for (int32_t i = 0; i < play.enemyShots.count; ++i) {
    const EnemyShot& shot = play.enemyShots.items[i];
    const int shotClass = ShotClass(shot.bullet);
    // A class of -1 must not index the table below.
    if (shotClass < 0) continue;
    float sx, sy;
    WorldToScreen(view, shot.x, shot.y, kMargin, WrapEdge::kInclusive, sx, sy);
    if (!Visible(sx, sy, kVisibility)) continue;
    const ShotLook cell = kShotClassCells[shotClass];
    // Reflecting shots shrink with every bounce.
    const int size = shotClass == kReflectingClass ? 16 - Trunc(2.0f * shot.auxB) : 16;
    DrawEnemySprite(renderer, sx, sy, cell.cellX, cell.cellY, FacingAngle(shot.heading), 1,
                    Trunc(shot.brightness), size);
  }
}

void DrawPlayerShots(Renderer& renderer, const PlayState& play, const WorldView& view) {
  for (int32_t i = 0; i < play.playerShots.count; ++i) {
    const PlayerShot& shot = play.playerShots.items[i];
    float sx, sy;
    WorldToScreen(view, shot.x, shot.y, kMargin, WrapEdge::kExclusive, sx, sy);
    if (!Visible(sx, sy, kVisibility)) continue;
    const ShotLook cell = PlayerShotCell(shot);
    DrawShipSprite(renderer, sx, sy, cell.cellX, cell.cellY, FacingAngle(shot.angle), 1, 255, 16);
  }
}

}  // namespace dusk
