// The mouse pointer: its shape tells whether it lies over an enemy, with the selected
// weapon's icon beside it and a mark when that weapon is empty. Drawn in back-buffer pixels.

#include <cmath>

#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr float kOverRange = 16.0f;

float WrapOnce(float value, float size) {
  if (value < 0) return value + size;
  if (value >= size) return value - size;
  return value;
}

// Whether the cursor's world point lies over an enemy (not an item) that takes part in play.
bool OverEnemy(const PlayState& play, const WorldView& view) {
  const float x = WrapOnce(play.input.cursorDesignX + view.cameraX - kViewCentreX, view.worldWidth);
  const float y =
      WrapOnce(play.input.cursorDesignY + view.cameraY - kViewCentreY, view.worldHeight);
  for (int32_t e = 0; e < play.enemies.count; ++e) {
    const Enemy& enemy = play.enemies.items[e];
    if (enemy.pickupKind != kPickupNone || !IsEnemyActive(enemy)) continue;
    if (std::fabs(x - enemy.x) < kOverRange && std::fabs(y - enemy.y) < kOverRange) return true;
  }
  return false;
}

}  // namespace

void DrawPointer(Renderer& renderer, const PlayState& play, const WorldView& view) {
  const float px = static_cast<float>(play.input.cursorWindowX);
  const float py = static_cast<float>(play.input.cursorWindowY);
  DrawShipSprite(renderer, px, py, OverEnemy(play, view) ? 160 : 128, 0, 0.0f, 0, 255, 16);

  const int weapon = SelectedWeapon(play.input);
  const IconCell icon = WeaponIconCell(weapon);
  renderer.pixelPosition = 1;
  DrawSprite(renderer, px - 8, py + 8, icon.x, icon.y, 8, 8, kSpriteBar, 160, 0.0f, 0, 0.0f, 0.0f);

  // This cell is placed in design units like any other: the pixel position is turned into
  // design units so the mark stays on the pointer at every screen size.
  if (play.ship.stocks[weapon] == 0)
    DrawShipSprite(renderer, px * renderer.scaleX, py * renderer.scaleY, 224, 32, 0.0f, 0,
                   BlinkAlpha(play.lowHitPointBlink60), 16);
}

}  // namespace dusk
