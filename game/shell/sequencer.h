#pragma once
// The scene sequencer: after start-up it runs the scenes one after another until the player
// quits, moves the campaign forward (best times, furthest mission, unlocked difficulties),
// and starts and stops the music thread around them.

#include <functional>

#include "game/shell/game_state.h"

namespace dusk {

inline constexpr int kMusicThreadEndTries = 15;
inline constexpr std::uint32_t kMusicThreadEndPollMs = 100;

// The scenes the sequencer runs. The game uses GameScenes(); tests put their own in.
struct SceneFunctions {
  std::function<void(GameState&)> opening;
  // firstVisit 0 only after the opening; answers 0 new game, -n mission n, 99 loaded replay,
  // 999 user stage, 4 exit, 1 quit.
  std::function<int(GameState&, int firstVisit)> titleMenu;
  // 1 when the program is to quit, else 0 with the result in GameState::missionResult.
  std::function<int(GameState&, int mission)> mission;
  std::function<void(GameState&)> rankingEntry;
  std::function<void(GameState&)> ending;
  std::function<void(GameState&, int notice)> unlockNotice;  // 0 nightmare, 1 inferno
  std::function<void(GameState&)> cheatList;
};

SceneFunctions GameScenes();

// Runs until the program is to end; QuitFlag is set when it returns.
void RunSequencer(GameState& game);
void RunSequencer(GameState& game, const SceneFunctions& scenes);

}  // namespace dusk
