#pragma once
// The attract demo of the title menu: after a long idle time the next of the stored demo
// replays "demo0.rpf" .. "demo4.rpf" plays through the mission scene.

#include <string>

#include "game/shell/game_state.h"

namespace dusk {

inline constexpr int kDemoFileCount = 5;

// "demo<n>.rpf" for the demo counter n.
std::string DemoFileName(int counter);

// Takes the next demo in turn (the counter advances even when that file is missing) and plays
// it. False when the file is not in the data archive or cannot be read.
bool RunAttractDemo(GameState& game);

}  // namespace dusk
