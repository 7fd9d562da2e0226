#pragma once
// Keeps "common.dat" up to date during the run: best times, unlocks, ranking entries and
// setting changes reach the disk as they happen, so a crash or a killed process loses none.

#include "game/shell/game_state.h"

namespace dusk {

// Writes the records block through the safe write when it differs from what was last
// written (or read). False when a write was needed and failed (the next call tries again),
// and always when "common.dat" was there but unreadable: such a file is never written over.
bool SaveProgress(GameState& game);

}  // namespace dusk
