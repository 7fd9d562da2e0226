/*
 * Turns sprite requests into quads for the drawing device. DrawSprite uses the texture id to
 * choose the source rectangle, the layout and the texture, scales design coordinates to
 * back-buffer pixels, turns the quad if asked and submits it. The wrappers for ships, enemies and
 * map chips only fill in its arguments. Callers set drawColor, flipAxis and pixelPosition in the
 * Renderer just before the draw they are meant for, because a completed DrawSprite resets them.
 * DrawFade builds its own quad and leaves those fields alone.
 */
#include "game/render/sprite.h"

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

constexpr float kDegreesToRadians = 0.01745329f;
constexpr float kFullCell = 32.0f;
// Scaled drawing samples one texel less per cell so linear filtering stays inside the cell.
constexpr float kScaledCell = 31.0f;

// What x, y, w and h mean for a texture id. Centred sprites take w and h as half extents, so w =
// 16 covers x - 16 to x + 16; doubled ones start at the corner and also span 2 * w. Plain corner
// sprites span just w.
enum class Layout { kCentred, kCorner, kCornerDoubled };

struct SourceRect {
  float u0, v0, u1, v1;
};

Layout LayoutOf(int texture) {
  switch (texture) {
    case kSpriteShip:
    case kSpriteMapChip:
    case kSpriteEnemy:
      return Layout::kCentred;
    case kSpriteStageMinimap:
    case kSpriteBar:
    case kSpriteBarDot:
    case kSpriteBlack:
      return Layout::kCornerDoubled;
    default:
      return Layout::kCorner;
  }
}

// Divides texel positions by the sheet's edge, 256 or 512, to get texture coordinates: a map chip
// at sx = 64 with a full cell runs from 0.125 to 0.1875. For the fonts sh moves only the top edge
// down, so a caller must shorten h by the same amount to keep the glyph's proportions. Ids without
// a case sample the whole texture.
SourceRect SourceOf(int texture, float sx, float sy, float cell, float sw, float sh) {
  switch (texture) {
    case kSpriteShip:
    case kSpriteBar:
    case kSpriteEnemy:
    case kSpriteBarPixels:
      return {sx / 256, sy / 256, (sx + cell) / 256, (sy + cell) / 256};
    case kSpriteMapChip:
      return {sx / 512, sy / 512, (sx + cell) / 512, (sy + cell) / 512};
    case kSpriteBarDot:
      return {sx / 256, sy / 256, (sx + 4) / 256, (sy + 4) / 256};
    case kSpriteLargeFont:
      return {sx / 256, (sy + sh) / 256, (sx + cell) / 256, (sy + cell) / 256};
    case kSpriteSmallFont:
      return {sx / 256, (sy + sh) / 256, (sx + 16) / 256, (sy + 16) / 256};
    case kSpriteShipRect:
      return {sx / 256, sy / 256, (sx + sw) / 256, (sy + sh) / 256};
    default:
      if (texture >= kSpriteScreen0 && texture < kSpriteScreen0 + kScreenTextureCount)
        return {sx / 512, sy / 512, (sx + sw) / 512, (sy + sh) / 512};
      return {0, 0, 1, 1};
  }
}

// The handle is looked up anew for each draw, which is why DrawGlowingTextLarge can swap the large
// font's handle for a glow sheet and put it back afterwards.
TextureHandle HandleOf(const Renderer& renderer, int texture) {
  switch (texture) {
    case kSpriteShip:
    case kSpriteShipRect:
      return renderer.named[kTexturePlayerShip].handle;
    case kSpriteMapChip:
      return renderer.named[kTextureMapChips].handle;
    case kSpriteStageMinimap:
      return renderer.named[kTextureStageMinimap].handle;
    case kSpriteBar:
    case kSpriteBarDot:
    case kSpriteBarPixels:
      return renderer.named[kTextureBar].handle;
    case kSpriteEnemy:
      return renderer.named[kTextureEnemies].handle;
    case kSpriteLargeFont:
      return renderer.named[kTextureLargeFont].handle;
    case kSpriteSmallFont:
      return renderer.named[kTextureSmallFont].handle;
    default:
      if (texture >= kSpriteScreen0 && texture < kSpriteScreen0 + kScreenTextureCount)
        return renderer.screen[texture - kSpriteScreen0].handle;
      return kNoTexture;
  }
}

// The two pointer shapes and the weapon icon beside the pointer are already in pixels.
bool PositionInPixels(const Renderer& renderer, int texture, int sx, int sy) {
  if (texture == kSpriteShip && sy == 0 && (sx == 128 || sx == 160)) return true;
  // Other bar cells, and these rows without the flag, keep design-space positions.
  return texture == kSpriteBar && sy >= 96 && renderer.pixelPosition;
}

void EndOneShots(Renderer& renderer) {
  renderer.drawColor = 0xFFFFFF;
  renderer.flipAxis = 0;
  renderer.pixelPosition = 0;
}

}  // namespace

