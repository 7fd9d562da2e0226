/*
 * Steps a mission without devices: the replay step handles the frame's input first, then the
 * mission runs on it.
 */
#include "game/replay/headless_mission.h"

#include "game/play/mission.h"
#include "game/play/results.h"
#include "game/replay/replay_step.h"

namespace dusk {

void SetNoLiveInput(PlayInput& input) {
  input.cursorWindowX = input.windowWidth / 2;
  input.cursorWindowY = input.windowHeight / 2;
  input.fire1 = input.fire2 = 0;
}

HeadlessStep StepHeadlessMission(PlayState& state, ReplayBuffer& replay, bool spaceEdge) {
  if (ReplayStep(state, replay, spaceEdge, false)) return HeadlessStep::kQuit;
  // Set after the replay step, so the press reaches StepMission whatever the record held.
  if (ResultWaitsForPress(state.result)) state.input.fire1 = 1;
  const bool finished = StepMission(state) == MissionStep::kFinished;
  // Nothing here serves requests, so none may linger into the next frame.
  state.requests = MissionRequests{};
  return finished ? HeadlessStep::kFinished : HeadlessStep::kRunning;
}

}  // namespace dusk
