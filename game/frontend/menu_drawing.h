#pragma once
// Drawing pieces the front-end scenes share: menu pictures, the pointer, the highlight bar
// with its brackets and the ranking table.

#include <string_view>

#include "game/render/sprite.h"
#include "game/shell/game_state.h"
#include "shared/pictures/screen_layout.h"

namespace dusk {

// Screen textures of the title set and the ending set (DrawSprite ids).
inline constexpr int kTitleLeftTexture = kSpriteScreen0 + 0;   // title0.bmp / ending.bmp
inline constexpr int kTitleRightTexture = kSpriteScreen0 + 1;  // title1.bmp / ending2.bmp
inline constexpr int kMenuLabelTexture = kSpriteScreen0 + 2;   // tiltemoji.bmp
inline constexpr int kLogoTexture = kSpriteScreen0 + 3;        // logo.bmp
inline constexpr int kTitleScreenSet = 0;
inline constexpr int kEndingScreenSet = 1;

// A rectangle of a screen texture drawn unscaled with its top-left corner at (x, y);
// `width` other than 0 stretches it to that width.
void DrawPicture(Renderer& renderer, int texture, const SheetRect& cell, float x, float y,
                 int alpha, float width = 0.0f);

// Large-font text with highlighting on (the second digit set), no shadow.
void DrawMenuText(Renderer& renderer, std::string_view text, float x, float y, int alpha);

// The mouse pointer at its window position; `large` over something that can be clicked.
void DrawMenuCursor(GameState& game, bool large = false);

// The pulsing highlight bar from (x, y), `width` wide, with its brackets: bar alpha
// highlight alpha + 3 b - 192, brackets the highlight alpha.
void DrawHighlightBar(Renderer& renderer, float x, float y, float width, int highlightAlpha,
                      int pulse);

// The 20 ranking lines from (48, 65), 32 apart; line `pulsingLine` (-1 none) at its own alpha.
void DrawRankingLines(GameState& game, int alpha, int pulsingLine = -1, int pulsingAlpha = 0);

// The ranking heading at (400, 20): picture in the Japanese layout, text in the English one.
void DrawRankingHeading(GameState& game, int alpha);

// Whether the records ask for the English layout (font labels) rather than picture labels.
inline bool EnglishLayout(const GameState& game) { return game.records.menuLanguage == 1; }

}  // namespace dusk
