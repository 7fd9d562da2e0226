// The frames of the special-weapon stocks and the two gauges: energy above, hit points below.

#include <algorithm>

#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr float kH = kViewHeight;
constexpr float kGaugeLeft = 204.8f;  // a fifth of the design width
constexpr int kFrameAlpha = 200;
constexpr int kGaugeAlpha = 160;
constexpr int32_t kMaxEnergyValue = 10000;
constexpr int kGaugeLength = 448;

void Bar(Renderer& renderer, float x, float y, int cellX, int cellY, float halfW, float halfH,
         int alpha) {
  DrawSprite(renderer, x, y, cellX, cellY, halfW, halfH, kSpriteBar, alpha, 0.0f, 0, 0.0f, 0.0f);
}

void DrawStockFrames(Renderer& renderer) {
  for (int i = 0; i < 4; ++i)
    Bar(renderer, 32.0f * i, kH - 138, 128 + 32 * i, 96, 16, 16, kFrameAlpha);
  for (int i = 0; i < 4; ++i)
    Bar(renderer, 32.0f * i, kH - 74, 128 + 32 * i, 128, 16, 16, kFrameAlpha);
}

// The hit-point bar covers the lost part of the gauge. Its texture id is placed in back-buffer
// pixels, so at other sizes than 1024 x 768 its design position is scaled here.
void DrawHitPointBar(Renderer& renderer, const PlayerShip& ship) {
  if (ship.maxHitPoints <= 0) return;
  const int lost = kGaugeLength * (ship.maxHitPoints - ship.hitPoints) / ship.maxHitPoints;
  const int column = ship.hitPoints >= 51 ? 7 : 6;
  const float x = (kGaugeLeft + 64) / renderer.scaleX, y = (kH - 63) / renderer.scaleY;
  const float w = static_cast<float>(std::max(lost, 0)) / renderer.scaleX;
  const float h = 30.0f / renderer.scaleY;
  DrawSprite(renderer, x, y, 32 * column, 0, w, h, kSpriteBarPixels, kGaugeAlpha, 0.0f, 0, 0.0f,
             0.0f);
}

void DrawEnergyBar(Renderer& renderer, int32_t energy) {
  const int column = energy <= 2500 ? 4 : energy <= 5000 ? 5 : energy <= 7500 ? 6 : 7;
  const int halfLength =
      kGaugeLength / 2 * std::clamp(energy, 0, kMaxEnergyValue) / kMaxEnergyValue;
  Bar(renderer, kGaugeLeft + 64, kH - 94, 32 * column, 33, static_cast<float>(halfLength), 15,
      kGaugeAlpha);
}

void DrawGaugeEnds(Renderer& renderer) {
  struct End {
    float x;
    int cellX, cellY;
  };
  const float f = kGaugeLeft;
  const End upper[] = {
      {f + 512, 128, 0}, {f - 64, 0, 0}, {f - 32, 32, 0}, {f, 64, 0}, {f + 32, 96, 0}};
  const End lower[] = {
      {f - 64, 0, 0}, {f - 32, 0, 32}, {f, 32, 32}, {f + 32, 64, 32}, {f + 512, 128, 0}};
  for (const End& end : upper)
    Bar(renderer, end.x, kH - 96, end.cellX, end.cellY, 16, 16, kGaugeAlpha);
  for (const End& end : lower)
    Bar(renderer, end.x, kH - 64, end.cellX, end.cellY, 16, 16, kGaugeAlpha);
}

}  // namespace

void DrawGauges(Renderer& renderer, const PlayState& play) {
  DrawStockFrames(renderer);
  Bar(renderer, kGaugeLeft + 64, kH - 96, 160, 0, 224, 16, kGaugeAlpha);
  Bar(renderer, kGaugeLeft + 64, kH - 64, 96, 32, 224, 16, kGaugeAlpha);
  // Below a quarter of the hit points the bar blinks: shown 3 frames in 8.
  if (play.lowHitPointBlink8 < 3) DrawHitPointBar(renderer, play.ship);
  DrawEnergyBar(renderer, play.ship.energy);
  DrawGaugeEnds(renderer);
}

}  // namespace dusk
