#pragma once
// The ranking entry scene after a game: a score that ranks is given a name written by
// shooting letters, then the table is shown with the new line pulsing. A score that does not
// rank shows nothing.

#include "game/shell/game_state.h"

namespace dusk {

// Enters the running score (the carried score) on the current difficulty. The entry is in
// the records, and written to "common.dat", as soon as the end key's shot arrives, or, when
// the window is closed while writing, with the letters written so far.
void RunRankingEntry(GameState& game);

}  // namespace dusk
