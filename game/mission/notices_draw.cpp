// The frame-rate overlay and the notices of the cheats that are on.

#include <cstdio>

#include "game/mission/mission_draw_steps.h"
#include "game/play/fast_math.h"
#include "game/render/text.h"

namespace dusk {
namespace {

constexpr int kNoticeAlpha = 200;
constexpr float kNoticeX = 20.0f;

}  // namespace

void DrawDebugOverlay(Renderer& renderer, const GameState& game, const FrameTiming& timing) {
  if (!game.play.cheats.frameRateOverlay) return;
  // The frames per second the pacer's choice allows: 60 when every frame is drawn.
  const unsigned frames = timing.frameCount > 0 ? static_cast<unsigned>(timing.frameCount) : 1u;
  char text[96];
  std::snprintf(text, sizeof text, "sqrt/int:%s\n%3d[%3d]ms %2ufps", FastMathModeName(),
                timing.elapsedMs, timing.restampMs, 60u / frames);
  DrawTextSmall(renderer, text, 0, kNoticeX, 80, 1, kNoticeAlpha);
}

void DrawCheatNotices(Renderer& renderer, const CheatState& cheats) {
  const struct {
    int32_t on;
    const char* text;
    float y;
  } notices[] = {
      {cheats.invincible, "bravox on", 120},
      {cheats.unlimited, "klotz on", 140},
      {cheats.rapidFire, "renup on", 160},
      {cheats.debugMode, "dusk debug mode", 180},
  };
  for (const auto& notice : notices)
    if (notice.on) DrawTextSmall(renderer, notice.text, 0, kNoticeX, notice.y, 1, kNoticeAlpha);
}

}  // namespace dusk
