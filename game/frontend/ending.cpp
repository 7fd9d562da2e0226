/*
 * Plays the ending as a loop of fixed steps driven by one frame counter, which selects the phase:
 * a fade over the backdrop, a rise to white, the first page emerging from white, then the roll.
 * Step advances the counter, the roll position and the fade that leaves the scene, while Draw only
 * reads them. Both work on the same row table, whose marker row stops the roll and ends the
 * drawing.
 */
#include "game/frontend/ending.h"

#include <iterator>

#include "game/frontend/menu_drawing.h"
#include "game/render/sprite.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kFadeInEnd = 127;
constexpr int kMusicFrame = 128;
constexpr int kWhiteEnd = 255;
constexpr int kRollStart = 384;
constexpr int kRollMoves = 500;
constexpr int kLeaveEnd = 256;
constexpr float kRowSpacing = 60.0f;

struct Ending {
  // Frames since the ending began; it selects the phase in Draw and keeps counting while the scene
  // fades out.
  int e = 0;
  int c = 0;  // the roll's current row
  int s = 0;  // frames into that row, 0 .. 119
  bool leaving = false;
  int fade = 0;
};

// The marker has to close the table: Step relies on it to keep c inside the rows.
bool IsMarker(const EndingRow& row) { return row.w <= 0.0f; }
bool IsSpacer(const EndingRow& row) { return row.w == 1.0f && row.h == 1.0f; }

void Step(GameState& game, Ending& ending, std::span<const EndingRow> rows) {
  // A press in any phase starts the exit and cannot be undone. At 2 per frame, fade reaches
  // kLeaveEnd after 128 steps.
  if (game.snapshot.pauseRequest || game.snapshot.fireButton1 || game.snapshot.fireButton2)
    ending.leaving = true;
  if (ending.leaving) ending.fade += 2;
  ++ending.e;
  // The page stands still up to frame 500. After that each row takes 120 frames, until c rests on
  // the marker.
  if (ending.e > kRollMoves && !IsMarker(rows[ending.c])) {
    if (++ending.s == kEndingRowFrames) {
      ending.s = 0;
      ++ending.c;
    }
  }
  // The counter passes 128 once, so the track is requested a single time.
  if (ending.e == kMusicFrame) game.sound.Music().RequestMusic("bgm03.ogg");
}

void DrawRow(Renderer& renderer, const EndingRow& row, float x, float y) {
  DrawSprite(renderer, x, y, static_cast<int>(row.x), static_cast<int>(row.y), row.w, row.h,
             row.texture, 255, 0.0f, 0, row.w, row.h);
}

void DrawWhite(Renderer& renderer, int alpha) {
  DrawSprite(renderer, 0, 0, 0, 0, 1024.0f, 768.0f, kSpriteWhite, alpha, 0.0f, 0, 0.0f, 0.0f);
}

void Draw(GameState& game, const Ending& ending, std::span<const EndingRow> rows) {
  Renderer& renderer = game.renderer;
  BeginFrame(renderer, true);
  DrawRadialBackdrop(game);
  const int e = ending.e;
  if (e <= kFadeInEnd) {
    // Alpha falls from 253 at frame 1 to 1 at frame 127.
    DrawFade(renderer, 255 - 2 * e);
  } else if (e <= kWhiteEnd) {
    // White rises from 0 at frame 128 to 254 at frame 255, hiding the switch from the backdrop
    // alone to the rows.
    DrawWhite(renderer, 2 * e - 256);
  } else {
    EndingRowPlacement placed[kEndingPageRows + 2];
    const int count = e < kRollStart ? PlaceEndingRows(rows, 0, 0, placed)
                                     : PlaceEndingRows(rows, ending.c, ending.s, placed);
    for (int i = 0; i < count; ++i)
      if (e >= kRollStart || placed[i].row < kEndingPageRows)
        DrawRow(renderer, rows[placed[i].row], placed[i].x, placed[i].y);
    // White clears from 255 at frame 256 to 1 at frame 383.
    if (e < kRollStart) DrawWhite(renderer, 767 - 2 * e);
  }
  if (ending.leaving) DrawFade(renderer, ending.fade);
  EndFrame(renderer);
}

}  // namespace

std::span<const EndingRow> EndingRowTable() { return kEndingRows; }

int PlaceEndingRows(std::span<const EndingRow> rows, int c, int s,
                    EndingRowPlacement (&out)[kEndingPageRows + 2]) {
  int count = 0;
  // One row above and one below the page cover the partly scrolled edges, which makes at most 15
  // entries, the size of out.
  for (int i = -1; i <= kEndingPageRows; ++i) {
    const int row = c + i;
    if (row < 0) continue;
    if (row >= static_cast<int>(rows.size()) || IsMarker(rows[row])) break;
    // A spacer draws nothing but still uses up its 60-pixel slot, because y depends on i and not
    // on count.
    if (IsSpacer(rows[row])) continue;
    out[count++] = {row, 512.0f - rows[row].w / 2.0f,
                    kRowSpacing * static_cast<float>(i) - static_cast<float>(s) / 2.0f};
  }
  return count;
}

void RunEnding(GameState& game) {
  game.missionRunning = 1;  // Escape now raises the pause request, which leaves the ending
  LoadScreenSet(game.renderer, kEndingScreenSet);
  ResetRadialBackdrop(game);
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return;
  const std::span<const EndingRow> rows = EndingRowTable();
  Ending ending;
  while (ending.fade < kLeaveEnd) {
    ReadFrameInput(game);
    if (game.quitFlag) return;
    Step(game, ending, rows);
    StepRadialBackdrop(game);
    // Steps run on every frame even when drawing is skipped, so the timing does not depend on the
    // drawing rate.
    if (IsDrawnFrame(game)) Draw(game, ending, rows);
    if (!PaceFrame(game, frames)) return;
  }
}

}  // namespace dusk
