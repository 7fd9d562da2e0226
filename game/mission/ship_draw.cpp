// The ship at the screen centre with what belongs to it: its hit sparks and the game-over
// explosion, the markers of hits out of sight, and the low energy and hit-point warnings.

#include "game/mission/mission_draw_steps.h"
#include "game/play/fast_math.h"
#include "game/play/world.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr int32_t kLowEnergy = 2500;
constexpr int kLargeExplosion = 1;

bool DrawnOnShip(const Effect& effect) {
  if (effect.frame < 0) return false;
  return effect.kind == kEffectShipSpark ||
         (effect.kind == kEffectExplosion && effect.vx != kLargeExplosion);
}

}  // namespace

float ShipFacingHeading(const Renderer& renderer, const PlayState& play) {
  const float centreX = static_cast<float>(renderer.backBufferWidth) / 2.0f;
  const float centreY = static_cast<float>(renderer.backBufferHeight) / 2.0f;
  return HeadingDegrees(static_cast<float>(play.input.cursorWindowX), centreX,
                        static_cast<float>(play.input.cursorWindowY), centreY);
}

void DrawShip(Renderer& renderer, const PlayState& play) {
  const PlayerShip& ship = play.ship;
  if (!ship.ended)
    DrawShipSprite(renderer, kViewCentreX, kViewCentreY, 0, 0,
                   FacingAngle(ShipFacingHeading(renderer, play)), 1, 255, 16);

  for (int32_t i = 0; i < play.effects.count; ++i) {
    const Effect& effect = play.effects.items[i];
    if (DrawnOnShip(effect))
      DrawShipSprite(renderer, kViewCentreX, kViewCentreY, effect.frame * 32, effect.kind * 32 + 64,
                     0.0f, 0, 200, 16);
  }

  // A hit out of sight: a marker rising from the ship and fading.
  for (int32_t i = 0; i < play.hitMarkers.count; ++i) {
    const float age = static_cast<float>(play.hitMarkers.items[i].step);
    DrawShipSprite(renderer, kViewCentreX, kViewCentreY - age - 10.0f, 128, 32, 0.0f, 0,
                   255 - 5 * Trunc(age), 16);
  }

  const bool lowEnergy = ship.energy < kLowEnergy;
  if (lowEnergy)
    DrawShipSprite(renderer, kViewCentreX, 416, 192, 32, 0.0f, 0, BlinkAlpha(play.lowEnergyBlink),
                   16);
  if (ship.hitPoints < ship.maxHitPoints / 4)
    DrawShipSprite(renderer, kViewCentreX, lowEnergy ? 436.0f : 416.0f, 160, 32, 0.0f, 0,
                   BlinkAlpha(play.lowHitPointBlink60), 16);
}

}  // namespace dusk
