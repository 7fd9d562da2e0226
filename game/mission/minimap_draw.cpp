// The minimap in the top right corner: one design unit per map tile, with the enemies and the
// ship marked on the stage's preview picture.

#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr int32_t kClearTargetCode = 3;

}  // namespace

void DrawMinimap(Renderer& renderer, const PlayState& play) {
  const float mapWidth = static_cast<float>(play.map.width);
  const float mapHeight = static_cast<float>(play.map.height);
  const float left = kViewWidth - mapWidth;
  DrawSprite(renderer, left, 0, 0, 0, mapWidth / 2, mapHeight / 2, kSpriteBlack, 128, 0.0f, 0, 0.0f,
             0.0f);
  // The preview picture is 256 x 256 whatever the map's size; its map part lands on the quad.
  // A map without one (a user map saved without a preview) shows none: a quad without its
  // texture would be a white square.
  if (renderer.named[kTextureStageMinimap].handle != kNoTexture)
    DrawSprite(renderer, left, 0, 0, 0, 128, 128, kSpriteStageMinimap, 200, 0.0f, 0, 0.0f, 0.0f);

  for (int32_t e = 0; e < play.enemies.count; ++e) {
    const Enemy& enemy = play.enemies.items[e];
    if (!IsEnemyActive(enemy)) continue;
    const bool target = enemy.defeatCode == kClearTargetCode;
    DrawSprite(renderer, left + enemy.x / 32 - 1, enemy.y / 32 - 1, 64, 32, target ? 2.0f : 1.5f,
               target ? 2.0f : 1.5f, kSpriteEnemy, target ? 255 : 150, FacingAngle(enemy.bodyAngle),
               1, 0.0f, 0.0f);
  }

  DrawSprite(renderer, left + play.ship.x / 32 - 2, play.ship.y / 32 - 2, 0, 0, 4.0f, 4.0f,
             kSpriteShip, 255, FacingAngle(ShipFacingHeading(renderer, play)), 1, 0.0f, 0.0f);
}

}  // namespace dusk
