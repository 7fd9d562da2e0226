/*
 * Draws the pieces that menu screens share: sheet pictures, text, the pointer, the highlight bar
 * and the ranking. The larger pieces are built from DrawPicture and DrawMenuText, which pass fixed
 * settings on to the sprite and text calls. Nothing is kept between calls, so callers supply
 * positions and alphas each time, and later calls are drawn after earlier ones.
 */
#include "game/frontend/menu_drawing.h"

#include "game/frontend/ranking.h"
#include "game/render/sprite.h"
#include "game/render/text.h"

namespace dusk {
namespace {

constexpr int kPointerCellX = 128;
constexpr int kPointerHalfSize = 16;
constexpr int kPointerLargeHalfSize = 24;
constexpr float kBarHeight = 33.0f;
constexpr float kBracketAbove = 22.0f;  // the 77-high brackets sit centred on the 33-high bar
// The brackets stand a little off the bar's ends, the pointer mark just inside the left one.
constexpr float kBracketLeftInset = -37.0f;
constexpr float kBracketMarkInset = -27.0f;
constexpr float kBracketRightOutset = 23.0f;  // from the bar's right end
constexpr float kRankingX = 48.0f;
constexpr float kRankingTop = 65.0f;
constexpr float kRankingStep = 32.0f;
constexpr float kHeadingX = 400.0f;
constexpr float kHeadingY = 20.0f;

}  // namespace

void DrawPicture(Renderer& renderer, int texture, const SheetRect& cell, float x, float y,
                 int alpha, float width) {
  // A positive width changes only the drawn width. The cell's own size still goes in as the last
  // two arguments, so the picture is stretched and not cropped; zero or less keeps the cell's
  // width.
  const float w = width > 0.0f ? width : static_cast<float>(cell.w);
  DrawSprite(renderer, x, y, cell.x, cell.y, w, static_cast<float>(cell.h), texture, alpha, 0.0f,
             0, static_cast<float>(cell.w), static_cast<float>(cell.h));
}

void DrawMenuText(Renderer& renderer, std::string_view text, float x, float y, int alpha) {
  DrawTextLarge(renderer, text, 1, x, y, 0, alpha, -1.0f);
}

// The size is given as half the edge: 16 normally, 24 when large.
void DrawMenuCursor(GameState& game, bool large) {
  // The pointer cell is placed in window pixels at every screen size.
  DrawShipSprite(game.renderer, static_cast<float>(game.snapshot.cursorX),
                 static_cast<float>(game.snapshot.cursorY), kPointerCellX, 0, 0.0f, 0, 255,
                 large ? kPointerLargeHalfSize : kPointerHalfSize);
}

void DrawHighlightBar(Renderer& renderer, float x, float y, float width, int highlightAlpha,
                      int pulse) {
  using namespace title_sheet;
  // Only the bar pulses; the brackets keep highlightAlpha. With highlightAlpha 255, a pulse of 0
  // gives 63 and a pulse of 64 gives 255. The sum is not clamped here, so low inputs give a
  // negative alpha.
  DrawSprite(renderer, x, y, 0, 0, width, kBarHeight, kSpriteWhite,
             highlightAlpha + 3 * pulse - 192, 0.0f, 0, 0.0f, 0.0f);
  const float top = y - kBracketAbove;
  // For a bar at x = 100 and y = 100 with width 200, the left bracket is at 63, the mark at 73 and
  // the right bracket at 323, all with their top at 78.
  DrawPicture(renderer, kMenuLabelTexture, kBracketLeft, x + kBracketLeftInset, top,
              highlightAlpha);
  DrawPicture(renderer, kMenuLabelTexture, kBracketMark, x + kBracketMarkInset, top,
              highlightAlpha);
  DrawPicture(renderer, kMenuLabelTexture, kBracketRight, x + width + kBracketRightOutset, top,
              highlightAlpha);
}

// Lines start at y = 65 and follow every 32 pixels. A pulsingLine that matches no index, such as
// -1, draws the whole list with alpha.
void DrawRankingLines(GameState& game, int alpha, int pulsingLine, int pulsingAlpha) {
  for (int i = 0; i < kRankingEntryCount; ++i)
    DrawMenuText(game.renderer, RankingLine(game.records, i), kRankingX,
                 kRankingTop + kRankingStep * static_cast<float>(i),
                 i == pulsingLine ? pulsingAlpha : alpha);
}

void DrawRankingHeading(GameState& game, int alpha) {
  // The English layout writes the heading as text, the other takes it from the label sheet; both
  // use the same position and alpha.
  if (EnglishLayout(game))
    DrawMenuText(game.renderer, "ranking", kHeadingX, kHeadingY, alpha);
  else
    DrawPicture(game.renderer, kMenuLabelTexture, title_sheet::kRanking, kHeadingX, kHeadingY,
                alpha);
}

}  // namespace dusk
