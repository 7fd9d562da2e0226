#pragma once
// Glowing large text: the text at full alpha, then drawn again `passes` times with additive
// blending (source factor one) at alpha 1, so every lit texel brightens with each pass.
//
// Drawn pass by pass that fills every glyph passes + 1 times. But the glyphs of a text never
// overlap and their texels are either opaque or clear, so after the first, opaque draw a lit
// pixel holds its texel's colour whatever lay below, and each pass changes it by the same rule:
// the pixel ends as a function of its texel and the pass count alone. The font's sheet, put
// through the same draws inside a render target, therefore holds the finished glyphs; the text
// drawn once from it at full alpha gives the same pixels. The sheets are drawn once per pass
// count and kept.

#include <string_view>

#include "game/render/renderer.h"

namespace dusk {

// Draws `text` with the large font at (x, y) at full alpha, glowing with `passes` passes.
void DrawGlowingTextLarge(Renderer& renderer, std::string_view text, int digitSet, float x,
                          float y, int passes);

// The kept glow sheets, or kNoTexture where they cannot stand in for the passes: a device
// without render targets, scaled drawing (smooth sampling mixes edge texels with what lies
// below, so the glow of those pixels depends on it), more passes than are kept.
TextureHandle GlowSheet(Renderer& renderer, int passes);

// Frees the kept sheets (before the device goes or is made again).
void ReleaseGlowSheets(Renderer& renderer);

}  // namespace dusk
