#pragma once
// The particle backdrops of the front-end scenes: the diagonal field of the title and
// opening, and the radial field of the ranking entry, ending, unlock notice and cheat list.
// Both use the first (3 - starLevel) x 512 entries of GameState's backdrop array.

#include "game/shell/game_state.h"

namespace dusk {

// Entries in use for the records' star level (0 many .. 3 none; other values clamped).
int BackdropEntriesInUse(const GameState& game);

void ResetDiagonalBackdrop(GameState& game);
void StepDiagonalBackdrop(GameState& game);
// The 2 x 2 particle sprites of the diagonal field.
void DrawDiagonalBackdrop(GameState& game);

void ResetRadialBackdrop(GameState& game);
void StepRadialBackdrop(GameState& game);
void DrawRadialBackdrop(GameState& game);

}  // namespace dusk
