#pragma once
// What the title's R and E keys open: a replay file to watch and a stage map of the player's
// own to play. Both answer 99 when something was loaded and is ready to play, else 0.

#include "game/shell/game_state.h"

namespace dusk {

// R: choose a replay file; on 99 the replay is in the replay buffer and its header in the
// campaign fields.
int RunReplayLoader(GameState& game);

// E: choose a stage map; on 99 the map is the user stage that mission 999 plays.
int RunUserMapLoader(GameState& game);

}  // namespace dusk
