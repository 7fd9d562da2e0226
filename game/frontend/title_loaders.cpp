#include "game/frontend/title_loaders.h"

namespace dusk {

// The file choosers come with the game's replay and user-map support; until then nothing
// can be chosen, so both keys leave the player on the title menu.
int RunReplayLoader(GameState&) { return 0; }
int RunUserMapLoader(GameState&) { return 0; }

}  // namespace dusk
