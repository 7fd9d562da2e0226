// Enemies: every part picture of each enemy, then the markers over them (lock-on brackets,
// clear-target flags and damage icons).

#include <algorithm>

#include "game/mission/mission_draw_steps.h"
#include "game/play/world.h"
#include "game/render/sprite.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {
namespace {

constexpr float kPartMargin = 32.0f, kPartVisibility = 64.0f;
constexpr float kMarkerMargin = 64.0f, kMarkerVisibility = 128.0f;
constexpr int32_t kClearTargetCode = 3;

// The heading a part's picture faces: the aim for attack parts, the shield's heading for
// shield and durability parts, the body's for the rest.
float PartHeading(const Enemy& enemy, const EnemyPart& part) {
  switch (part.kind) {
    case kPartAttack:
      return enemy.aimAngle;
    case kPartShield:
    case kPartDurability:
      return enemy.shieldAngle;
    default:
      return enemy.bodyAngle;
  }
}

bool IsLockedOn(const PlayerShip& ship, int32_t index) {
  const int32_t count = std::clamp(ship.lockOnCount, 0, kLockOnSlots);
  return std::find(ship.lockOn, ship.lockOn + count, index) != ship.lockOn + count;
}

// Damage icon 0 (unhurt) to 3 (a quarter of the hit points or less).
int DamageIcon(const Enemy& enemy) {
  if (!(enemy.maxHitPoints > 0.0f)) return 0;
  // Trunc gives INT32_MIN for values it cannot hold; keep the subtraction in range.
  const int percent = std::clamp(Trunc(enemy.hitPoints * 100.0f / enemy.maxHitPoints), -1, 101);
  return std::clamp((100 - percent) / 25, 0, 3);
}

// Calls draw(index, enemy, screen x, screen y) for every enemy in play that the layer shows.
template <typename Draw>
void ForEachShownEnemy(const PlayState& play, const WorldView& view, float margin, float visibility,
                       Draw draw) {
  for (int32_t e = 0; e < play.enemies.count; ++e) {
    const Enemy& enemy = play.enemies.items[e];
    if (!IsEnemyActive(enemy)) continue;
    float sx, sy;
    WorldToScreen(view, enemy.x, enemy.y, margin, WrapEdge::kExclusive, sx, sy);
    if (Visible(sx, sy, visibility)) draw(e, enemy, sx, sy);
  }
}

}  // namespace

void DrawEnemies(Renderer& renderer, const PlayState& play, const WorldView& view) {
  ForEachShownEnemy(play, view, kPartMargin, kPartVisibility,
                    [&](int32_t, const Enemy& enemy, float sx, float sy) {
                      for (int row = 0; row < kEnemyPartCount; ++row) {
                        if (!EnemyHasPart(enemy, row)) continue;
                        const EnemyPart& part = EnemyPartTable[row];
                        DrawEnemySprite(renderer, sx, sy, part.cellX * 32, part.cellY * 32,
                                        FacingAngle(PartHeading(enemy, part)), 1, 255, 16);
                      }
                    });
}

void DrawEnemyMarkers(Renderer& renderer, const PlayState& play, const WorldView& view) {
  ForEachShownEnemy(play, view, kMarkerMargin, kMarkerVisibility,
                    [&](int32_t e, const Enemy& enemy, float px, float py) {
                      if (IsLockedOn(play.ship, e)) {
                        // The bracket mirrored: turned half round about the horizontal axis.
                        renderer.flipAxis = 1;
                        DrawShipSprite(renderer, px + 16, py + 16, 32, 0, 180.0f, 1, 255, 16);
                        DrawShipSprite(renderer, px + 48, py + 16, 224, 0, 0.0f, 0, 255, 16);
                      }
                      if (enemy.defeatCode == kClearTargetCode) {
                        DrawShipSprite(renderer, px + 16, py - 16, 32, 0, 0.0f, 0, 255, 16);
                        DrawShipSprite(renderer, px + 48, py - 48, 192, 0, 0.0f, 0, 255, 16);
                      }
                      if (enemy.pickupKind == kPickupNone)
                        DrawEnemySprite(renderer, px, py, 32 * DamageIcon(enemy) + 128, 0, 0.0f, 0,
                                        255, 16);
                    });
}

}  // namespace dusk
