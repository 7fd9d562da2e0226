// Drawing one frame of the title menu: backdrop, title picture (sliding together in the
// intro), the page contents with their fades, the main labels, the pointer and the fades.

#include <algorithm>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_scene.h"
#include "game/render/sprite.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"

namespace dusk {
namespace {

constexpr int kStripPairs = 40;
constexpr int kStripHeight = 4;
constexpr float kSlideStart = 1200.0f;
constexpr float kSlidePerFrame = 12.0f;
constexpr int kTopWidth = 512, kTopHeight = 320, kBandHeight = 192;
constexpr float kBandLeftX = 100.0f, kBandRightX = 612.0f, kBandY = 560.0f;
constexpr int kCell = 32;  // the texel cells whose coverage the renderer knows

void DrawTopStrip(Renderer& renderer, int y, float shift, int alpha) {
  DrawSprite(renderer, shift, static_cast<float>(y), 0, y, kTopWidth, kStripHeight,
             kTitleLeftTexture, alpha, 0.0f, 0, kTopWidth, kStripHeight);
  DrawSprite(renderer, kTopWidth + shift, static_cast<float>(y), 0, y, kTopWidth, kStripHeight,
             kTitleRightTexture, alpha, 0.0f, 0, kTopWidth, kStripHeight);
}

// Rows sy .. sy + height of a title picture at (x, y). Most of a title frame's pixels are
// these pictures', and much of them is clear: unscaled, each row of 32-texel cells is drawn as
// runs of cells that hold a visible texel, leaving out the all-clear cells, which would change
// no pixel. Scaled drawing widens every sprite by half a pixel, so there the part is drawn whole.
void DrawPicturePart(Renderer& renderer, int texture, float x, float y, int sy, int height,
                     int alpha) {
  if (DrawsScaled(renderer)) {
    DrawSprite(renderer, x, y, 0, sy, kTopWidth, static_cast<float>(height), texture, alpha,
               0.0f, 0, kTopWidth, static_cast<float>(height));
    return;
  }
  const TextureSlot& slot = renderer.screen[texture - kSpriteScreen0];
  for (int row = sy; row < sy + height; row += kCell) {
    const float top = y + static_cast<float>(row - sy);
    const auto rowHeight = static_cast<float>(std::min(kCell, sy + height - row));
    int runStart = -1;
    for (int sx = 0; sx <= kTopWidth; sx += kCell) {
      const bool visible = sx < kTopWidth && !IsEmptyCell(slot, sx, row);
      if (visible && runStart < 0) runStart = sx;
      if (visible || runStart < 0) continue;
      const auto width = static_cast<float>(sx - runStart);
      DrawSprite(renderer, x + static_cast<float>(runStart), top, runStart, row, width,
                 rowHeight, texture, alpha, 0.0f, 0, width, rowHeight);
      runStart = -1;
    }
  }
}

void DrawBand(Renderer& renderer, int alpha) {
  DrawPicturePart(renderer, kTitleLeftTexture, kBandLeftX, kBandY, kTopHeight, kBandHeight,
                  alpha);
  DrawPicturePart(renderer, kTitleRightTexture, kBandRightX, kBandY, kTopHeight, kBandHeight,
                  alpha);
}

void DrawTitlePicture(Renderer& renderer, int alpha) {
  DrawPicturePart(renderer, kTitleLeftTexture, 0, 0, 0, kTopHeight, alpha);
  DrawPicturePart(renderer, kTitleRightTexture, kTopWidth, 0, 0, kTopHeight, alpha);
  DrawBand(renderer, alpha);
}

// The intro: the picture's strips slide in pairwise from the left and the right, the lower
// band fading in meanwhile.
void DrawIntroPicture(Renderer& renderer, const TitleScene& scene) {
  const float offset =
      std::max(0.0f, kSlideStart - kSlidePerFrame * static_cast<float>(scene.introSecond));
  for (int pair = 0; pair < kStripPairs; ++pair) {
    DrawTopStrip(renderer, 2 * pair * kStripHeight, -offset, 255);
    DrawTopStrip(renderer, (2 * pair + 1) * kStripHeight, offset, 255);
  }
  DrawBand(renderer, scene.introSecond * 255 / kIntroSecondFrames);
}

bool OnTablePages(int page) {
  return (page >= kToRanking && page <= kBestToRanking) || (page >= kToShelf && page <= kFromShelf);
}
bool Leaving(int page) { return page < kIntro; }

}  // namespace

void DrawTitle(GameState& game, const TitleScene& scene) {
  Renderer& renderer = game.renderer;
  BeginFrame(renderer, true);
  DrawDiagonalBackdrop(game);
  if (scene.page == kIntro) {
    DrawIntroPicture(renderer, scene);
  } else {
    // The tables dim the picture behind them; the shelf's long rows nearly hide it.
    const int dimmed =
        255 - scene.rankingFade / 2 - scene.bestFade / 2 - scene.shelfFade * 7 / 8;
    DrawTitlePicture(renderer, OnTablePages(scene.page) ? std::max(dimmed, 0) : 255);
  }
  switch (scene.page) {
    case kToConfig:
    case kConfigPage:
    case kFromConfig: DrawConfigPage(game, scene, scene.subFade); break;
    case kToSelect:
    case kSelectPage:
    case kFromSelect: DrawSelectPage(game, scene, scene.subFade); break;
    default: break;
  }
  if (scene.rankingFade > 0) DrawRankingPage(game, scene.rankingFade);
  if (scene.bestFade > 0) DrawBestPage(game, scene.bestFade);
  if (scene.shelfFade > 0) DrawShelfPage(game, scene, scene.shelfFade);
  if (scene.page != kIntro && scene.mainFade > 0) DrawMainLabels(game, scene);
  DrawMenuCursor(game);
  if (scene.page == kIntro && scene.firstVisit)
    DrawFade(renderer, 255 - 4 * scene.introFirst);
  if (Leaving(scene.page)) DrawFade(renderer, 4 * scene.endFade);
  if (scene.darkness > 0) DrawFade(renderer, scene.darkness);
  EndFrame(renderer);
}

}  // namespace dusk
