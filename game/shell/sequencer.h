#pragma once
// The scene sequencer: after start-up it runs the scenes one after another until the player
// quits, and starts and stops the music thread around them.

#include "game/shell/game_state.h"

namespace dusk {

inline constexpr int kMusicThreadEndTries = 15;
inline constexpr std::uint32_t kMusicThreadEndPollMs = 100;

// Runs until the program is to end; QuitFlag is set when it returns.
void RunSequencer(GameState& game);

}  // namespace dusk
