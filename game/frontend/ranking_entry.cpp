/*
 * Plays the scene as one loop: each frame reads input, steps the backdrop, lets Step advance the
 * state machine and, on drawn frames, lets Draw show the result. Both work from the shared
 * RankingScene, whose state picks the phase and whose frame counter v drives the fades, pulses and
 * animations. The states run strictly forward from writing to done, and the name goes into the
 * records exactly as writing ends, so the entry is made once. The rank is found before the loop
 * and stays fixed, because nothing else enters a score meanwhile.
 */
#include "game/frontend/ranking_entry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/name_entry.h"
#include "game/play/fast_math.h"
#include "game/render/sprite.h"
#include "game/render/text.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"
#include "game/shell/progress_save.h"

namespace dusk {
namespace {

enum EntryState { kWriting = 0, kFadingOut = 1, kTableShown = 2, kFadingToBlack = 3, kDone = 4 };

constexpr int kFadeFrames = 128;
// At v = 127 the fade value 2 * v is 254, so the scene ends on an almost black picture.
constexpr int kBlackFadeEnd = 127;
constexpr int kBlackFadeLimit = 200;
constexpr int kShotCellY = 32;         // the a g missile cells of the ship sheet
constexpr int kShotCellX = 64;
constexpr int kEffectSheetTop = 64;     // effect kind k, frame f at (32 f, 64 + 32 k)
constexpr float kLetterTurn = 8.0f;     // degrees a frame

struct RankingScene {
  NameEntry entry;
  int state = kWriting;
  // Step raises v before anything is drawn, so the first picture sees v = 2 and a fade of 251.
  int v = 1;
  std::int32_t score = 0;
};

// Sprites point up; a heading h (0 = down) is drawn turned by 180 - h.
float SpriteAngleFor(float heading) { return 180.0f - heading; }

// Inserts first and saves second, so that the saved records hold the new line. Call it only while
// the state is still kWriting: every call moves the lower places down again, and a second one
// would enter the score twice.
void Enter(GameState& game, RankingScene& scene) {
  InsertRanking(game.records, scene.entry.rank, scene.score, game.records.difficulty,
                scene.entry.name);
  SaveProgress(game);
}

// Advances the scene by one frame. A state that needs its own clock is entered with v = 0 and sees
// 1 on its first step; kTableShown instead lets v run on from 128.
void Step(GameState& game, RankingScene& scene) {
  ++scene.v;
  switch (scene.state) {
    case kWriting: {
      const NameSounds sounds = StepNameWriting(scene.entry, game.snapshot.designX,
                                                game.snapshot.designY,
                                                game.snapshot.fireButton1 != 0);
      if (sounds.shotFired) game.sound.PlaySoundEffect(kSoundMissile, 0, false);
      if (sounds.arrived) game.sound.PlaySoundEffect(kSoundExplosion, 0, false);
      if (sounds.ended) {
        game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
        // Entering here and leaving kWriting in the same step keeps the quit paths of
        // RunRankingEntry from entering the name again.
        Enter(game, scene);
        scene.state = kFadingOut;
        scene.v = 0;
      }
      break;
    }
    case kFadingOut:
      if (scene.v >= kFadeFrames) scene.state = kTableShown;
      break;
    case kTableShown:
      // A held button is enough, but the table is at full strength by then, since this state is
      // reached only after the 128 fade frames.
      if (game.snapshot.fireButton1) {
        scene.state = kFadingToBlack;
        scene.v = 0;
        game.sound.Music().RequestFadeOut();
      }
      break;
    case kFadingToBlack:
      // The exact comparison is enough because v restarts at 0 and grows by one each step, so it
      // cannot jump past 127.
      if (scene.v == kBlackFadeEnd) scene.state = kDone;
      break;
  }
}

// Shows the written letters, then a blinking "_" where the next letter will land and steady
// half-bright ones for the rest. The blink repeats every 128 frames: v = 32 gives alpha 128, v =
// 64 gives 0. A full name leaves no "_" at all.
void DrawNameSlots(GameState& game, const RankingScene& scene) {
  const NameEntry& entry = scene.entry;
  for (int k = 0; k < kRankingNameLength; ++k) {
    const float x = kNameSlotX + 32.0f * static_cast<float>(k);
    if (k < entry.letters) {
      // A view of length 1 draws a single letter without needing a terminator in the name.
      DrawMenuText(game.renderer, std::string_view(&entry.name[k], 1), x, kNameSlotY, 255);
    } else {
      const int alpha = k == entry.letters ? 4 * std::abs(64 - scene.v % 128) : 128;
      DrawMenuText(game.renderer, "_", x, kNameSlotY, alpha);
    }
  }
}

void DrawGrid(GameState& game, const NameEntry& entry) {
  static constexpr const char* kRows[kNameGridRows] = {"  a b c d e f g h i j k l m n o",
                                                       "p q r s t u v w x y z [ ] : ! ?",
                                                       "0 1 2 3 4 5 6 7 8 9 / * + - = %"};
  // The grid dims when no letter can be added, but a full name leaves "E" bright, as ending is
  // still possible; a pending deletion dims both.
  const int gridAlpha = entry.letters >= kRankingNameLength || entry.deletionPending ? 96 : 255;
  for (int row = 0; row < kNameGridRows; ++row)
    DrawMenuText(game.renderer, kRows[row], kNameGridX, kNameGridRowY[row], gridAlpha);
  DrawMenuText(game.renderer, "E", kNameEndKeyX, kNameEndKeyY, entry.deletionPending ? 96 : 255);
}

void DrawFlying(GameState& game, const RankingScene& scene) {
  const NameEntry& entry = scene.entry;
  for (int i = 0; i < entry.effectCount; ++i) {
    const NameEffect& effect = entry.effects[i];
    if (effect.delay > 0) continue;
    DrawShipSprite(game.renderer, effect.x, effect.y, 32 * effect.frame,
                   kEffectSheetTop + 32 * effect.kind, 0.0f, 0, 255, 16);
  }
  // The missile flickers between two cells, ten frames each: x = 64 for v % 20 below 10, else x =
  // 96.
  const int shotCell = kShotCellX + 32 * ((scene.v % 20) / 10);
  for (int i = 0; i < entry.shotCount; ++i) {
    const NameShot& shot = entry.shots[i];
    // The direction of flight is taken from the present position to the one a frame ahead, so the
    // missile points along its velocity.
    const float heading = HeadingDegrees(shot.x + shot.vx, shot.x, shot.y + shot.vy, shot.y);
    DrawShipSprite(game.renderer, shot.x, shot.y, shotCell, kShotCellY, SpriteAngleFor(heading),
                   1, 255, 16);
  }
  for (int i = 0; i < entry.flyingCount; ++i) {
    const NameLetter& letter = entry.flying[i];
    const GlyphCell cell = LargeGlyph(letter.letter, 1);
    if (!cell.drawn) continue;
    DrawSprite(game.renderer, letter.x, letter.y, cell.gx, cell.gy, 32.0f, 32.0f,
               kSpriteLargeFont, 255, kLetterTurn * static_cast<float>(scene.v), 1, 0.0f, 0.0f);
  }
}

void DrawWriting(GameState& game, const RankingScene& scene) {
  char line[48];
  // The rank counts from 0, the screen from 1.
  std::snprintf(line, sizeof line, "ranking %d", scene.entry.rank + 1);
  DrawMenuText(game.renderer, line, 352, 32, 255);
  std::snprintf(line, sizeof line, "score %10d", scene.score);
  DrawMenuText(game.renderer, line, 256, 96, 255);
  DrawNameSlots(game, scene);
  DrawGrid(game, scene.entry);
  DrawFlying(game, scene);
  // The ship stays in place and turns towards the pointer.
  const float heading = HeadingDegrees(game.snapshot.designX, kNameShipX, game.snapshot.designY,
                                       kNameShipY);
  DrawShipSprite(game.renderer, kNameShipX, kNameShipY, 0, 0, SpriteAngleFor(heading), 1, 255,
                 16);
  const NameTarget target =
      NameTargetAt(scene.entry, game.snapshot.designX, game.snapshot.designY);
  DrawMenuCursor(game, target.kind != NameTarget::kNone);
}

// Fades the table in with alpha 2 * v, reaching 254 at v = 127 and 255 after that. The new line
// pulses only in kTableShown, dropping to 128 halfway through each 128 frames; in the other states
// it has the alpha of the rest.
void DrawTable(GameState& game, const RankingScene& scene) {
  const bool fadingIn = scene.state == kFadingOut && scene.v < kFadeFrames;
  const int alpha = fadingIn ? 2 * scene.v : 255;
  DrawRankingHeading(game, alpha);
  const int pulsing = scene.state == kTableShown
                          ? 128 + 2 * std::abs(64 - scene.v % 128)
                          : alpha;
  DrawRankingLines(game, alpha, scene.entry.rank, pulsing);
}

void Draw(GameState& game, const RankingScene& scene) {
  BeginFrame(game.renderer, true);
  if (scene.state == kWriting) {
    DrawRadialBackdrop(game);
    DrawWriting(game, scene);
    // The opening fade is the reverse of the closing one: 251 at v = 2, down to 1 at v = 127.
    if (scene.v < kFadeFrames) DrawFade(game.renderer, 255 - 2 * scene.v);
  } else {
    if (scene.state == kFadingOut && scene.v < kFadeFrames) {
      // The writing screen darkens away while the table comes up over it.
      DrawRadialBackdrop(game);
      DrawWriting(game, scene);
      // The fade goes between the two screens, so it darkens the writing only: at v = 50 it covers
      // that screen with 100 while the table above it has alpha 100.
      DrawFade(game.renderer, 2 * scene.v);
    } else {
      DrawRadialBackdrop(game);
    }
    DrawTable(game, scene);
    // kDone is included because the last frame is drawn after Step has set it; without the fade
    // the bright table would flash up once.
    if (scene.state >= kFadingToBlack && scene.v < kBlackFadeLimit)
      DrawFade(game.renderer, 2 * scene.v);
  }
  EndFrame(game.renderer);
}

}  // namespace

void RunRankingEntry(GameState& game) {
  LoadScreenSet(game.renderer, kTitleScreenSet);
  game.drawCountdown = 1;
  auto scene = std::make_unique<RankingScene>();  // the effect list is large
  scene->score = game.carriedScore;  // the score the game ended with
  scene->entry.rank = RankOfScore(game.records, scene->score);
  // A rank equal to the table size means that no stored score is lower, so nothing is shown or
  // saved.
  if (scene->entry.rank >= kRankingEntryCount) return;

  ResetRadialBackdrop(game);
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return;
  ReadFrameInput(game);
  StepRadialBackdrop(game);
  // A button still held from the game must not shoot a letter at once.
  scene->entry.previousFire = game.snapshot.fireButton1 != 0;

  while (scene->state != kDone) {
    ReadFrameInput(game);
    if (game.quitFlag) {
      // Closing the window keeps the entry with the letters written so far.
      if (scene->state == kWriting) Enter(game, *scene);
      return;
    }
    StepRadialBackdrop(game);
    Step(game, *scene);
    if (IsDrawnFrame(game)) Draw(game, *scene);
    if (!PaceFrame(game, frames)) {
      // Step may have entered the name in this very frame, so the state is checked again before
      // entering it here.
      if (scene->state == kWriting) Enter(game, *scene);
      return;
    }
  }
}

}  // namespace dusk
