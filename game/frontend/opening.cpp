/*
 * Draws the logo sequence purely from the frame number e, with no animation state kept between
 * frames. RunOpening counts e, steps the backdrop, plays the sound and handles the skip;
 * DrawOpeningFrame hands e to one function per picture group, and each works out position and
 * opacity from its own part of the timeline. They share an OpeningPainter whose master alpha
 * scales them all, so the closing fade needs no code in any of them.
 */
#include "game/frontend/opening.h"

#include <algorithm>

#include "game/frontend/opening_layout.h"
#include "game/render/sprite.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kLogoTexture = kSpriteScreen0 + 3;
constexpr int kTitleScreenSet = 0;
constexpr float kEmblemHalf = kLogoEmblem.width / 2.0f;
constexpr float kEmblemStartX = 1124.0f;  // the emblem enters from the lower right
constexpr float kEmblemStartY = 868.0f;
constexpr float kEmblemTurns = 720.0f;
constexpr float kHalvesTravel = 120.0f;
// The last of the eight title pieces starts at 318 + 7 x 24 = 486 and lands at 546, before the
// subtitle begins at 552.
constexpr int kPieceStagger = 24;
constexpr int kPieceTravelFrames = 60;
constexpr int kSubtitlePieces = 4;
constexpr int kSubtitleStagger = 15;
constexpr int kSubtitleTravelFrames = 40;

// 0 at `start`, 1 at `start + length`, clamped.
float Progress(int e, int start, int length) {
  // Clamping holds a finished piece at 1, so it stays in place on later frames.
  return std::clamp(static_cast<float>(e - start) / static_cast<float>(length), 0.0f, 1.0f);
}

// Fast at first, settling gently.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

struct OpeningPainter {
  Renderer& renderer;
  int master;  // 255, or less while everything fades out

  void Piece(const OpeningRect& r, float x, float y, int alpha, float angle = 0.0f) {
    // The clamp comes before the scaling: the banner passes values far beyond 255, which would
    // otherwise hold up against a falling master.
    DrawSprite(renderer, x, y, r.x, r.y, static_cast<float>(r.width),
               static_cast<float>(r.height), kLogoTexture, std::clamp(alpha, 0, 255) * master / 255,
               angle, angle != 0.0f ? 1 : 0, static_cast<float>(r.width),
               static_cast<float>(r.height));
  }

  // The emblem centred on (cx, cy).
  void Emblem(float cx, float cy, int alpha, float angle) {
    Piece(kLogoEmblem, cx - kEmblemHalf, cy - kEmblemHalf, alpha, angle);
  }
};

void DrawEmblemAndHalves(OpeningPainter& paint, int e) {
  if (e >= kOpeningFadeInEnd && e < kOpeningEmblemFlightEnd) {
    const float t = Progress(e, kOpeningFadeInEnd, kOpeningEmblemFlightEnd - kOpeningFadeInEnd);
    const float p = EaseOut(t);
    // The angle runs from 720 down to 0, so the emblem arrives upright and matches the fixed angle
    // of the next phase.
    paint.Emblem(kEmblemStartX + (kEmblemRestX - kEmblemStartX) * p,
                 kEmblemStartY + (kEmblemRestY - kEmblemStartY) * p, static_cast<int>(255 * t),
                 kEmblemTurns * (1.0f - p));
  } else if (e >= kOpeningEmblemFlightEnd && e < kOpeningAssemblyEnd) {
    if (e < kOpeningHalvesEnd) {
      // The emblem's halves slide apart from behind it as fading afterimages.
      const float t = EaseOut(Progress(e, kOpeningEmblemFlightEnd,
                                       kOpeningHalvesEnd - kOpeningEmblemFlightEnd));
      const int alpha = static_cast<int>(255 * (1.0f - t));
      const float top = kEmblemRestY - kEmblemHalf;
      // At t = 0 the halves meet at x = 640 and lie exactly under the emblem; at t = 1 their left
      // edges are at 440 and 760. They must be drawn before the emblem to stay behind it.
      paint.Piece(kLogoHalfLeft, kEmblemRestX - kEmblemHalf - kHalvesTravel * t, top, alpha);
      paint.Piece(kLogoHalfRight, kEmblemRestX + kHalvesTravel * t, top, alpha);
    }
    paint.Emblem(kEmblemRestX, kEmblemRestY, 255, 0.0f);
  } else if (e >= kOpeningAssemblyEnd && e < kOpeningJoinEnd) {
    // The emblem spins away to the right.
    const float t = Progress(e, kOpeningAssemblyEnd, kOpeningJoinEnd - kOpeningAssemblyEnd);
    // Squaring t makes the exit start slowly: at e = 607, t is 0.5, the centre is at x = 765 and
    // the angle is 180.
    paint.Emblem(kEmblemRestX + 500.0f * t * t, kEmblemRestY - 120.0f * t,
                 static_cast<int>(255 * (1.0f - t)), kEmblemTurns * t * t);
  }
}

