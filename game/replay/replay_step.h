#pragma once
// The last step of every frame's input snapshot: in live play the frame's input is written into
// the replay buffer at the mission clock; in playback the recorded input replaces the live one
// and the ship is put where it was.

#include "game/play/play_state.h"
#include "game/replay/replay_file.h"

namespace dusk {

// Recording (replay mode 0) or playback (mode 1) for this frame. `spaceEdge` is the Space key
// going down this frame and `quitFlag` the program's stop signal, both recorded. Returns true
// when a played-back frame asks to quit.
bool ReplayStep(PlayState& state, ReplayBuffer& buffer, bool spaceEdge, bool quitFlag);

// Whether a playback has used up the `frameCount` records that hold it (a file shorter than a
// whole mission): the mission clock has reached them while the mission is still running. What
// lies past them in the buffer belongs to no replay, so the playback ends there.
bool PlaybackRanOut(const PlayState& state, int32_t frameCount);

// The frame record of the current live input (what recording stores, ship position aside).
uint16_t ReplayFlagsFor(const PlayState& state, bool spaceEdge, bool quitFlag);

}  // namespace dusk
