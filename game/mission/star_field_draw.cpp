// The background stars: each depth scrolls slower than the world (parallax) and repeats with
// the world's size divided by its depth.

#include <algorithm>

#include "game/mission/mission_draw_steps.h"
#include "game/play/world.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr int kCopies = 4;  // copies of the star field drawn on each side
constexpr float kStarMargin = 10.0f;
constexpr int kStarAlpha = 160;
constexpr float kDotSize = 4.0f;

// How many stars of the list a star level draws: 0 many .. 3 none.
int DrawnStarCount(const PlayState& play, int starLevel) {
  const int level = std::clamp(starLevel, 0, 3);
  const int count = (play.map.width + play.map.height) / 2 * (3 - level) * 2;
  return std::clamp(count, 0, play.starCount);
}

}  // namespace

void DrawStarField(Renderer& renderer, const PlayState& play, const WorldView& view,
                   const TerrainWindow& terrain, int starLevel) {
  const int count = DrawnStarCount(play, starLevel);
  for (int s = 0; s < count; ++s) {
    const Star& star = play.stars[s];
    if (star.depth <= 0) continue;
    const float depth = static_cast<float>(star.depth);
    const float x = static_cast<float>(star.x), y = static_cast<float>(star.y);
    const float ox = view.cameraX / depth, oy = view.cameraY / depth;
    const float px = view.worldWidth / depth, py = view.worldHeight / depth;
    float dx = x - ox, dy = y - oy;
    if (ox < kViewCentreX && x > static_cast<float>(Trunc(ox)) - kViewCentreX + px)
      dx = x - ox - px;
    if (oy < kViewCentreY && y > static_cast<float>(Trunc(oy)) - kViewCentreY + py)
      dy = y - oy - py;
    if (ox > px - kViewCentreX && x < kViewCentreX - (px - ox)) dx = x - ox + px;
    if (oy > py - kViewCentreY && y < kViewCentreY - (py - oy)) dy = y - oy + py;
    const float sx = dx + kViewCentreX, sy = dy + kViewCentreY;
    if (sx < -kStarMargin || sx > kViewWidth + kStarMargin || sy < -kStarMargin ||
        sy > kViewHeight + kStarMargin)
      continue;
    // A small world repeats its stars across the screen: every copy that lands on it is drawn.
    for (int i = -kCopies; i <= kCopies; ++i) {
      const float qx = sx + static_cast<float>(i) * px;
      if (qx < 0.0f || qx >= kViewWidth) continue;
      for (int j = -kCopies; j <= kCopies; ++j) {
        const float qy = sy + static_cast<float>(j) * py;
        if (qy < 0.0f || qy >= kViewHeight) continue;
        // A dot on solid rock would be painted over by the terrain at once: leave it out.
        if (HiddenByTerrain(terrain, qx, qy, qx + kDotSize, qy + kDotSize)) continue;
        DrawSprite(renderer, qx, qy, 32 * star.kind, 64, 2.0f, 2.0f, kSpriteBarDot, kStarAlpha,
                   0.0f, 0, 0.0f, 0.0f);
      }
    }
  }
}

}  // namespace dusk
