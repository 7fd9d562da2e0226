// The title's main page: five entries under the highlight, R (the replay shelf), E (a map of
// the player's own) and L (the menu language).

#include <algorithm>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_loaders.h"
#include "game/frontend/title_menu.h"
#include "game/frontend/title_scene.h"
#include "game/render/text.h"

namespace dusk {
namespace {

// The order is that of the labels from top to bottom, as EntryAt returns a row index that Choose
// reads as one of these.
enum MainEntry { kStart = 0, kSelect, kConfig, kRanking, kExit, kMainEntryCount };

constexpr int kEntrySpacing = 48;
constexpr float kEntriesTop = 350.0f;
constexpr float kHighlightTop = 355.0f;

int EntryAt(float x, float y) {
  return ListEntryAt(x, y, 384, 640, kEntriesTop, kEntrySpacing, kMainEntryCount);
}

// Starts the way to the chosen page but does not open it: the new page state makes later frames
// run the cross-fade or the leaving fade.
void Choose(GameState& game, TitleScene& scene, int entry) {
  switch (entry) {
    case kStart:
      game.sound.Music().RequestFadeOut();
      scene.page = kLeavingToStart;
      break;
    case kSelect: scene.page = kToSelect; break;
    case kConfig: scene.page = kToConfig; break;
    case kRanking: scene.page = kToRanking; break;
    case kExit:
      game.sound.Music().RequestFadeOut();
      scene.page = kLeavingToExit;
      break;
  }
  scene.mainFade = kFadeFull;
  // The page fading in shares subFade with others, so it has to start from clear.
  scene.subFade = 0;
  // Start and exit keep their highlight because DrawMainLabels goes on showing it while the title
  // is being left.
  if (entry != kStart && entry != kExit) scene.highlight = MenuHighlight{};
  game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
}

}  // namespace

void StepMainPage(GameState& game, TitleScene& scene) {
  // The intro switches to this page without a cross-fade, so the labels come up here.
  scene.mainFade = std::min(scene.mainFade + kFadeStep, kFadeFull);
  if (game.rKeyFlag) {
    // Clearing the request before acting on it makes one key press count once.
    game.rKeyFlag = 0;
    OpenShelf(game, scene);
    return;
  }
  if (game.mapLoadRequest) {
    game.mapLoadRequest = 0;
    // The loader reports success with the same value as a loaded replay, so it is turned into the
    // user stage's own answer. After a cancelled choice the frame carries on as usual.
    if (RunUserMapLoader(game) == kTitleReplay) {
      scene.answer = kTitleUserStage;
      return;
    }
  }
  const int entry = EntryAt(game.snapshot.designX, game.snapshot.designY);
  if (entry != kNoEntry && NewPress(game, scene)) {
    Choose(game, scene, entry);
    // Returning here keeps StepHighlight from lighting the entry again after Choose has cleared
    // it.
    return;
  }
  if (StepHighlight(scene.highlight, entry, kEntrySpacing))
    game.sound.PlaySoundEffect(kSoundMenuSelect, 0, false);
}

void DrawMainLabels(GameState& game, const TitleScene& scene) {
  Renderer& renderer = game.renderer;
  const bool english = EnglishLayout(game);
  // Pages below kIntro are those leaving the title; on the cross-fading pages the bar stays
  // hidden.
  const bool highlighted = scene.page == kMainPage || scene.page < kIntro;
  if (highlighted && scene.highlight.alpha > 0) {
    const float y = kHighlightTop + static_cast<float>(scene.highlight.offset);
    if (english)
      DrawHighlightBar(renderer, 400, y, 224, scene.highlight.alpha, scene.pulse.b);
    else
      DrawHighlightBar(renderer, 410, y, 204, scene.highlight.alpha, scene.pulse.b);
  }
  if (english) {
    static constexpr struct {
      const char* text;
      float x, y;
    } kLabels[] = {{"start", 432, 358},
                   {"select", 416, 406},
                   {"config", 416, 454},
                   {"ranking", 400, 502},
                   {" exit", 416, 550}};
    for (const auto& label : kLabels)
      DrawMenuText(renderer, label.text, label.x, label.y, scene.mainFade);
  } else {
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kMainLabels, 384, 350, scene.mainFade);
  }
  // The key hints stay 60 dimmer than the main labels.
  DrawTextSmall(renderer, "replay load r key", 0, 30, 720, 0, scene.mainFade - 60);
  DrawTextSmall(renderer, "stage  load e key", 0, 30, 700, 0, scene.mainFade - 60);
  // The small font has no kanji: the language key is a picture in its lettering.
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kLanguageKey, 30, 740,
              scene.mainFade - 60);
}

}  // namespace dusk
