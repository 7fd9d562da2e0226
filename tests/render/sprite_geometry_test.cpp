// DrawSprite's quads, text and fade through the recording device.

#include <gtest/gtest.h>

#include "game/render/sprite.h"
#include "game/render/text.h"
#include "platform/headless/recording_render_device.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

// Draws through the real sprite and text code into a recording device, so that tests can check the
// quads' corners, colours and texture coordinates. Each test calls Open itself, because the back
// buffer size differs between tests and one test has to draw before the device exists.
class SpriteGeometry : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    renderer.device = &device;
    renderer.backBufferWidth = width;
    renderer.backBufferHeight = height;
    ASSERT_TRUE(CreateDevice(renderer, DefaultRecords()));
    device.recordQuads = true;
    // A 256 x 256 sheet makes every expected texture coordinate a texel position divided by 256.
    Image sheet{256, 256, std::vector<std::uint32_t>(256 * 256, 0xFFFFFFFF)};
    renderer.named[kTexturePlayerShip].handle = device.CreateTexture(sheet);
    renderer.named[kTextureLargeFont].handle = device.CreateTexture(sheet);
    renderer.named[kTextureSmallFont].handle = device.CreateTexture(sheet);
  }
  // Needs at least one recorded quad, since back() on an empty list is undefined.
  const RecordedQuad& Last() { return device.quads.back(); }

  RecordingRenderDevice device;
  Renderer renderer;
};

// One ship sprite drawn at (100, 100) with half size 16; sx and sy pick the cell's top left texel
// on the sheet.
struct CornerCase {
  int width, height;
  int sx, sy;
  float left, top, right, bottom;  // expected pixels
  float u1;                        // right texture coordinate
};

// SpriteGeometry is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ShipSpriteCorners : public SpriteGeometry, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(ShipSpriteCorners, LandWhereTheScaleSays) {
  const CornerCase& c = GetParam();
  Open(c.width, c.height);
  DrawShipSprite(renderer, 100, 100, c.sx, c.sy, 0, 0, 255, 16);
  const RecordedQuad& q = Last();
  // Corner 0 is the top left and corner 2 the bottom right, so these two fix the whole unrotated
  // quad.
  EXPECT_NEAR(q.corners[0].x, c.left, 0.01);
  EXPECT_NEAR(q.corners[0].y, c.top, 0.01);
  EXPECT_NEAR(q.corners[2].x, c.right, 0.01);
  EXPECT_NEAR(q.corners[2].y, c.bottom, 0.01);
  EXPECT_FLOAT_EQ(q.corners[2].u, c.u1);
  EXPECT_EQ(q.texture, renderer.named[kTexturePlayerShip].handle);
}

// At 1024 x 768 the quad is 100 ± 16 and the cell a full 32 texels. At 800 x 600 the first cell
// runs from 65.625 to 91.406, while the pointer cell at sx 128 keeps its centre at 100 and runs
// from 87.109 to 112.891. Scaled cells end 31 texels after their start, as in 128 + 31 = 159.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ShipSpriteCorners,
    ::testing::Values(
        CornerCase{1024, 768, 0, 32, 84, 84, 116, 116, 32.0f / 256},
        // Position and half size scaled by 800/1024; 31 texels per cell.
        CornerCase{800, 600, 0, 32, 100.5f * 0.78125f - 16.5f * 0.78125f,
                   100.5f * 0.78125f - 16.5f * 0.78125f, 100.5f * 0.78125f + 16.5f * 0.78125f,
                   100.5f * 0.78125f + 16.5f * 0.78125f, 31.0f / 256},
        // The pointer shapes stay at their pixel position at every size.
        CornerCase{800, 600, 128, 0, 100 - 16.5f * 0.78125f, 100 - 16.5f * 0.78125f,
                   100 + 16.5f * 0.78125f, 100 + 16.5f * 0.78125f, 159.0f / 256},
        CornerCase{640, 480, 160, 0, 100 - 16.5f * 0.625f, 100 - 16.5f * 0.625f,
                   100 + 16.5f * 0.625f, 100 + 16.5f * 0.625f, 191.0f / 256}));

TEST_F(SpriteGeometry, AlphaIsClampedIntoTheVertexColour) {
  Open(1024, 768);
  // Alpha 300 must become 255 and -5 become 0; unclamped, the extra bits would not fit the top
  // byte of the colour.
  DrawShipSprite(renderer, 10, 10, 0, 0, 0, 0, 300, 8);
  EXPECT_EQ(Last().corners[0].argb, 0xFFFFFFFFu);
  DrawShipSprite(renderer, 10, 10, 0, 0, 0, 0, -5, 8);
  EXPECT_EQ(Last().corners[0].argb, 0x00FFFFFFu);
}

