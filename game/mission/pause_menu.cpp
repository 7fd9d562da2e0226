/*
 * Runs a modal loop that holds the mission until the player picks an entry. Each pass steps the
 * menu state from the latest input snapshot, draws when the frame gate says so, paces the frame
 * and reads the input for the next pass. The menu state lives only as long as that loop, while the
 * kept backdrop belongs to the outer function, which frees it after the loop whichever way it
 * ended. Drawing reads the menu state without changing it and only updates the backdrop.
 */
#include "game/mission/pause_menu.h"

#include <algorithm>

#include "game/mission/mission_picture.h"
#include "game/render/sprite.h"
#include "game/render/text.h"
#include "game/render/textures.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kTitleScreenSet = 0;
constexpr int kMenuSheet = kSpriteScreen0 + 2;  // the menu window and the bracket pieces
constexpr int kPulseCycle = 128;
constexpr int kHighlightStepsPerFrame = 5;
constexpr int kHighlightAlphaStep = 5;
constexpr int kFadeStep = 2;
constexpr int kBackdropDarkening = 128;

// Hit boxes: one band of 48 design pixels per entry between these bounds.
constexpr float kEntriesLeft = 384.0f, kEntriesRight = 640.0f;
constexpr float kEntriesTop = 264.0f;

struct SheetPiece {
  float x, y;    // where it goes
  int sx, sy;    // where it comes from
  int w, h;
};

// The Japanese menu window, drawn from the menu sheet in four pieces.
constexpr SheetPiece kWindowPieces[] = {
    {416, 264, 320, 0, 128, 128},
    {544, 264, 448, 0, 64, 128},
    {416, 392, 320, 128, 128, 64},
    {544, 392, 448, 128, 64, 64},
};

struct MenuText {
  const char* text;
  float x, y;
};

// The English layout.
constexpr MenuText kEnglishEntries[] = {
    {"return", 416, 271},
    {"retire", 416, 319},
    {"title", 432, 367},
    {"end game", 384, 415},
};

// The highlight bar and the brackets around it, at the highlight's place.
constexpr float kBarX = 378, kBarY = 268, kBarWidth = 268, kBarHeight = 33;
// The 77-high brackets and the 33-high bar are both centred on y 284.5, so a single vertical
// offset moves them together.
constexpr float kBracketY = 246;
constexpr SheetPiece kBracketPieces[] = {
    {373, kBracketY, 268, 90, 10, 77},
    {383, kBracketY, 278, 90, 12, 77},
    {637, kBracketY, 290, 90, 10, 77},
};

void DrawPiece(Renderer& renderer, const SheetPiece& piece, float dy, int alpha) {
  const float w = static_cast<float>(piece.w), h = static_cast<float>(piece.h);
  DrawSprite(renderer, piece.x, piece.y + dy, piece.sx, piece.sy, w, h, kMenuSheet, alpha, 0.0f,
             0, w, h);
}

// The highlight moves toward its target one pixel per step.
void MoveHighlight(PauseMenuState& menu) {
  // Single-pixel steps stop exactly on the target instead of swinging around it. The longest way,
  // 144 pixels from the first entry to the last, takes 29 frames.
  for (int step = 0; step < kHighlightStepsPerFrame; ++step) {
    if (menu.highlightY < menu.targetY) ++menu.highlightY;
    if (menu.highlightY > menu.targetY) --menu.highlightY;
  }
}

// Off the entries only the alpha falls; target and last entry stay, so a slide under way still
// finishes and coming back to the same entry is silent. From 0 to the full 200 the alpha takes 40
// frames.
void FollowCursor(GameState& game, PauseMenuState& menu, int entry) {
  if (entry == kPauseNoEntry) {
    menu.highlightAlpha = std::max(menu.highlightAlpha - kHighlightAlphaStep, 0);
  } else {
    if (entry != menu.lastEntry) {
      game.sound.PlaySoundEffect(kSoundMenuSelect, 0, false);
      menu.lastEntry = entry;
      menu.targetY = kPauseEntrySpacing * entry;
    }
    menu.highlightAlpha = std::min(menu.highlightAlpha + kHighlightAlphaStep,
                                   kPauseHighlightAlpha);
  }
  MoveHighlight(menu);
}

void DrawDarkenedMission(GameState& game) {
  DrawMissionPicture(game);
  DrawFade(game.renderer, kBackdropDarkening);
}

