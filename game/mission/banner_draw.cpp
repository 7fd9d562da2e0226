// The start and completion banners, phase by phase: the letters fly in over a darkened
// screen, the text glows, then splits apart and fades (start) or fades with the screen
// (completion).

#include "game/mission/flying_text_draw.h"
#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

// The fade at alpha 255 leaves opaque black; clearing gives the same pixels without blending a
// whole screen.
void ClearToBlack(Renderer& renderer) {
  if (renderer.device && renderer.device->IsReady()) renderer.device->Clear(0xFF000000u);
}

}  // namespace

bool CompletionDarkeningIsOpaque(const Banner& banner) {
  return banner.active != 0 && banner.kind == kBannerCompletion && banner.phase == 6 &&
         banner.frameCount >= 255;
}

void DrawBanner(Renderer& renderer, const Banner& banner) {
  if (banner.active == 0) return;
  const bool start = banner.kind == kBannerStart;
  const FlyingText& text = banner.text;
  switch (banner.phase) {
    case 0:
      if (start) DrawFade(renderer, 255 - 2 * banner.frameCount);
      DrawFlyingLetters(renderer, text, LetterOut::kDelayDone, 255);
      break;
    case 1:
    case 4:
      if (start) DrawFade(renderer, 255 - 2 * banner.frameCount);
      DrawLaidOutText(renderer, text, 0.0f, 255);
      break;
    case 2:
    case 3:
      if (start) DrawFade(renderer, 255 - 2 * banner.frameCount);
      DrawGlowingText(renderer, text, banner.timer);
      break;
    case 5: {
      const float split = 10.0f * static_cast<float>(banner.timer);
      const int alpha = 255 - 7 * banner.timer;
      DrawLaidOutText(renderer, text, -split, alpha);
      DrawLaidOutText(renderer, text, split, alpha);
      break;
    }
    case 6: {
      if (CompletionDarkeningIsOpaque(banner))
        ClearToBlack(renderer);
      else
        DrawFade(renderer, banner.frameCount);
      const int alpha = banner.timer <= 100 ? 255 : 255 - (2 * banner.timer - 200);
      DrawLaidOutText(renderer, text, 0.0f, alpha);
      break;
    }
    default:
      break;
  }
}

}  // namespace dusk
