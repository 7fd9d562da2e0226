#pragma once
// The autopilot's gunnery: which enemy on screen to shoot, with which weapon, and where to
// point the cursor on the frame the gun fires, leading a moving enemy and keeping out of the
// arcs its shield blocks for that weapon.

#include <cstdint>

namespace dusk {

struct PlayState;

struct ShotOrder {
  int32_t enemy = -1;  // index of the enemy to shoot; -1 none
  int32_t weapon = 0;
  int32_t cursorX = 512, cursorY = 384;  // window pixels pointing at the aim point
};

// Picks the shot for this frame; `preferredX/Y` is the enemy the route leads to (world
// position; negative for none), which wins over others in view. False when nothing on screen
// can be hit.
bool PlanShot(const PlayState& state, float preferredX, float preferredY, ShotOrder& order);

// Whether the enemy may be shot at all: active, not a supply, and its destruction neither
// counts against the player nor ends the run.
bool WorthShooting(const PlayState& state, int32_t enemy);

// Whether `weapon` has ammunition left.
bool HasStock(const PlayState& state, int32_t weapon);

}  // namespace dusk
