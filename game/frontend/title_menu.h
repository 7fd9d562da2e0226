#pragma once
// The title menu the game returns to after every game: the intro slide, the main page
// ("start", "select", "config", "ranking", "exit") and its pages, the R and E keys, and the
// attract demo after a long idle time.

#include "game/shell/game_state.h"

namespace dusk {

// The title's answers to the sequencer; starting at mission n answers -n.
inline constexpr int kTitleNewGame = 0;
inline constexpr int kTitleQuit = 1;  // the window was closed
inline constexpr int kTitleExit = 4;
inline constexpr int kTitleReplay = 99;
inline constexpr int kTitleUserStage = 999;

// firstVisit is 0 only for the first call after the opening; later visits fade in from black.
// After a replay chosen on the replay shelf the title opens on the shelf, at the watched row.
int RunTitleMenu(GameState& game, int firstVisit);

}  // namespace dusk
