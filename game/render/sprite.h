#pragma once
// The one sprite call every picture of the game goes through, and its common wrappers.
// Positions and sizes are in the 1024 x 768 design space unless the texture id says
// otherwise; later draws cover earlier ones.

#include "game/render/renderer.h"

namespace dusk {

// Texture ids of DrawSprite.
enum SpriteTexture : int {
  kSpriteShip = 0,          // player ship sheet, 32-texel cells, centred on (x, y)
  kSpriteMapChip = 1,       // map chips, centred
  kSpriteStageMinimap = 2,  // whole stage preview, from the corner, doubled
  kSpriteBar = 3,           // bar sheet cells, from the corner, doubled
  kSpriteBarDot = 4,        // 4 x 4 texels of the bar sheet, from the corner, doubled
  kSpriteEnemy = 5,         // enemies and items, centred
  kSpriteLargeFont = 6,     // from the corner; sh crops the top of the cell
  kSpriteSmallFont = 7,     // from the corner; sh crops the top of the cell
  kSpriteWhite = 8,         // untextured white, from the corner
  kSpriteBlack = 9,         // untextured black, from the corner, doubled
  kSpriteScreen0 = 10,      // 10 + n: screen texture n, source sw x sh texels, from the corner
  kSpriteShipRect = 30,     // ship sheet, source sw x sh texels, unscaled, from the corner
  kSpriteBarPixels = 31,    // bar cell like id 3, unscaled, from the corner
};

void DrawSprite(Renderer& renderer, float x, float y, int sx, int sy, float w, float h,
                int texture, int alpha, float angle, int rotate, float sw, float sh);

void DrawEnemySprite(Renderer& renderer, float x, float y, int sx, int sy, float angle,
                     int rotate, int alpha, int size);
void DrawShipSprite(Renderer& renderer, float x, float y, int sx, int sy, float angle,
                    int rotate, int alpha, int size);
void DrawShipRect(Renderer& renderer, float x, float y, int sx, int sy, float angle, int rotate,
                  int alpha, int size);
void DrawMapChip(Renderer& renderer, float x, float y, int sx, int sy, float angle, int rotate,
                 int alpha);

// Darkens the whole back buffer with black of the given alpha (0 to 255; above counts as 255,
// below 0 draws nothing).
void DrawFade(Renderer& renderer, int alpha);

}  // namespace dusk