void DrawTitleWord(OpeningPainter& paint, int e) {
  if (e < kOpeningHalvesEnd) return;
  const int pieceWidth = kLogoWord.width / kLogoPieceCount;
  for (int i = 0; i < kLogoPieceCount; ++i) {
    const int start = kOpeningHalvesEnd + i * kPieceStagger;
    // Start frames grow with i, so no later piece can be due yet.
    if (e < start) break;
    const float t = Progress(e, start, kPieceTravelFrames);
    const float finalX = kLogoWordX + static_cast<float>(i * pieceWidth);
    const float x = 1024.0f + (finalX - 1024.0f) * EaseOut(t);
    const OpeningRect piece{kLogoWord.x + i * pieceWidth, kLogoWord.y, pieceWidth, kLogoWord.height};
    paint.Piece(piece, x, kLogoWordY, static_cast<int>(255 * t));
  }
}

void DrawSubtitle(OpeningPainter& paint, int e) {
  if (e < kOpeningAssemblyEnd) return;
  const int pieceWidth = kLogoSubtitle.width / kSubtitlePieces;
  for (int j = 0; j < kSubtitlePieces; ++j) {
    const int start = kOpeningAssemblyEnd + j * kSubtitleStagger;
    if (e < start) break;
    const float t = Progress(e, start, kSubtitleTravelFrames);
    // The pieces drop from y = -48, just above the top edge, through 500 pixels to 452.
    const float y = -static_cast<float>(kLogoSubtitle.height) +
                    (kLogoSubtitleY + kLogoSubtitle.height) * EaseOut(t);
    const OpeningRect piece{kLogoSubtitle.x + j * pieceWidth, kLogoSubtitle.y, pieceWidth,
                          kLogoSubtitle.height};
    paint.Piece(piece, kLogoSubtitleX + static_cast<float>(j * pieceWidth), y,
                static_cast<int>(255 * t));
  }
}

void DrawBanner(OpeningPainter& paint, int e) {
  if (e < kOpeningJoinEnd) return;
  // The alpha is 0 at frame 662 and 254 at 789, so the logo sound comes as the banner reaches full
  // strength.
  paint.Piece(kLogoBanner, kLogoBannerX, kLogoBannerY, 2 * e - 1324);
}

}  // namespace

void DrawOpeningFrame(GameState& game, int e) {
  int master = 255;
  // This gives 255 at frame 990, 1 at 1117 and 0 from 1118 on, where the logo pictures are no
  // longer drawn.
  if (e >= kOpeningHoldEnd) master = std::max(0, 2235 - 2 * e);
  if (master > 0) {
    OpeningPainter paint{game.renderer, master};
    DrawEmblemAndHalves(paint, e);
    DrawTitleWord(paint, e);
    DrawSubtitle(paint, e);
    DrawBanner(paint, e);
  }
  if (e < kOpeningFadeInEnd) DrawFade(game.renderer, 255 - 2 * e);
}

void RunOpening(GameState& game) {
  LoadScreenSet(game.renderer, kTitleScreenSet);
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return;
  bool skipped = false;
  for (int e = 0; e <= kOpeningLastFrame; ++e) {
    ReadFrameInput(game);
    StepDiagonalBackdrop(game);
    // The jump may happen only once; without the flag a held button would set e back on each pass
    // and the loop would not end.
    if ((game.quitFlag || game.snapshot.fireButton1) && !skipped) {
      skipped = true;
      // The five passes from here show only the backdrop, and a skip before frame 789 also passes
      // over the logo sound.
      e = kOpeningSkipTo;
    }
    if (e == kOpeningLogoSoundFrame) game.sound.PlaySoundEffect(kSoundLogo, 0, false);
    if (IsDrawnFrame(game)) {
      BeginFrame(game.renderer, true);
      DrawDiagonalBackdrop(game);
      DrawOpeningFrame(game, e);
      EndFrame(game.renderer);
    }
    if (!PaceFrame(game, frames)) return;
  }
}

}  // namespace dusk
