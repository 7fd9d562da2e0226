#include "game/render/text_glow.h"

#include "game/render/text.h"

namespace dusk {
namespace {

constexpr float kNoFlip = -1.0f;

void DrawWholeSheet(RenderDevice& device, TextureHandle sheet, const Image& size, int alpha) {
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const std::uint32_t argb = (static_cast<std::uint32_t>(alpha) << 24) | 0xFFFFFFu;
  const Vertex corners[4] = {
      {0, 0, argb, 0, 0}, {w, 0, argb, 1, 0}, {w, h, argb, 1, 1}, {0, h, argb, 0, 1}};
  device.DrawQuad(sheet, corners);
}

// Draws the sheet after one pass more than the last kept one: the font drawn at full alpha
// onto clear black (as the text is drawn before it glows), or a copy of the last sheet, then
// one pass of the font. False when the device cannot draw into a texture.
bool DrawNextSheet(Renderer& renderer) {
  RenderDevice& device = *renderer.device;
  GlowSheets& sheets = renderer.glowSheets;
  const TextureSlot& font = renderer.named[kTextureLargeFont];
  const TextureHandle sheet =
      BeginDrawingIntoNewTarget(renderer, font.image.width, font.image.height);
  if (sheet == kNoTexture) return false;
  if (sheets.built == 0) {
    device.SetBlendMode(BlendMode::kAlpha);
    DrawWholeSheet(device, font.handle, font.image, 255);
  } else {
    device.SetBlendMode(BlendMode::kOpaque);
    DrawWholeSheet(device, sheets.levels[sheets.built - 1], font.image, 255);
  }
  device.SetBlendMode(BlendMode::kSourceOne);
  DrawWholeSheet(device, font.handle, font.image, 1);
  device.SetBlendMode(BlendMode::kAlpha);
  device.SetRenderTarget(kNoTexture);
  sheets.levels[sheets.built++] = sheet;
  return true;
}

}  // namespace

TextureHandle GlowSheet(Renderer& renderer, int passes) {
  if (passes <= 0 || passes > kGlowSheetLevels || !renderer.device ||
      !renderer.device->IsReady())
    return kNoTexture;
  GlowSheets& sheets = renderer.glowSheets;
  const unsigned losses = renderer.device->RenderTargetLosses();
  if (sheets.losses != losses) {
    ReleaseGlowSheets(renderer);
    sheets.losses = losses;
  }
  const TextureSlot& font = renderer.named[kTextureLargeFont];
  if (sheets.unavailable || DrawsScaled(renderer) || font.handle == kNoTexture)
    return kNoTexture;
  while (sheets.built < passes) {
    if (!DrawNextSheet(renderer)) {
      sheets.unavailable = true;
      return kNoTexture;
    }
  }
  return sheets.levels[passes - 1];
}

void DrawGlowingTextLarge(Renderer& renderer, std::string_view text, int digitSet, float x,
                          float y, int passes) {
  if (!renderer.device || !renderer.device->IsReady()) return;
  TextureSlot& font = renderer.named[kTextureLargeFont];
  const TextureHandle sheet = GlowSheet(renderer, passes);
  if (sheet != kNoTexture) {
    // The glow sheet has the font's layout cell for cell; the text is drawn from it instead.
    const TextureHandle plain = font.handle;
    font.handle = sheet;
    DrawTextLarge(renderer, text, digitSet, x, y, 0, 255, kNoFlip);
    font.handle = plain;
    return;
  }
  DrawTextLarge(renderer, text, digitSet, x, y, 0, 255, kNoFlip);
  if (passes <= 0) return;
  renderer.device->SetBlendMode(BlendMode::kSourceOne);
  for (int i = 0; i < passes; ++i) DrawTextLarge(renderer, text, digitSet, x, y, 0, 1, kNoFlip);
  renderer.device->SetBlendMode(BlendMode::kAlpha);
}

void ReleaseGlowSheets(Renderer& renderer) {
  GlowSheets& sheets = renderer.glowSheets;
  if (renderer.device)
    for (int i = 0; i < sheets.built; ++i) renderer.device->DestroyTexture(sheets.levels[i]);
  sheets = GlowSheets{};
}

}  // namespace dusk
