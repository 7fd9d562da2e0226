// The weapon carousel: after a weapon change the icons of the chosen weapon and its
// neighbours slide past the ship and fade out.

#include <cstdlib>

#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {

IconCell WeaponIconCell(int weapon) {
  static constexpr IconCell kCells[kWeaponCount] = {
      {0, 96}, {128, 96}, {0, 128}, {128, 128}, {0, 160}};
  return kCells[weapon >= 0 && weapon < kWeaponCount ? weapon : 0];
}

void DrawWeaponCarousel(Renderer& renderer, const PlayState& play) {
  const WeaponIndicator& indicator = play.ship.indicator;
  if (!indicator.active) return;
  const int slide = indicator.slideOffset;
  // The outer icons show only while an icon slides in, near the end of its slide.
  const bool outerShown = slide != 0 && std::abs(slide) <= 3;
  for (int offset : {-2, 2, -1, 1, 0}) {
    if (std::abs(offset) == 2 && !outerShown) continue;
    const int weapon =
        ((indicator.shownWeapon + offset) % kWeaponCount + kWeaponCount) % kWeaponCount;
    const int alpha = 200 - 100 * std::abs(offset) - 4 * std::abs(slide) - 12 * indicator.step;
    const float y = 448.0f + 32.0f * offset - 4.0f * slide;
    const IconCell icon = WeaponIconCell(weapon);
    for (int i = 0; i < 4; ++i)
      DrawSprite(renderer, 448.0f + 32.0f * i, y, icon.x + 32 * i, icon.y, 16, 16, kSpriteBar,
                 alpha, 0.0f, 0, 0.0f, 0.0f);
    if (play.ship.stocks[weapon] == 0)
      DrawShipSprite(renderer, 464, y + 16, 224, 32, 0.0f, 0, alpha, 16);
  }
}

}  // namespace dusk
