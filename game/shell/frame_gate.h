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

// A scene's frame timing: the local stamp that measures each drawn frame, and what the last
// drawn frame measured (shown by the mission's frame-rate overlay).
struct SceneFrames {
  std::uint32_t localStamp = 0;
  std::uint32_t elapsedMs = 0;   // how long the last drawn frame took
  std::uint32_t restampMs = 0;   // milliseconds between the last two base restamps
  int frameCount = 1;            // logic frames the pacer chose for it
};

// Steps 1 and 2 of every scene: draw countdown 1, the frame gate, both stamps. False (with
// QuitFlag set) when the gate says stop.
bool BeginSceneFrames(GameState& game, SceneFrames& frames);

// True when this frame is drawn (the draw countdown is 1).
inline bool IsDrawnFrame(const GameState& game) { return game.drawCountdown == 1; }

// Closes a frame: on a drawn frame passes the gate, presents, measures how long the frame
// took, makes that the countdown, waits for the 60 Hz grid and restamps; otherwise counts
// down. Time spent waiting for the window's focus is not caught up. In a timedemo every
// frame is drawn and nothing waits. False (with QuitFlag set) when the gate says stop.
bool PaceFrame(GameState& game, SceneFrames& frames);

// Takes both stamps again: the time since the last frame is not caught up (after a menu).
void RestampSceneFrames(GameState& game, SceneFrames& frames);

}  // namespace dusk
