#pragma once
// The per-frame gameplay step: ship, shots, enemies, effects, in their fixed order.

#include "game/play/play_state.h"

namespace dusk {

void UpdatePlayfield(PlayState& state);

}  // namespace dusk
