#include "game/mission/world_view.h"

namespace dusk {

WorldView ViewOf(const PlayState& play) {
  return WorldView{play.ship.x, play.ship.y, play.worldWidthF, play.worldHeightF};
}

void WorldToScreen(const WorldView& view, float x, float y, float margin, WrapEdge edge,
                   float& screenX, float& screenY) {
  const float cx = view.cameraX, cy = view.cameraY;
  const float ww = view.worldWidth, wh = view.worldHeight;
  const bool inclusive = edge == WrapEdge::kInclusive;
  auto beyond = [inclusive](float a, float b) { return inclusive ? a >= b : a > b; };
  auto before = [inclusive](float a, float b) { return inclusive ? a <= b : a < b; };
  float dx = x - cx, dy = y - cy;
  // Near the world's left or top edge the far side shows beyond it, and the other way round.
  // The vertical wrap is one pixel short, as the ship's and the shots' own wrap is.
  if (cx < kViewCentreX && beyond(x + margin, cx - kViewCentreX + ww)) dx = x - cx - ww;
  if (cy < kViewCentreY && beyond(y + margin, cy - kViewCentreY + wh)) dy = y - cy - wh + 1;
  if (cx > ww - kViewCentreX && before(x - margin, kViewCentreX - (ww - cx))) dx = x - cx + ww;
  if (cy > wh - kViewCentreY && before(y - margin, kViewCentreY - (wh - cy))) dy = y - cy + wh - 1;
  screenX = dx + kViewCentreX;
  screenY = dy + kViewCentreY;
}

}  // namespace dusk
