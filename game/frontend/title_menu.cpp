#include "game/frontend/title_menu.h"

#include <algorithm>

#include "game/frontend/attract_demo.h"
#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_scene.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kIdleFramesBeforeDemo = 2000;

void Enter(GameState& game, TitleScene& scene, int firstVisit) {
  scene = TitleScene{};
  scene.firstVisit = firstVisit;
  scene.missionCursor = FurthestMission(game);
  scene.lastCursorX = game.snapshot.cursorX;
  scene.lastCursorY = game.snapshot.cursorY;
  game.drawCountdown = 1;
  LoadScreenSet(game.renderer, kTitleScreenSet);
  game.sound.Music().RequestMusic("bgm04.ogg");
  game.snapshot.fireButton1 = 0;
  ReturnToShelf(game, scene);
}

void StepIntro(GameState& game, TitleScene& scene) {
  if (game.snapshot.fireButton1) {
    WaitForRelease(game);
    scene.page = kMainPage;
    return;
  }
  // R and E cut the intro short as a click does, and then act on the main page: the menu is
  // already on the screen, so a player takes them as live.
  if (game.rKeyFlag || game.mapLoadRequest) {
    scene.page = kMainPage;
    return;
  }
  if (scene.introFirst < kIntroFirstFrames)
    ++scene.introFirst;
  else if (scene.introSecond < kIntroSecondFrames)
    ++scene.introSecond;
  else
    scene.page = kMainPage;
}

void StepLeaving(TitleScene& scene) {
  if (++scene.endFade <= kLeavingFrames) return;
  if (scene.page == kLeavingToSelected) scene.answer = -scene.missionCursor;
  if (scene.page == kLeavingToStart) scene.answer = kTitleNewGame;
  if (scene.page == kLeavingToExit) scene.answer = kTitleExit;
}

int Raise(int fade) { return std::min(fade + kFadeStep, kFadeFull); }

// The cross-fades between pages: one value falls while the other rises; the page changes
// once the falling one drops below 0.
void StepFade(TitleScene& scene, int& falling, int& rising, int nextPage) {
  falling -= kFadeStep;
  rising = Raise(rising);
  if (falling < 0) {
    falling = 0;
    scene.page = nextPage;
    scene.highlight = MenuHighlight{};  // each page starts without a highlight
  }
}

void StepPage(GameState& game, TitleScene& scene) {
  switch (scene.page) {
    case kLeavingToSelected:
    case kLeavingToStart:
    case kLeavingToExit: StepLeaving(scene); break;
    case kIntro: StepIntro(game, scene); break;
    case kMainPage: StepMainPage(game, scene); break;
    case kToConfig: StepFade(scene, scene.mainFade, scene.subFade, kConfigPage); break;
    case kConfigPage: StepConfigPage(game, scene); break;
    case kFromConfig: StepFade(scene, scene.subFade, scene.mainFade, kMainPage); break;
    case kToSelect: StepFade(scene, scene.mainFade, scene.subFade, kSelectPage); break;
    case kSelectPage: StepSelectPage(game, scene); break;
    case kFromSelect: StepFade(scene, scene.subFade, scene.mainFade, kMainPage); break;
    case kToRanking: StepFade(scene, scene.mainFade, scene.rankingFade, kRankingPage); break;
    case kRankingPage: StepRankingPage(game, scene); break;
    case kFromRanking: StepFade(scene, scene.rankingFade, scene.mainFade, kMainPage); break;
    case kRankingToBest: StepFade(scene, scene.rankingFade, scene.bestFade, kBestPage); break;
    case kBestPage: StepBestPage(game, scene); break;
    case kBestToMain: StepFade(scene, scene.bestFade, scene.mainFade, kMainPage); break;
    case kBestToRanking: StepFade(scene, scene.bestFade, scene.rankingFade, kRankingPage); break;
    case kToShelf:
      StepShelfChecks(game, scene);
      StepFade(scene, scene.mainFade, scene.shelfFade, kShelfPage);
      break;
    case kShelfPage: StepShelfPage(game, scene); break;
    case kFromShelf: StepFade(scene, scene.shelfFade, scene.mainFade, kMainPage); break;
  }
  // R and E are the main page's keys only.
  if (scene.page != kMainPage) {
    game.rKeyFlag = 0;
    game.mapLoadRequest = 0;
  }
}

// Counts frames without cursor movement; a long idle time on the main page plays a demo.
// True when a demo played (the scene then starts again as on entry).
bool StepIdle(GameState& game, TitleScene& scene) {
  const bool moved = game.snapshot.cursorX != scene.lastCursorX ||
                     game.snapshot.cursorY != scene.lastCursorY;
  scene.lastCursorX = game.snapshot.cursorX;
  scene.lastCursorY = game.snapshot.cursorY;
  scene.idle = moved ? 0 : scene.idle + 1;
  if (scene.page != kMainPage) {
    scene.idle = 0;
    return false;
  }
  if (scene.idle <= kIdleFramesBeforeDemo) return false;
  scene.idle = 0;
  return RunAttractDemo(game);
}

}  // namespace

int FurthestMission(const GameState& game) {
  return std::clamp(game.records.missionsOpen, 1, 26);
}

int UnlockedDifficulty(const GameState& game) {
  return std::clamp(game.records.difficultiesOpen, 2, 4);
}

int RunTitleMenu(GameState& game, int firstVisit) {
  TitleScene scene;
  Enter(game, scene, firstVisit);
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return kTitleQuit;
  while (true) {
    ReadFrameInput(game);
    if (game.quitFlag) return kTitleQuit;
    if (StepIdle(game, scene)) {
      if (game.quitFlag) return kTitleQuit;
      // Back from the demo the title comes in as on a return visit.
      Enter(game, scene, 1);
      if (!BeginSceneFrames(game, frames)) return kTitleQuit;
      continue;
    }
    StepDiagonalBackdrop(game);
    StepPulse(scene.pulse);
    scene.darkness = std::max(scene.darkness - kDarknessStep, 0);
    StepPage(game, scene);
    scene.previousFire = game.snapshot.fireButton1 != 0;
    scene.previousCancel = game.snapshot.fireButton2 != 0;
    if (scene.answer != kTitleNoAnswer) return scene.answer;
    if (game.quitFlag) return kTitleQuit;
    if (IsDrawnFrame(game)) DrawTitle(game, scene);
    if (!PaceFrame(game, frames)) return kTitleQuit;
  }
}

}  // namespace dusk
