#pragma once
// Drawing of a mission: the world and heads-up display, and what lies over them (debug
// overlay, cheat notices, banner, result screen). Drawing only reads the mission's state.

#include "game/shell/game_state.h"

namespace dusk {

// Timing of the last drawn frame, shown by the debug overlay.
struct FrameTiming {
  int elapsedMs = 0;   // e: milliseconds the frame took
  int restampMs = 0;   // p: milliseconds between the last two base restamps
  int frameCount = 1;  // n: frames chosen by the pacer for that frame
};

// The world and the heads-up display: background stars, terrain, enemies, effects, shots, the
// ship and its markers, then score, stocks, targets, clocks, gauges, minimap, weapon carousel
// and the mouse pointer.
void DrawMissionPicture(GameState& game);

// Over the picture, in order: the debug overlay (frame-rate cheat), the cheat notices, the
// banner and the result screen.
void DrawMissionOverlays(GameState& game, const FrameTiming& timing);

}  // namespace dusk
