#include "game/render/text.h"

#include "game/render/sprite.h"
#include "game/render/textures.h"

namespace dusk {
namespace {

constexpr float kNoFlip = -1.0f;

// Index of c in `row`, or -1.
int IndexIn(std::string_view row, char c) {
  std::size_t i = row.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

struct FontMetrics {
  float glyph;         // cell size and pen advance
  float shadowOffset;  // how far right and down the shadow pass lies
  int sprite;          // texture id
};
constexpr FontMetrics kLarge{32.0f, 8.0f, kSpriteLargeFont};
constexpr FontMetrics kSmall{16.0f, 4.0f, kSpriteSmallFont};

const TextureSlot& FontSheet(const Renderer& renderer, const FontMetrics& font) {
  return renderer.named[font.sprite == kSpriteLargeFont ? kTextureLargeFont : kTextureSmallFont];
}

template <typename GlyphOf>
void DrawText(Renderer& renderer, const FontMetrics& font, std::string_view text, int digitSet,
              bool digitToggle, float x, float y, int shadowPasses, int alpha, float flipAngle,
              GlyphOf glyphOf) {
  const int passes = shadowPasses + 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool shadow = shadowPasses != 0 && pass == 0;
    const float offset = shadow ? font.shadowOffset : 0.0f;
    const int passAlpha = shadow ? alpha / 3 : alpha;
    float penX = x, penY = y;
    int digits = digitSet;
    for (char c : text) {
      if (c == '\n') {
        penX = x;
        penY += font.glyph;
        continue;
      }
      if (digitToggle && c == 'A') {
        digits = digits ? 0 : 1;
        continue;
      }
      const GlyphCell cell = glyphOf(c, digits);
      // A glyph cell without a single visible texel (the space) changes no pixel in any blend
      // mode; leaving it out saves much filling where text is drawn many times over.
      if (cell.drawn && !IsEmptyCell(FontSheet(renderer, font), cell.gx, cell.gy)) {
        // "." uses only the lower half of its cell; it is drawn that much lower, except in
        // the shadow pass, which keeps the plain shadow offset.
        const float crop = c == '.' ? font.glyph / 2 : 0.0f;
        const float drop = shadow ? 0.0f : crop;
        const int rotate = flipAngle != kNoFlip ? 1 : 0;
        if (rotate) renderer.flipAxis = 1;
        DrawSprite(renderer, penX + offset, penY + drop + offset, cell.gx, cell.gy, font.glyph,
                   font.glyph - crop, font.sprite, passAlpha, rotate ? flipAngle : 0.0f, rotate,
                   0.0f, crop);
      }
      penX += font.glyph;
    }
  }
}

}  // namespace

GlyphCell LargeGlyph(char c, int digitSet) {
  if (c >= 'a' && c <= 'z') {
    int n = c - 'a' + 1;
    return {(n % 8) * 32, (n / 8) * 32, true};
  }
  if (c >= '0' && c <= '9') {
    int n = c - '0';
    return {(n % 8) * 32, (n / 8 + (digitSet ? 6 : 4)) * 32, true};
  }
  if (c == ' ') return digitSet ? GlyphCell{64, 224, true} : GlyphCell{0, 0, true};
  if (int i = IndexIn("[]:.!?", c); i >= 0) {
    static constexpr int kX[] = {96, 128, 160, 160, 192, 224};
    return {kX[i], 96, true};
  }
  if (int i = IndexIn("/*+-=%", c); i >= 0) return {64 + 32 * i, 160, true};
  if (int i = IndexIn("_ELIX", c); i >= 0) return {96 + 32 * i, 224, true};
  return {};
}

GlyphCell SmallGlyph(char c) {
  if (c >= 'a' && c <= 'z') {
    int n = c - 'a' + 1;
    return {(n % 16) * 16, (n / 16) * 16, true};
  }
  if (c >= '0' && c <= '9') return {(c - '0') * 16, 32, true};
  if (c == ' ') return {0, 0, true};
  if (int i = IndexIn("[]:.!?", c); i >= 0) {
    static constexpr int kX[] = {176, 192, 208, 208, 224, 240};
    return {kX[i], 16, true};
  }
  if (int i = IndexIn("/*+-=%", c); i >= 0) return {160 + 16 * i, 32, true};
  return {};
}

void DrawTextLarge(Renderer& renderer, std::string_view text, int digitSet, float x, float y,
                   int shadowPasses, int alpha, float flipAngle) {
  DrawText(renderer, kLarge, text, digitSet, true, x, y, shadowPasses, alpha, flipAngle,
           [](char c, int digits) { return LargeGlyph(c, digits); });
}

void DrawTextSmall(Renderer& renderer, std::string_view text, int /*unused*/, float x, float y,
                   int shadowPasses, int alpha) {
  DrawText(renderer, kSmall, text, 0, false, x, y, shadowPasses, alpha, kNoFlip,
           [](char c, int) { return SmallGlyph(c); });
}

}  // namespace dusk
