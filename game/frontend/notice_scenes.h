#pragma once
// Two small text scenes over the radial backdrop: the notice of a newly opened difficulty and
// the hidden cheat summary. Both fade in, show their lines and leave on a button.

#include "game/shell/game_state.h"

namespace dusk {

inline constexpr int kNightmareNotice = 0;
inline constexpr int kInfernoNotice = 1;

// "new difficulty was added!!" for "nightmare" (kNightmareNotice) or "inferno".
void RunUnlockNotice(GameState& game, int notice);

// The cheat summary: five codes with what they do.
void RunCheatList(GameState& game);

}  // namespace dusk