// The kept picture, drawn into its target first when it is missing or was lost; kNoTexture
// when it cannot be kept.
TextureHandle KeptPicture(GameState& game, PausedPicture& picture) {
  Renderer& renderer = game.renderer;
  RenderDevice& device = *renderer.device;
  // A changed loss count means the target's content is gone although the handle is still set, so
  // the picture has to be drawn again.
  if (picture.target != kNoTexture && picture.losses == device.RenderTargetLosses())
    return picture.target;
  ReleasePausedPicture(renderer, picture);
  if (picture.unavailable || DrawsScaled(renderer)) return kNoTexture;
  const TextureHandle target = BeginDrawingIntoNewTarget(
      renderer, static_cast<int>(renderer.backBufferWidth),
      static_cast<int>(renderer.backBufferHeight));
  if (target == kNoTexture) {
    // Remembered so that a refused target is not asked for again on every drawn frame.
    picture.unavailable = true;
    return kNoTexture;
  }
  BeginFrame(renderer, true);
  DrawDarkenedMission(game);
  EndFrame(renderer);
  // Drawing must leave the new target before the caller begins the menu's own frame.
  device.SetRenderTarget(kNoTexture);
  picture.target = target;
  picture.losses = device.RenderTargetLosses();
  return target;
}

// The kept picture over the whole back buffer, texel for pixel.
void CopyKeptPicture(Renderer& renderer, TextureHandle kept) {
  const auto w = static_cast<float>(renderer.backBufferWidth);
  const auto h = static_cast<float>(renderer.backBufferHeight);
  constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
  const Vertex corners[4] = {
      {0, 0, kWhite, 0, 0}, {w, 0, kWhite, 1, 0}, {w, h, kWhite, 1, 1}, {0, h, kWhite, 0, 1}};
  // The copy is already darkened and must replace what lies below, whatever alpha the target
  // holds. Alpha blending is put back for the menu sprites that follow.
  renderer.device->SetBlendMode(BlendMode::kOpaque);
  renderer.device->DrawQuad(kept, corners);
  renderer.device->SetBlendMode(BlendMode::kAlpha);
}

// Always returns true, so a caller can end its step by returning this call.
bool Answer(GameState& game, SoundEffectId sound, PauseAnswer value, PauseAnswer& answer) {
  game.sound.PlaySoundEffect(sound, 0, false);
  answer = value;
  return true;
}

}  // namespace

int PauseEntryAt(float x, float y) {
  // The left, right and top bounds themselves miss, while a band's lower edge belongs to it: y 312
  // is entry 0, y 313 is entry 1, and anything past 456 is none.
  if (!(x > kEntriesLeft && x < kEntriesRight) || !(y > kEntriesTop)) return kPauseNoEntry;
  for (int entry = 0; entry < kPauseEntryCount; ++entry)
    if (y <= kEntriesTop + kPauseEntrySpacing * (entry + 1)) return entry;
  return kPauseNoEntry;
}

// Expects 0 to 127: pulse 64 gives the peak of 64, pulse 100 gives 28 and pulse 127 gives 1.
int PausePulseBrightness(int pulse) { return pulse <= 64 ? pulse : kPulseCycle - pulse; }

bool StepPauseMenu(GameState& game, PauseMenuState& menu, PauseAnswer& answer) {
  menu.pulse = (menu.pulse + 1) % kPulseCycle;
  const InputSnapshot& snap = game.snapshot;
  const int entry = PauseEntryAt(snap.designX, snap.designY);

  if (menu.fade > 0) {
    // Leaving for the title or the end of the game: the screen fades, input is ignored.
    menu.fade += kFadeStep;
    // The fade starts at 2 with the click and grows by 2 a frame, so it reaches 258 and answers
    // 128 frames later.
    if (menu.fade > kPauseFadeEnd) {
      answer = menu.leaving;
      return true;
    }
  } else if (snap.fireButton2 || snap.pauseRequest) {
    // Tested before the left button, so pressing both cancels.
    return Answer(game, kSoundMenuCancel, PauseAnswer::kReturn, answer);
  } else if (snap.fireButton1 && entry == 0) {
    return Answer(game, kSoundMenuConfirm, PauseAnswer::kReturn, answer);
  } else if (snap.fireButton1 && entry == 1) {
    return Answer(game, kSoundMenuConfirm, PauseAnswer::kRetire, answer);
  } else if (snap.fireButton1 && (entry == 2 || entry == 3)) {
    game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
    game.sound.Music().RequestFadeOut();
    menu.leaving = entry == 2 ? PauseAnswer::kTitle : PauseAnswer::kEndGame;
    // A fade above zero also selects the leaving branch from the next step on, so the choice
    // cannot be made twice or cancelled.
    menu.fade = kFadeStep;
  }
  // Reached during the fade too, so the highlight and its sound keep following the mouse.
  FollowCursor(game, menu, entry);
  return false;
}

