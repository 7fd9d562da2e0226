#pragma once
// The two bitmap-font writers. Each character is one sprite of font32.bmp (32 x 32 glyphs)
// or font16.bmp (16 x 16 glyphs); characters outside a font's table advance the pen only.
// In large text "A" switches between the two digit sets and is not drawn.

#include <string_view>

#include "game/render/renderer.h"

namespace dusk {

// Draws `text` at (x, y) shadowPasses + 1 times: with passes, the first one is a shadow
// 8 pixels right and down at a third of the alpha. A flipAngle other than -1 squeezes every
// glyph vertically by its cosine.
void DrawTextLarge(Renderer& renderer, std::string_view text, int digitSet, float x, float y,
                   int shadowPasses, int alpha, float flipAngle);

// The same with the small font (shadow offset 4), without digit sets and rotation.
void DrawTextSmall(Renderer& renderer, std::string_view text, int unused, float x, float y,
                   int shadowPasses, int alpha);

// A font cell: source x and y in the font sheet, or drawn = false for characters the font
// does not hold.
struct GlyphCell {
  int gx = 0;
  int gy = 0;
  bool drawn = false;
};
GlyphCell LargeGlyph(char c, int digitSet);
GlyphCell SmallGlyph(char c);

}  // namespace dusk
