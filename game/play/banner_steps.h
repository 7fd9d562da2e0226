#pragma once
// Starting and stepping the mission's start and completion banners.

#include <cstdint>

#include "game/play/play_state.h"

namespace dusk {

// Lays out `text` and starts phase 0; a completion banner also marks the completion as shown
// and asks for its music.
void StartBanner(PlayState& state, const char* text, int32_t kind);

// One frame of the showing banner. The completion banner computes the results at frame 100 of
// its last phase.
void StepBanner(PlayState& state);

}  // namespace dusk
