#pragma once
// The mission scene: prepares a mission (start values, music, stage map and its preview
// texture, start banner, stars), then runs its frame loop around the simulation: the input
// snapshot with the replay step, the pause menu, the gameplay and result steps, and the
// drawing of the mission picture with what lies over it.

#include <string>

#include "game/shell/game_state.h"

namespace dusk {

// Result codes a mission leaves in GameState::missionResult when it returns 0.
inline constexpr int kMissionCleared = 5;
inline constexpr int kMissionGameOver = 7;
inline constexpr int kMissionWatchReplay = 99;
inline constexpr int kMissionBackToTitle = 500;
inline constexpr int kMissionEndGame = 0;

// Plays mission `mission` (1 to 26, or 999 for the user map) on the records' difficulty from
// the carried score, recording it (replay mode 0) or playing GameState's replay back (mode
// 1). Returns 1 when the program is to quit (or an attract demo ends), 0 when the mission is
// over with its result in GameState::missionResult.
int RunMission(GameState& game, int mission);

// The file name of the stage preview picture that belongs to a mission's map.
std::string StagePreviewName(int mission, const std::string& userMapName);

}  // namespace dusk
