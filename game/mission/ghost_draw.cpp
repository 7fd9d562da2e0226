// The ghost of the best run: a translucent, tinted ship where the best replay's ship was at
// this clock, facing where its pointer was; and at the top the clock difference at the last
// clear target both runs destroyed, green when ahead and red when behind.

#include <string>

#include "game/mission/mission_draw_steps.h"
#include "game/play/fast_math.h"
#include "game/render/sprite.h"
#include "game/render/text.h"

namespace dusk {
namespace {

constexpr int kGhostAlpha = 110;
constexpr int kGhostTint = 0x90D0FF;  // pale blue: never mistaken for the ship itself
constexpr float kShipReach = 16.0f;
constexpr int kAheadColour = 0x50FF70;
constexpr int kBehindColour = 0xFF5050;
constexpr float kDifferenceY = 48.0f;
constexpr float kSmallGlyph = 16.0f;

}  // namespace

void DrawGhost(Renderer& renderer, const PlayState& play, const GhostRun& ghost,
               const WorldView& view) {
  const ReplayFrame* frame = GhostFrameAt(ghost, play.missionClock);
  if (frame == nullptr) return;
  float x = 0, y = 0;
  WorldToScreen(view, frame->shipX, frame->shipY, kShipReach, WrapEdge::kExclusive, x, y);
  if (!Visible(x, y, kShipReach)) return;
  // The recorded pointer is in design units, seen from the ship at the design centre.
  const float heading = HeadingDegrees(frame->cursorX, kViewCentreX, frame->cursorY, kViewCentreY);
  renderer.drawColor = kGhostTint;
  DrawShipSprite(renderer, x, y, 0, 0, FacingAngle(heading), 1, kGhostAlpha, 16);
}

void DrawGhostDifference(Renderer& renderer, const GhostSplit& split) {
  if (!split.shown) return;
  const std::string text = GhostDifferenceText(split.difference);
  const int colour = split.difference <= 0 ? kAheadColour : kBehindColour;
  float x = (kViewWidth - static_cast<float>(text.size()) * kSmallGlyph) / 2;
  // The tint holds for one sprite only: each glyph is drawn on its own.
  for (char c : text) {
    renderer.drawColor = colour;
    DrawTextSmall(renderer, std::string_view(&c, 1), 0, x, kDifferenceY, 0, 230);
    x += kSmallGlyph;
  }
  renderer.drawColor = 0xFFFFFF;  // in case the last glyph drew nothing
}

}  // namespace dusk
