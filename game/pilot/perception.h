#pragma once
// What a person at the controls has taken in: the enemy shots and enemies on screen as they
// were a reaction time ago. A person judges where each goes by its course then, in a straight
// line, so a shot fired since, one that turns or one that bounces off the rock surprises them;
// and they keep a margin, so no dodge is frame-perfect.
//
//   Perception seen;
//   ResetPerception(seen, profile.reactionFrames);
//   each frame:  TakeGlimpse(seen, state);
//   at a decision:  if (const Glimpse* g = DelayedGlimpse(seen)) ... SeenDamage(*g, ...)

#include <cstdint>
#include <vector>

namespace dusk {

struct PlayState;

struct SeenThing {
  float x = 0, y = 0, vx = 0, vy = 0;
  float reach = 0;   // how close it may pass before it is judged to hit (pixels on each axis)
  float harm = 0;    // hit points it is judged to cost
  bool guided = false;
  bool body = false;  // an enemy itself, not its shot
};

struct Glimpse {
  std::vector<SeenThing> things;
  float shipX = 0, shipY = 0;  // where the ship was then
};

struct Perception {
  int32_t delay = 0;           // frames between seeing and acting
  int32_t taken = 0;           // glimpses taken since the reset
  std::vector<Glimpse> ring;   // the last delay + 1 glimpses
};

void ResetPerception(Perception& seen, int32_t delay);

// Takes in this frame's screen.
void TakeGlimpse(Perception& seen, const PlayState& state);

// The screen as it was `delay` frames ago; null until the pilot has been flying that long.
const Glimpse* DelayedGlimpse(const Perception& seen);

// Whether the glimpse showed a shot within `shotReach` or an enemy within `enemyReach` of the
// ship.
bool GlimpseThreat(const Glimpse& glimpse, float shotReach, float enemyReach);

// Whether the glimpse showed a guided missile within `reach` of the ship.
bool GlimpseGuided(const Glimpse& glimpse, float reach);

// The hit points a ship flying through `track` (positions of the coming frames, the first
// `delay` frames after the glimpse) is judged to lose to what the glimpse showed, each thing
// carried on in a straight line. Each thing counts once.
float SeenDamage(const Glimpse& glimpse, int32_t delay, const float* trackX, const float* trackY,
                 int32_t frames, float worldWidth, float worldHeight);

}  // namespace dusk
