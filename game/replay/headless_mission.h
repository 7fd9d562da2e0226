#pragma once
// One mission frame without devices, as every headless run takes it (dusksim, the ghost's
// timing, the replay shelf): the replay step records or plays back the frame's input, the
// result screen's waits are confirmed at once, and the frame's requests to the shell are
// dropped. The caller sets the live input beforehand.

#include "game/play/play_state.h"
#include "game/replay/replay_file.h"

namespace dusk {

enum class HeadlessStep {
  kRunning,   // the mission goes on
  kQuit,      // a played-back frame asked to quit; the mission was not stepped
  kFinished,  // the result sequence has finished: MissionResult holds the outcome
};

// The live devices of a headless run: no button held, the cursor at the window's centre.
void SetNoLiveInput(PlayInput& input);

HeadlessStep StepHeadlessMission(PlayState& state, ReplayBuffer& replay, bool spaceEdge);

}  // namespace dusk
