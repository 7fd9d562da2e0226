// Glowing large text through the recording device: the font's glow sheets are drawn into
// render targets once per pass count and the text is drawn once from them; where they cannot
// stand in, every pass is drawn.

#include <gtest/gtest.h>

#include "game/render/text_glow.h"
#include "game/render/textures.h"
#include "platform/headless/recording_render_device.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

class TextGlow : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    renderer.device = &device;
    renderer.backBufferWidth = width;
    renderer.backBufferHeight = height;
    ASSERT_TRUE(CreateDevice(renderer, DefaultRecords()));
    device.recordQuads = true;
    InstallTexture(renderer, renderer.named[kTextureLargeFont],
                   Image{256, 256, std::vector<std::uint32_t>(256 * 256, 0xFF0A80F0u)});
    fontSheet = renderer.named[kTextureLargeFont].handle;
  }
  TextureHandle Level(int passes) const { return renderer.glowSheets.levels[passes - 1]; }
  // Quads drawn into render targets, and those drawn on the back buffer.
  std::vector<RecordedQuad> Into(bool targets) const {
    std::vector<RecordedQuad> found;
    for (const RecordedQuad& q : device.quads)
      if ((q.target != kNoTexture) == targets) found.push_back(q);
    return found;
  }

  RecordingRenderDevice device;
  Renderer renderer;
  TextureHandle fontSheet = kNoTexture;
};

TEST_F(TextGlow, SheetsAreDrawnOncePerPassCountEachFromTheOneBefore) {
  Open(1024, 768);
  DrawGlowingTextLarge(renderer, "ab", 0, 100, 200, 3);
  // Sheet 1: the font at full alpha, then one pass; sheet n: sheet n - 1 copied, one pass.
  const auto drawing = Into(true);
  ASSERT_EQ(drawing.size(), 6u);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(device.TextureSize(Level(n)).width, 256);
    EXPECT_EQ(device.TextureSize(Level(n)).height, 256);
    const RecordedQuad& base = drawing[2 * (n - 1)];
    const RecordedQuad& pass = drawing[2 * (n - 1) + 1];
    EXPECT_EQ(base.target, Level(n));
    EXPECT_EQ(pass.target, Level(n));
    EXPECT_EQ(base.texture, n == 1 ? fontSheet : Level(n - 1));
    EXPECT_EQ(base.blend, n == 1 ? BlendMode::kAlpha : BlendMode::kOpaque);
    EXPECT_EQ(base.corners[0].argb, 0xFFFFFFFFu);
    EXPECT_EQ(pass.texture, fontSheet);
    EXPECT_EQ(pass.blend, BlendMode::kSourceOne);
    EXPECT_EQ(pass.corners[0].argb, 0x01FFFFFFu);
    for (const RecordedQuad* q : {&base, &pass}) {
      EXPECT_EQ(q->corners[0].x, 0.0f);
      EXPECT_EQ(q->corners[2].x, 256.0f);
      EXPECT_EQ(q->corners[2].y, 256.0f);
      EXPECT_EQ(q->corners[2].u, 1.0f);
    }
  }
  // The text itself: once, from sheet 3, at full alpha, where the font would put it.
  const auto text = Into(false);
  ASSERT_EQ(text.size(), 2u);
  for (const RecordedQuad& q : text) {
    EXPECT_EQ(q.texture, Level(3));
    EXPECT_EQ(q.blend, BlendMode::kAlpha);
    EXPECT_EQ(q.corners[0].argb >> 24, 255u);
  }
  EXPECT_EQ(text[0].corners[0].x, 100.0f);
  EXPECT_EQ(text[1].corners[0].x, 132.0f);
  EXPECT_EQ(text[0].corners[0].y, 200.0f);
  EXPECT_EQ(device.currentTarget, kNoTexture);

  // Fewer passes use a kept sheet; more draw only the missing ones.
  device.quads.clear();
  DrawGlowingTextLarge(renderer, "ab", 0, 100, 200, 2);
  EXPECT_TRUE(Into(true).empty());
  EXPECT_EQ(Into(false).front().texture, Level(2));
  device.quads.clear();
  DrawGlowingTextLarge(renderer, "ab", 0, 100, 200, 5);
  ASSERT_EQ(Into(true).size(), 4u);
  EXPECT_EQ(Into(true).front().texture, Level(3));
  EXPECT_EQ(renderer.glowSheets.built, 5);
}

TEST_F(TextGlow, LostTargetsAreDrawnAgainAndReleasedWithTheDevice) {
  Open(1024, 768);
  const int fontOnly = device.liveTextures();
  DrawGlowingTextLarge(renderer, "a", 0, 0, 0, 4);
  EXPECT_EQ(device.liveTextures(), fontOnly + 4);

  // The driver reset its targets: the kept sheets are freed and drawn again when next needed.
  ++device.targetLosses;
  device.quads.clear();
  DrawGlowingTextLarge(renderer, "a", 0, 0, 0, 2);
  EXPECT_EQ(Into(true).size(), 4u);
  EXPECT_EQ(device.liveTextures(), fontOnly + 2);

  ReleaseAll(renderer);
  EXPECT_EQ(renderer.glowSheets.built, 0);
}

struct PassByPassCase {
  const char* why;
  int width, height;
  bool failTargets;
  int passes;
};

class TextGlowPassByPass : public TextGlow, public ::testing::WithParamInterface<PassByPassCase> {};

TEST_P(TextGlowPassByPass, DrawsTheTextThenEveryPass) {
  const PassByPassCase& c = GetParam();
  device.failRenderTargets = c.failTargets;
  Open(c.width, c.height);
  DrawGlowingTextLarge(renderer, "ab", 0, 100, 200, c.passes);
  EXPECT_TRUE(Into(true).empty());
  const auto text = Into(false);
  ASSERT_EQ(text.size(), 2u * (c.passes + 1));
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(text[i].texture, fontSheet);
    EXPECT_EQ(text[i].blend, i < 2 ? BlendMode::kAlpha : BlendMode::kSourceOne);
    EXPECT_EQ(text[i].corners[0].argb >> 24, i < 2 ? 255u : 1u);
    EXPECT_EQ(text[i].corners[0].x, text[i % 2].corners[0].x);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextGlowPassByPass,
    ::testing::Values(PassByPassCase{"no render targets", 1024, 768, true, 3},
                      PassByPassCase{"scaled drawing", 800, 600, false, 3},
                      PassByPassCase{"more passes than kept", 1024, 768, false,
                                     kGlowSheetLevels + 1}),
    [](const auto& info) {
      std::string name = info.param.why;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace dusk
