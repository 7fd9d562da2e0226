/*
 * Passes both requests straight to the replay dialogs and returns their answers unchanged.
 */
#include "game/frontend/title_loaders.h"

#include "game/replay/replay_dialogs.h"

namespace dusk {

int RunReplayLoader(GameState& game) { return LoadReplayFromDialog(game); }
int RunUserMapLoader(GameState& game) { return ChooseUserMap(game); }

}  // namespace dusk
