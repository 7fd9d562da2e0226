#pragma once
// The mission's rules around the gameplay step: start values, background stars, the clock and
// its time limit, the banners, completion, failure and the result sequence. The shell's
// mission scene draws, runs the pause menu and takes the input snapshot around these.
//
//   auto state = std::make_unique<PlayState>();        // 1.2 MB: keep it off the stack
//   state->sounds = &soundPlayerAdapter;
//   StageMap map; LoadStage(mission, userMapName, ArchiveStageReader(), map, &error);
//   StartMission(*state, setup, map);
//   while (true) {
//     ... input snapshot fills state->input (and the replay step runs) ...
//     if (StepMission(*state) == MissionStep::kFinished) break;
//     ... draw; forward and clear state->requests ...
//   }
//   int32_t result = MissionResult(*state);              // 5 cleared, 7 game over, 99 replay

#include <cstdint>

#include "game/play/play_state.h"

namespace dusk {

enum class MissionStep { kContinue, kFinished };

// Starts a mission on a loaded stage map (`map` is copied and made safe; see stage_loader.h).
// Keeps the cheat state, the replay mode, the sound connection and the cursor.
void StartMission(PlayState& state, const MissionSetup& setup, const StageMap& map);

// One frame of mission logic, after the input snapshot. kFinished once the result sequence has
// finished: the mission scene then returns with MissionResult.
MissionStep StepMission(PlayState& state);

// The mission result left by the finished result sequence: 5, 7 or 99.
int32_t MissionResult(const PlayState& state);

// The pause menu's "retire": fails the mission (ignored once it is over).
void RetireMission(PlayState& state);

// Whether the mission clock advances this frame (and the ship's position is recorded or
// replayed): no banner showing or the start banner splitting, and the result screen not in
// its game-over wait.
bool MissionClockRuns(const PlayState& state);

// Whether the gameplay step runs this frame.
bool GameplayStepRuns(const PlayState& state);

// The background music of a mission.
const char* MissionMusic(int32_t mission);

}  // namespace dusk