void DrawSprite(Renderer& renderer, float x, float y, int sx, int sy, float w, float h,
                int texture, int alpha, float angle, int rotate, float sw, float sh) {
  if (!renderer.device || !renderer.device->IsReady()) return;
  // The shift into the top byte needs this range: 300 would otherwise wrap to 44, and -1 would
  // become fully opaque.
  alpha = std::clamp(alpha, 0, 255);

  float cell = kFullCell;
  // Ids from 20 up, the ship rectangle and the bar pixels, skip this and stay in back-buffer
  // pixels. At 640 wide scaleX is 1.6, so a half extent of 16 becomes 10.3125 and the quad 20.625
  // pixels wide; map chips 32 units apart lie 20 pixels apart and so overlap slightly instead of
  // leaving seams.
  if (texture < 20 && DrawsScaled(renderer)) {
    w = (w + 0.5f) / renderer.scaleX;
    h = (h + 0.5f) / renderer.scaleY;
    cell = kScaledCell;
    // Only the position is exempt; the size has already been scaled above.
    if (!PositionInPixels(renderer, texture, sx, sy)) {
      x = (x + 0.5f) / renderer.scaleX;
      y = (y + 0.5f) / renderer.scaleY;
    }
  }
  const SourceRect src =
      SourceOf(texture, static_cast<float>(sx), static_cast<float>(sy), cell, sw, sh);

  float left = x, top = y, right = x + w, bottom = y + h;
  switch (LayoutOf(texture)) {
    case Layout::kCentred:
      left = x - w, top = y - h, right = x + w, bottom = y + h;
      break;
    case Layout::kCornerDoubled:
      right = x + 2 * w, bottom = y + 2 * h;
      break;
    case Layout::kCorner:
      break;
  }
  // Black has no texture, so its colour must come from the vertices; the default white drawColor
  // would turn it white.
  const std::uint32_t rgb = texture == kSpriteBlack ? 0u : (renderer.drawColor & 0xFFFFFF);
  const std::uint32_t argb = (static_cast<std::uint32_t>(alpha) << 24) | rgb;
  Vertex corners[4] = {
      {left, top, argb, src.u0, src.v0},
      {right, top, argb, src.u1, src.v0},
      {right, bottom, argb, src.u1, src.v1},
      {left, bottom, argb, src.u0, src.v1},
  };

  // The angle counts only when rotate is exactly 1. The pivot is the quad's middle in either
  // layout, and since y grows downwards a positive angle turns clockwise. With flipAxis set only
  // the height changes: 60 degrees halves it, and beyond 90 the cosine is negative and the picture
  // stands upside down.
  if (rotate == 1) {
    const float cx = (corners[0].x + corners[2].x) / 2;
    const float cy = (corners[1].y + corners[3].y) / 2;
    const float a = angle * kDegreesToRadians;
    const float c = std::cos(a), s = std::sin(a);
    for (Vertex& v : corners) {
      const float dx = v.x - cx, dy = v.y - cy;
      if (renderer.flipAxis) {
        // Turning about the horizontal axis: the quad squeezes vertically like a card.
        v.y = cy + dy * c;
      } else {
        v.x = cx + dx * c - dy * s;
        v.y = cy + dx * s + dy * c;
      }
    }
    renderer.flipAxis = 0;
  }

  const bool textured = texture != kSpriteWhite && texture != kSpriteBlack;
  renderer.device->DrawQuad(textured ? HandleOf(renderer, texture) : kNoTexture, corners);
  EndOneShots(renderer);
}

// The layout is centred, so size is half the edge: 16 shows a 32-texel cell at its own size in
// design space.
void DrawEnemySprite(Renderer& renderer, float x, float y, int sx, int sy, float angle,
                     int rotate, int alpha, int size) {
  DrawSprite(renderer, x, y, sx, sy, static_cast<float>(size), static_cast<float>(size),
             kSpriteEnemy, alpha, angle, rotate, 0, 0);
}

void DrawShipSprite(Renderer& renderer, float x, float y, int sx, int sy, float angle,
                    int rotate, int alpha, int size) {
  DrawSprite(renderer, x, y, sx, sy, static_cast<float>(size), static_cast<float>(size),
             kSpriteShip, alpha, angle, rotate, 0, 0);
}

// Here size is the full edge in back-buffer pixels, measured from the corner, and the source is
// always 16 x 16 texels.
void DrawShipRect(Renderer& renderer, float x, float y, int sx, int sy, float angle, int rotate,
                  int alpha, int size) {
  DrawSprite(renderer, x, y, sx, sy, static_cast<float>(size), static_cast<float>(size),
             kSpriteShipRect, alpha, angle, rotate, 16.0f, 16.0f);
}

void DrawMapChip(Renderer& renderer, float x, float y, int sx, int sy, float angle, int rotate,
                 int alpha) {
  DrawSprite(renderer, x, y, sx, sy, 16.0f, 16.0f, kSpriteMapChip, alpha, angle, rotate, 0, 0);
}

// Works directly in back-buffer pixels, so it covers the whole picture at any resolution without
// the scale factors.
void DrawFade(Renderer& renderer, int alpha) {
  if (!renderer.device || !renderer.device->IsReady() || alpha < 0) return;
  alpha = std::min(alpha, 255);
  const auto width = static_cast<float>(renderer.backBufferWidth);
  const auto height = static_cast<float>(renderer.backBufferHeight);
  const std::uint32_t argb = static_cast<std::uint32_t>(alpha) << 24;
  Vertex corners[4] = {
      {0, 0, argb, 0, 0}, {width, 0, argb, 1, 0}, {width, height, argb, 1, 1}, {0, height, argb, 0, 1}};
  renderer.device->DrawQuad(kNoTexture, corners);
}

}  // namespace dusk
