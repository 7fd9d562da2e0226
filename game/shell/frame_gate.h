#pragma once
// The steps every frame loop shares: draining the window's events, the Alt+Enter switch, the
// pause while the window has no focus, and the scene loop's pacing around drawn frames.

#include <cstdint>

#include "game/shell/game_state.h"

namespace dusk {

// Drains every waiting window event; a close request sets QuitFlag.
void DrainMessages(GameState& game);

// Drains events, handles Alt+Enter and, while the window is inactive, pauses the game and
// mutes the music until it is active again. 1 to go on, 0 when QuitFlag ended the wait or
// the device could not be restored.
int FrameGate(GameState& game);

// A scene's frame timing: the local stamp that measures each drawn frame.
struct SceneFrames {
  std::uint32_t localStamp = 0;
};

// Steps 1 and 2 of every scene: draw countdown 1, the frame gate, both stamps. False (with
// QuitFlag set) when the gate says stop.
bool BeginSceneFrames(GameState& game, SceneFrames& frames);

// True when this frame is drawn (the draw countdown is 1).
inline bool IsDrawnFrame(const GameState& game) { return game.drawCountdown == 1; }

// Closes a frame: on a drawn frame passes the gate, presents, measures how long the frame
// took, makes that the countdown, waits for the 60 Hz grid and restamps; otherwise counts
// down. False (with QuitFlag set) when the gate says stop.
bool PaceFrame(GameState& game, SceneFrames& frames);

}  // namespace dusk
