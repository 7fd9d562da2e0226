#pragma once
// The logo opening played once at start: the emblem flies in, the title assembles, the
// banner fades in with the logo sound, and everything fades out. Fire button 1 (or a quit)
// skips to its end.

#include "game/shell/game_state.h"

namespace dusk {

// Frame numbers of the opening's timeline.
inline constexpr int kOpeningFadeInEnd = 128;
inline constexpr int kOpeningEmblemFlightEnd = 228;
inline constexpr int kOpeningHalvesEnd = 318;
inline constexpr int kOpeningAssemblyEnd = 552;
inline constexpr int kOpeningJoinEnd = 662;
inline constexpr int kOpeningLogoSoundFrame = 789;
inline constexpr int kOpeningHoldEnd = 990;
inline constexpr int kOpeningFadeOutEnd = 1118;
inline constexpr int kOpeningSkipTo = 1143;
inline constexpr int kOpeningLastFrame = 1147;

void RunOpening(GameState& game);

// Draws the opening as it looks at frame `e` (backdrop excluded).
void DrawOpeningFrame(GameState& game, int e);

}  // namespace dusk