void DrawPauseMenu(GameState& game, const PauseMenuState& menu, PausedPicture& picture) {
  Renderer& renderer = game.renderer;
  if (!renderer.device || !renderer.device->IsReady()) return;
  // Must come before BeginFrame, because making the picture runs a whole frame of its own.
  const TextureHandle kept = KeptPicture(game, picture);
  // The kept picture covers every pixel: no clear is needed below it.
  BeginFrame(renderer, kept == kNoTexture);
  if (kept != kNoTexture)
    CopyKeptPicture(renderer, kept);
  else
    DrawDarkenedMission(game);
  if (game.records.menuLanguage == 0) {
    for (const SheetPiece& piece : kWindowPieces) DrawPiece(renderer, piece, 0.0f, 255);
  } else {
    for (const MenuText& entry : kEnglishEntries)
      DrawTextLarge(renderer, entry.text, 0, entry.x, entry.y, 0, 255, -1.0f);
  }
  const float dy = static_cast<float>(menu.highlightY);
  // Ranges from -192 to 0. At full highlight alpha the bar therefore swings between 8 and 200;
  // pulse 32 gives -96, an alpha of 104. The brackets do not pulse.
  const int glow = 3 * PausePulseBrightness(menu.pulse) - 192;
  DrawSprite(renderer, kBarX, kBarY + dy, 0, 0, kBarWidth, kBarHeight, kSpriteWhite,
             menu.highlightAlpha + glow, 0.0f, 0, 0.0f, 0.0f);
  for (const SheetPiece& piece : kBracketPieces)
    DrawPiece(renderer, piece, dy, menu.highlightAlpha);
  // The mouse pointer, placed in window pixels.
  DrawShipSprite(renderer, static_cast<float>(game.snapshot.cursorX),
                 static_cast<float>(game.snapshot.cursorY), 128, 0, 0.0f, 0, 255, 16);
  // Fade 0 would cover the whole screen with a quad that changes nothing.
  if (menu.fade > 0) DrawFade(renderer, menu.fade);
  EndFrame(renderer);
}

// Clearing the handle makes a second call harmless. The unavailable mark is left alone, so
// redrawing does not forget an earlier refusal.
void ReleasePausedPicture(Renderer& renderer, PausedPicture& picture) {
  if (picture.target != kNoTexture && renderer.device)
    renderer.device->DestroyTexture(picture.target);
  picture.target = kNoTexture;
}

namespace {

PauseAnswer RunPauseFrames(GameState& game, PausedPicture& picture) {
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return PauseAnswer::kEndGame;
  ReadFrameInput(game);
  if (game.quitFlag) return PauseAnswer::kReturn;

  PauseMenuState menu;
  const int entry = PauseEntryAt(game.snapshot.designX, game.snapshot.designY);
  if (entry != kPauseNoEntry) menu.lastEntry = entry;
  // The highlight opens already in place, without a slide or a sound: with the cursor on entry 2
  // it starts at 96. Off the entries it starts at the first one.
  menu.highlightY = menu.targetY = kPauseEntrySpacing * menu.lastEntry;

  PauseAnswer answer = PauseAnswer::kReturn;
  while (!game.quitFlag) {
    if (StepPauseMenu(game, menu, answer)) return answer;
    // Only drawing is skipped on undrawn frames; the step above still runs, so pulse, slide and
    // fade keep their speed.
    if (IsDrawnFrame(game)) DrawPauseMenu(game, menu, picture);
    if (!PaceFrame(game, frames)) return PauseAnswer::kReturn;
    ReadFrameInput(game);
  }
  return PauseAnswer::kReturn;
}

}  // namespace

PauseAnswer RunPauseMenu(GameState& game) {
  LoadScreenSet(game.renderer, kTitleScreenSet);
  PausedPicture picture;
  const PauseAnswer answer = RunPauseFrames(game, picture);
  ReleasePausedPicture(game.renderer, picture);
  return answer;
}

}  // namespace dusk
