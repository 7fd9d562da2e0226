#pragma once
// The title menu's state and the steps its files share. Pages and the fades between them
// are numbered as the sequence of states below; every page draws from this state only.

#include <memory>
#include <vector>

#include "game/frontend/menu_highlight.h"
#include "game/replay/replay_shelf.h"
#include "game/shell/game_state.h"

namespace dusk {

enum TitlePage : int {
  kLeavingToSelected = -4,  // answers -(mission cursor)
  kLeavingToStart = -3,     // answers 0
  kLeavingToExit = -2,      // answers 4
  kIntro = -1,
  kMainPage = 0,
  kToConfig = 1,
  kConfigPage = 2,
  kFromConfig = 3,
  kToSelect = 4,
  kSelectPage = 5,
  kFromSelect = 6,
  kToRanking = 7,
  kRankingPage = 8,
  kFromRanking = 9,
  kRankingToBest = 10,
  kBestPage = 11,
  kBestToMain = 12,
  kBestToRanking = 13,
  kToShelf = 14,  // the replay shelf (R on the main page)
  kShelfPage = 15,
  kFromShelf = 16,
};

inline constexpr int kTitleNoAnswer = -1000;
inline constexpr int kFadeStep = 5;
inline constexpr int kFadeFull = 255;
inline constexpr int kIntroFirstFrames = 64;
inline constexpr int kIntroSecondFrames = 99;
inline constexpr int kLeavingFrames = 64;
inline constexpr int kDarknessStep = 4;  // back on the shelf from a replay: light in 64 frames

// The replay shelf: the listed files, their playing back, and where the list stands. Row
// entries.size() is "other file...".
struct ShelfView {
  std::vector<ShelfEntry> entries;
  std::unique_ptr<ShelfChecker> checker;
  bool checked = false;  // every outcome known
  int selection = 0;     // the row under the highlight
  int top = 0;           // the first row shown
  float lastX = -1, lastY = -1;  // the pointer last frame: moving it chooses the row under it
};

struct TitleScene {
  int firstVisit = 0;
  int page = kIntro;
  int mainFade = kFadeFull;  // alpha of the main labels
  int subFade = 0;           // config or mission select contents
  int rankingFade = 0;       // the ranking table
  int bestFade = 0;          // the best-time table
  int shelfFade = 0;         // the replay shelf
  int endFade = 0;           // leaving: 0 .. 65
  int darkness = 0;          // back on the shelf from a watched replay: lightens from black
  MenuHighlight highlight;
  MenuPulse pulse;
  int idle = 0;
  int lastCursorX = 0, lastCursorY = 0;
  int missionCursor = 1;
  bool previousFire = false;   // fire button 1 in the previous frame
  bool previousCancel = false;  // fire button 2 in the previous frame
  int introFirst = 0, introSecond = 0;
  int answer = kTitleNoAnswer;
  ShelfView shelf;
};

// The furthest mission reached, kept to 1..26 whatever the records hold.
int FurthestMission(const GameState& game);
// The highest unlocked difficulty, kept to 2..4.
int UnlockedDifficulty(const GameState& game);

// A new press of fire button 1 this frame (held now, not in the previous frame).
inline bool NewPress(const GameState& game, const TitleScene& scene) {
  return game.snapshot.fireButton1 && !scene.previousFire;
}
// A new press of fire button 2 (cancel).
inline bool NewCancel(const GameState& game, const TitleScene& scene) {
  return game.snapshot.fireButton2 && !scene.previousCancel;
}

void StepMainPage(GameState& game, TitleScene& scene);
void StepConfigPage(GameState& game, TitleScene& scene);
void StepSelectPage(GameState& game, TitleScene& scene);
void StepRankingPage(GameState& game, TitleScene& scene);
void StepBestPage(GameState& game, TitleScene& scene);
// Lists replay/ anew and starts the shelf's fade in.
void OpenShelf(GameState& game, TitleScene& scene);
// Back from a replay chosen on the shelf (game.shelfReturn): the shelf as it was left, the
// watched row chosen and in view, coming in from black. Nothing when no replay was chosen there.
void ReturnToShelf(GameState& game, TitleScene& scene);
// Plays the listed replays back, a slice per frame, while the shelf is shown.
void StepShelfChecks(GameState& game, TitleScene& scene);
void StepShelfPage(GameState& game, TitleScene& scene);

void DrawMainLabels(GameState& game, const TitleScene& scene);
void DrawConfigPage(GameState& game, const TitleScene& scene, int alpha);
void DrawSelectPage(GameState& game, const TitleScene& scene, int alpha);
void DrawRankingPage(GameState& game, int alpha);
void DrawBestPage(GameState& game, int alpha);
void DrawShelfPage(GameState& game, const TitleScene& scene, int alpha);
// Everything of one frame of the title.
void DrawTitle(GameState& game, const TitleScene& scene);

}  // namespace dusk
