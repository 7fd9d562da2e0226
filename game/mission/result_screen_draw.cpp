// The result screen: the table's letters fly in, the table glows, a new best time is
// announced, and the screen fades out; a failed mission's text darkens the last picture.

#include "game/mission/flying_text_draw.h"
#include "game/mission/mission_draw_steps.h"
#include "game/play/results.h"
#include "game/render/sprite.h"
#include "game/render/text.h"

namespace dusk {
namespace {

void DrawNewBestTime(Renderer& renderer, const PlayState& play) {
  if (!IsNewBestTime(play)) return;
  const int blink = play.result.blink;
  const int alpha = 2 * (blink <= 127 ? blink : 255 - blink);
  DrawTextSmall(renderer, "misson time\nnew record !!", 0, 536, play.result.text.startY + 515, 1,
                alpha);
}

}  // namespace

void DrawResultScreen(Renderer& renderer, const PlayState& play) {
  const ResultSequence& result = play.result;
  if (result.active == kResultInactive) return;
  const FlyingText& text = result.text;
  const bool gameOver = result.gameOver != 0;
  switch (result.state) {
    case 0:
      // The failed mission's last picture is not cleared: it deepens every frame.
      if (gameOver) DrawFade(renderer, 5);
      DrawFlyingLetters(renderer, text, LetterOut::kDelayPassed, 255);
      break;
    case 1:
    case 4:
      if (gameOver) DrawFade(renderer, 5);
      DrawLaidOutText(renderer, text, 0.0f, 255);
      DrawNewBestTime(renderer, play);
      break;
    case 2:
    case 3:
      DrawGlowingText(renderer, text, result.timer);
      DrawNewBestTime(renderer, play);
      break;
    case 5:
      DrawLaidOutText(renderer, text, 0.0f, 255);
      DrawNewBestTime(renderer, play);
      if (!gameOver) DrawFade(renderer, 2 * result.timer);
      break;
    case 6:
    case 7: {
      DrawFade(renderer, 3 * result.frameCount);
      const int fade = result.timer <= 80 ? 0 : 3 * result.timer - 240;
      DrawLaidOutText(renderer, text, 0.0f, 255 - fade, result.state == 7);
      break;
    }
    default:
      break;
  }
}

}  // namespace dusk