TEST_F(SpriteGeometry, NinetyDegreesPutsTopLeftWhereTopRightWas) {
  Open(1024, 768);
  // Corner 0 starts at (-16, -16) from the centre (200, 200) and a quarter turn takes it to (+16,
  // -16), clockwise on a screen whose y grows downwards.
  DrawShipSprite(renderer, 200, 200, 0, 0, 90.0f, 1, 255, 16);
  EXPECT_NEAR(Last().corners[0].x, 216, 0.01);  // top-right of the unrotated quad
  EXPECT_NEAR(Last().corners[0].y, 184, 0.01);
}

TEST_F(SpriteGeometry, FlipAxisSqueezesVerticallyOnceOnly) {
  Open(1024, 768);
  // With the flag set, the angle narrows the height instead of turning the quad: x stays at 200 -
  // 16 = 184. The draw clears the flag, so the next sprite needs it set again.
  renderer.flipAxis = 1;
  DrawShipSprite(renderer, 200, 200, 0, 0, 60.0f, 1, 255, 16);
  EXPECT_NEAR(Last().corners[0].x, 184, 0.01);
  EXPECT_NEAR(Last().corners[0].y, 192, 0.01);  // half height 16 x cos 60
  EXPECT_EQ(renderer.flipAxis, 0);
}

TEST_F(SpriteGeometry, DrawColourIsOneShotAndBlackIgnoresIt) {
  Open(1024, 768);
  renderer.drawColor = 0x102030;
  DrawSprite(renderer, 0, 0, 0, 0, 4, 4, kSpriteWhite, 128, 0, 0, 0, 0);
  EXPECT_EQ(Last().corners[0].argb, 0x80102030u);
  EXPECT_EQ(Last().texture, kNoTexture);
  // The first draw used up the colour, so the same call now gives plain white at alpha 128 (0x80).
  DrawSprite(renderer, 0, 0, 0, 0, 4, 4, kSpriteWhite, 128, 0, 0, 0, 0);
  EXPECT_EQ(Last().corners[0].argb, 0x80FFFFFFu);
  DrawSprite(renderer, 10, 10, 0, 0, 4, 4, kSpriteBlack, 255, 0, 0, 0, 0);
  EXPECT_EQ(Last().corners[0].argb, 0xFF000000u);
  // For plain quads the size is doubled from the given corner: 10 + 2 x 4 = 18.
  EXPECT_FLOAT_EQ(Last().corners[2].x, 18.0f);  // corner, doubled
}

TEST_F(SpriteGeometry, LargeTextDrawsShadowThenGlyphsWithDigitSets) {
  Open(1024, 768);
  // Each "A" switches the digit set and draws nothing, so five characters give three glyphs. Quads
  // 0 to 2 are the shadow pass and 3 to 5 the text over it.
  DrawTextLarge(renderer, "A12A3", 0, 100, 200, 1, 255, -1.0f);
  ASSERT_EQ(device.quads.size(), 6u);  // three glyphs, shadow pass and own pass
  EXPECT_FLOAT_EQ(device.quads[0].corners[0].x, 108);  // shadow: +8, +8 at a third alpha
  EXPECT_FLOAT_EQ(device.quads[0].corners[0].y, 208);
  // 255 / 3 = 85.
  EXPECT_EQ(device.quads[0].corners[0].argb >> 24, 85u);
  // "1" and "2" from row 6 (digit set 1), "3" from row 4.
  EXPECT_FLOAT_EQ(device.quads[3].corners[0].v, 192.0f / 256);
  EXPECT_FLOAT_EQ(device.quads[4].corners[0].v, 192.0f / 256);
  EXPECT_FLOAT_EQ(device.quads[5].corners[0].v, 128.0f / 256);
  // The "A" marks take no width either: "3" is the third glyph, at 100 + 2 x 32 = 164.
  EXPECT_FLOAT_EQ(device.quads[5].corners[0].x, 164);  // pen advanced 32 per glyph
  EXPECT_EQ(device.quads[5].corners[0].argb >> 24, 255u);
}

TEST_F(SpriteGeometry, LargeTextDotUsesTheLowerHalfAndNewlineReturns) {
  Open(1024, 768);
  // With 0 in place of the 1 used above there is no shadow pass, so the three quads are "a", the
  // dot and "b" in order.
  DrawTextLarge(renderer, "a.\nb", 0, 0, 0, 0, 255, -1.0f);
  ASSERT_EQ(device.quads.size(), 3u);
  const RecordedQuad& dot = device.quads[1];
  EXPECT_FLOAT_EQ(dot.corners[0].y, 16);
  EXPECT_FLOAT_EQ(dot.corners[2].y, 32);
  // The dot's cell starts at texel row 96; skipping its upper 16 texels matches the quad's start
  // at y = 16, so the dot keeps its place in the line.
  EXPECT_FLOAT_EQ(dot.corners[0].v, (96.0f + 16) / 256);
  EXPECT_FLOAT_EQ(device.quads[2].corners[0].x, 0);
  EXPECT_FLOAT_EQ(device.quads[2].corners[0].y, 32);
}

