/*
 * Plays a list of text lines as a timed scene: the backdrop fades in, the text follows, and a
 * button starts the fade that ends the loop. The state lives in one Notice that Step advances and
 * Draw only reads, so the timing does not depend on which frames are drawn. The public functions
 * differ only in the lines they hand over.
 */
#include "game/frontend/notice_scenes.h"

#include <span>

#include "game/frontend/menu_drawing.h"
#include "game/render/sprite.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kTextDelay = 128;
constexpr int kAlphaStep = 2;
constexpr int kLeaveEnd = 256;

struct NoticeLine {
  const char* text;
  float x, y;
};

constexpr NoticeLine kNightmareLines[] = {
    {"new difficulty was added!!", 96, 318},
    {"nightmare mode", 288, 368},
    {"to the further challenge", 128, 418},
};
constexpr NoticeLine kInfernoLines[] = {
    {"new difficulty was added!!", 96, 318},
    {" inferno mode ", 288, 368},
    {"to the further challenge", 128, 418},
};
// The codes are written out in the font's lower case, one space between the letters.
constexpr NoticeLine kCheatLines[] = {
    {"esoterics summary [urawaza]", 80, 50},
    {"invincibility[bravox]", 176, 146},
    {"b r a v o x [f12]", 240, 178},
    {"shot infinity[klotz]", 192, 242},
    {"k l o t z [f12]", 304, 274},
    {"burst speed up[rensha up]", 128, 338},
    {"w i n d u p [f12]", 240, 370},
    {"all power up[bravox+klotz+renup]", 0, 434},
    {"f u l l b o l t [f12]", 176, 466},
    {"all power off", 304, 530},
    {"n u l l i t [f12]", 240, 562},
};

struct Notice {
  int f = 0;          // frames since the start
  int textAlpha = 0;  // rises once the text shows
  int fade = 0;       // rises while leaving
  bool showing = false;
  bool leaving = false;
};

bool WantsToLeave(const GameState& game) {
  return game.snapshot.fireButton1 || game.snapshot.fireButton2 || game.snapshot.pauseRequest;
}

// Frame 128 is the first with text, at alpha 2. A press on the very first frame brings fade to 254
// by frame 127, and leaving is then cleared, so the loop's limit of 256 is not passed before the
// text starts.
void Step(Notice& n, bool leaveInput) {
  if (leaveInput) n.leaving = true;
  if (++n.f == kTextDelay) {
    n.showing = true;
    n.leaving = false;  // a press made before the text resumes leaving on its next frame
  }
  if (n.showing) n.textAlpha += kAlphaStep;
  if (n.leaving) n.fade += kAlphaStep;
}

void Draw(GameState& game, const Notice& n, std::span<const NoticeLine> lines) {
  BeginFrame(game.renderer, true);
  DrawRadialBackdrop(game);
  // Step runs before Draw, so f is at least 1 here and the cover falls from 253 to 1 at frame 127.
  if (n.f < kTextDelay) DrawFade(game.renderer, 255 - 2 * n.f);
  // textAlpha keeps growing while the scene stays open, so it is capped for drawing.
  const int alpha = n.textAlpha >= 256 ? 255 : n.textAlpha;
  if (n.showing)
    for (const NoticeLine& line : lines) DrawMenuText(game.renderer, line.text, line.x, line.y, alpha);
  DrawFade(game.renderer, n.fade);
  EndFrame(game.renderer);
}

void RunNotice(GameState& game, std::span<const NoticeLine> lines) {
  ResetRadialBackdrop(game);
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return;
  Notice n;
  // At 2 per frame from 0, fade passes 256 on the 129th leaving frame.
  while (n.fade <= kLeaveEnd) {
    ReadFrameInput(game);
    if (game.quitFlag) return;
    Step(n, WantsToLeave(game));
    StepRadialBackdrop(game);
    if (IsDrawnFrame(game)) Draw(game, n, lines);
    if (!PaceFrame(game, frames)) return;
  }
}

}  // namespace

void RunUnlockNotice(GameState& game, int notice) {
  if (notice == kNightmareNotice)
    RunNotice(game, kNightmareLines);
  else
    RunNotice(game, kInfernoLines);
}

void RunCheatList(GameState& game) { RunNotice(game, kCheatLines); }

}  // namespace dusk
