#pragma once
// Drawing of the banners' and the result table's flying text.

#include "game/play/flying_text.h"
#include "game/render/renderer.h"

namespace dusk {

// Which letters of the fly-in are out: the banners show a letter once its delay is used up
// (0 or less), the result table once it has fallen below 0.
enum class LetterOut { kDelayDone, kDelayPassed };

// Every letter that is out at its flying position, in its highlight's digit set.
void DrawFlyingLetters(Renderer& renderer, const FlyingText& text, LetterOut out, int alpha);

// The whole text at its layout position; `highlight` false draws every digit in the plain set.
void DrawLaidOutText(Renderer& renderer, const FlyingText& text, float dy, int alpha,
                     bool highlight = true);

// The whole text at its layout position at full alpha, then drawn `times` more times with
// additive blending at alpha 1: a glow that grows with `times`.
void DrawGlowingText(Renderer& renderer, const FlyingText& text, int times);

}  // namespace dusk
