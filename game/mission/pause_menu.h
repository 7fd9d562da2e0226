#pragma once
// The pause menu over a running mission: "return", "retire", "title" and "end game" in a
// window over the darkened mission picture, with a pulsing highlight that follows the mouse.
// "title" and "end game" fade the screen and the music out before they answer.

#include "game/shell/game_state.h"

namespace dusk {

enum class PauseAnswer { kReturn = 0, kRetire = 1, kTitle = 2, kEndGame = 3 };

inline constexpr int kPauseEntryCount = 4;
inline constexpr int kPauseNoEntry = -1;
inline constexpr int kPauseEntrySpacing = 48;     // design pixels between the entries
inline constexpr int kPauseHighlightAlpha = 200;  // the highlight's full alpha
inline constexpr int kPauseFadeEnd = 256;         // the leaving fade answers past this

// The menu's own state, fresh each time it opens.
struct PauseMenuState {
  int pulse = 0;                   // 0..127: the highlight's glow cycle
  int lastEntry = 0;               // the entry the highlight last moved to
  int highlightY = 0;              // where the highlight is, 0 .. 3 x 48
  int targetY = 0;                 // where it is heading
  int highlightAlpha = 0;          // 0 .. 200
  int fade = 0;                    // counts up while leaving for "title" or "end game"
  PauseAnswer leaving = PauseAnswer::kReturn;
};

// The entry under a point in design units, or kPauseNoEntry.
int PauseEntryAt(float x, float y);

// The glow of the pulse: 0 up to 64 and back.
int PausePulseBrightness(int pulse);

// One frame of the menu after the input snapshot. True with `answer` once it has answered.
bool StepPauseMenu(GameState& game, PauseMenuState& menu, PauseAnswer& answer);

// The paused mission, darkened, behind the menu. The mission stands still while the menu is
// up, so the picture is drawn once into a render target and copied every frame (a whole mission
// picture costs milliseconds per frame on software OpenGL). It is drawn again when the device
// lost its targets, and drawn every frame where it cannot be kept: no render targets, or scaled
// drawing, whose smooth sampling would soften the copy.
struct PausedPicture {
  TextureHandle target = kNoTexture;
  unsigned losses = 0;       // the device's count of target losses when it was drawn
  bool unavailable = false;  // drawn every frame instead
};

// The mission picture, darkened, with the menu and its highlight over it.
void DrawPauseMenu(GameState& game, const PauseMenuState& menu, PausedPicture& picture);

// Frees the kept picture (the menu closes, or the picture is drawn again).
void ReleasePausedPicture(Renderer& renderer, PausedPicture& picture);

// Runs the menu with its own frame loop until it answers. A quit answers kReturn (the mission
// then sees QuitFlag), a failing frame gate at the start kEndGame.
PauseAnswer RunPauseMenu(GameState& game);

}  // namespace dusk
