#pragma once
// The per-frame input snapshot: the devices' pointer state copied into GameState, one weapon
// step from the wheel, and the key edges the shell reacts to.

#include "game/shell/game_state.h"

namespace dusk {

// Reads the input devices and takes the snapshot: the first half of every logic frame.
void ReadFrameInput(GameState& game);

// Copies the devices' state into the snapshot (after ReadInput).
void TakeInputSnapshot(GameState& game);

// Returns once no fire button and no pause request is held, then clears all three. Ends
// early when QuitFlag is set.
void WaitForRelease(GameState& game);

}  // namespace dusk
