// The title's mission select page: the arrows step through the missions reached so far,
// wrapping at both ends, and "start" begins the chosen one.

#include <algorithm>
#include <cstdio>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_scene.h"

namespace dusk {
namespace {

// The values are row numbers from the top, so their order must match what DrawSelectPage draws: up
// arrow, mission number, down arrow, exit.
enum SelectEntry { kPrevious = 0, kStartHere, kNext, kSelectExit, kSelectEntryCount };

constexpr int kEntrySpacing = 32;
// Row n starts at 390 + 32 * n: the number's row at 422 and exit at 486, the heights used for
// drawing them. Moving one means moving the other.
constexpr float kEntriesTop = 390.0f;
constexpr float kHighlightTop = 389.0f;

int EntryAt(float x, float y) {
  return ListEntryAt(x, y, 450, 575, kEntriesTop, kEntrySpacing, kSelectEntryCount);
}

}  // namespace

void StepSelectPage(GameState& game, TitleScene& scene) {
  scene.subFade = std::min(scene.subFade + kFadeStep, kFadeFull);
  const int entry = EntryAt(game.snapshot.designX, game.snapshot.designY);
  if (StepHighlight(scene.highlight, entry, kEntrySpacing))
    game.sound.PlaySoundEffect(kSoundMenuSelect, 0, false);
  const int furthest = FurthestMission(game);
  const bool press = NewPress(game, scene);
  const bool cancel = NewCancel(game, scene);
  // Leaving is decided before the entries, so cancel wins over a press on an arrow or on the
  // number in the same frame.
  if (cancel || (press && entry == kSelectExit)) {
    game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
    scene.page = kFromSelect;
    return;
  }
  if (!press) return;
  switch (entry) {
    case kPrevious:
      // With 5 missions reached, going back from 1 gives 5 and going on from 5 gives 1. The
      // comparisons use <= and >=, so a cursor beyond the furthest mission also returns to 1 on
      // the next step forward.
      scene.missionCursor = scene.missionCursor <= 1 ? furthest : scene.missionCursor - 1;
      break;
    case kNext:
      scene.missionCursor = scene.missionCursor >= furthest ? 1 : scene.missionCursor + 1;
      break;
    case kStartHere:
      game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
      game.sound.Music().RequestFadeOut();
      // The title will answer minus the cursor, which is why the cursor must stay at 1 or more: an
      // answer of 0 means a new game.
      scene.page = kLeavingToSelected;
      break;
  }
}

void DrawSelectPage(GameState& game, const TitleScene& scene, int alpha) {
  Renderer& renderer = game.renderer;
  if (EnglishLayout(game)) {
    DrawMenuText(renderer, "mission select", 288, 350, alpha);
    DrawMenuText(renderer, " exit", 416, 486, alpha);
  } else {
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kMissionSelect, 288, 350, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kExit, 448, 486, alpha);
  }
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kArrowUp, 496, 394, alpha);
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kArrowDown, 496, 452, alpha);
  char number[16];
  // Padding to three places keeps the brackets still while the number changes: "[  7]" and "[ 26]"
  // are equally long.
  std::snprintf(number, sizeof number, "[%3d]", scene.missionCursor);
  DrawMenuText(renderer, number, 432, 422, alpha);
  // The bar is left out during the fades to and from this page, when the page number is another
  // one.
  if (scene.page == kSelectPage && scene.highlight.alpha > 0) {
    const float y = kHighlightTop + static_cast<float>(scene.highlight.offset);
    // Both bars are centred on x = 512: 400 + 224 / 2 and 410 + 204 / 2.
    if (EnglishLayout(game))
      DrawHighlightBar(renderer, 400, y, 224, scene.highlight.alpha, scene.pulse.b);
    else
      DrawHighlightBar(renderer, 410, y, 204, scene.highlight.alpha, scene.pulse.b);
  }
}

}  // namespace dusk