// The digit set goes to the large font's lookup only; the small font has one set of digits.
struct GlyphCase {
  char c;
  int digitSet;
  GlyphCell large;
  GlyphCell small;
};

class Glyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(Glyphs, CellsFollowTheFontTables) {
  const GlyphCase& g = GetParam();
  const GlyphCell large = LargeGlyph(g.c, g.digitSet);
  const GlyphCell small = SmallGlyph(g.c);
  EXPECT_EQ(large.drawn, g.large.drawn);
  EXPECT_EQ(small.drawn, g.small.drawn);
  // A cell's position counts only when the glyph is drawn; the zeros in undrawn entries are
  // fillers.
  if (large.drawn) {
    EXPECT_EQ(large.gx, g.large.gx);
    EXPECT_EQ(large.gy, g.large.gy);
  }
  if (small.drawn) {
    EXPECT_EQ(small.gx, g.small.gx);
    EXPECT_EQ(small.gy, g.small.gy);
  }
}

// Large cells are 32 texels, eight to a row, and small ones 16 texels, sixteen to a row. So "z",
// the 26th cell after the first, is at (2 x 32, 3 x 32) = (64, 96) in the large font and (160, 16)
// in the small one. "X" exists in the large font alone, "Q" in neither.
INSTANTIATE_TEST_SUITE_P(
    Table, Glyphs,
    ::testing::Values(GlyphCase{'a', 0, {32, 0, true}, {16, 0, true}},
                      GlyphCase{'h', 0, {0, 32, true}, {128, 0, true}},
                      GlyphCase{'z', 0, {64, 96, true}, {160, 16, true}},
                      GlyphCase{'0', 0, {0, 128, true}, {0, 32, true}},
                      GlyphCase{'9', 1, {32, 224, true}, {144, 32, true}},
                      GlyphCase{' ', 1, {64, 224, true}, {0, 0, true}},
                      GlyphCase{'?', 0, {224, 96, true}, {240, 16, true}},
                      GlyphCase{'%', 0, {224, 160, true}, {240, 32, true}},
                      GlyphCase{'X', 0, {224, 224, true}, {0, 0, false}},
                      GlyphCase{'Q', 0, {0, 0, false}, {0, 0, false}}));

TEST_F(SpriteGeometry, FadeCoversTheBackBufferAndIgnoresNegativeAlpha) {
  Open(800, 600);
  // A negative alpha must add no quad at all, not a fully transparent one; 999 is clamped to 255.
  DrawFade(renderer, -1);
  EXPECT_TRUE(device.quads.empty());
  DrawFade(renderer, 999);
  ASSERT_EQ(device.quads.size(), 1u);
  EXPECT_EQ(Last().corners[0].argb, 0xFF000000u);
  EXPECT_FLOAT_EQ(Last().corners[2].x, 800);
  EXPECT_FLOAT_EQ(Last().corners[2].y, 600);
}

// Before the device is made and after it is released nothing reaches it; a renderer with no
// device at all is left alone.
TEST_F(SpriteGeometry, NothingIsDrawnWithoutAReadyDevice) {
  // The pointer is set by hand without CreateDevice, so the renderer has a device that is not
  // ready yet. Recording is switched on first so that a stray quad would show up.
  renderer.device = &device;
  device.recordQuads = true;
  DrawShipSprite(renderer, 1, 1, 0, 0, 0, 0, 255, 16);
  DrawFade(renderer, 255);
  EXPECT_TRUE(device.quads.empty());
  Open(1024, 768);
  DrawShipSprite(renderer, 1, 1, 0, 0, 0, 0, 255, 16);
  DrawFade(renderer, 255);
  EXPECT_EQ(device.quads.size(), 2u);
  ReleaseAll(renderer);
  DrawShipSprite(renderer, 1, 1, 0, 0, 0, 0, 255, 16);
  DrawFade(renderer, 255);
  // Still the two quads from before the release.
  EXPECT_EQ(device.quads.size(), 2u);

  // A null device must be checked before use: getting past these two draws is the real test.
  Renderer none;
  DrawShipSprite(none, 1, 1, 0, 0, 0, 0, 255, 16);
  DrawFade(none, 255);
  EXPECT_EQ(none.device, nullptr);
}

}  // namespace
}  // namespace dusk
