#pragma once
// Start-up loading: the main thread animates "now loading" while a loader thread reads and
// decodes texture group 1 and the sound effects; the decoded pictures are then put on the
// device by the main thread, the only one that may use it.

#include "game/shell/game_state.h"

namespace dusk {

// Where "now loading" stands, in design units, and its pulse: 64 frames per cycle.
inline constexpr float kNowLoadingX = 640.0f;
inline constexpr float kNowLoadingY = 718.0f;
inline constexpr int kNowLoadingPhases = 64;
// Frames of the fade-out once loading has finished.
inline constexpr int kNowLoadingFadeFrames = 64;

// Alpha of the text for phase p (0..63) and fade counter f: 4 x (2b - f), b the brightness.
int NowLoadingAlpha(int phase, int fade);

// Loads texture group 1 and the sound effects behind the loading screen. False when a
// picture of group 1 could not be loaded; `problem` (when given) then says which and why.
bool LoadBehindLoadingScreen(GameState& game, std::string* problem = nullptr);

// Loads every sound effect of the start-up table, in its order (a missing one stays silent).
void LoadSoundEffects(SoundPlayer& sound);

}  // namespace dusk
