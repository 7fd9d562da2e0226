/*
 * Keeps a ring of past screens and answers questions about the delayed one. TakeGlimpse copies
 * positions and velocities into the ring, so later changes to the play state do not alter what was
 * seen. DelayedGlimpse hands out the old entry, and the threat, guided and damage checks work on
 * that glimpse alone, without the live state.
 */
#include "game/pilot/perception.h"

#include <cmath>

#include "game/play/play_state.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr float kMargin = 6.0f;        // the room a person leaves a shot they mean to miss
constexpr float kEnemyReach = 16.0f;   // bodies touch within 16 pixels on both axes
constexpr float kEnemyHarm = 2.0f;
constexpr int32_t kGuidedSlow = 19, kGuidedFast = 20;  // enemy bullet numbers

// A person's judgement of a shot by its look: its size and how much it hurts.
void Judge(const EnemyShot& shot, SeenThing& thing) {
  const int32_t n = shot.bullet;
  float size = 16.0f, harm = 1.0f;
  if (n >= 13 && n <= 17) {
    size = 32.0f;  // beams and laser rays
    harm = 16.0f;
  } else if (n >= 18 && n <= 23) {
    size = 24.0f;  // missiles and bombs
    harm = 8.0f;
  } else if ((n >= 5 && n <= 12) || (n >= 24 && n <= 26)) {
    size = n <= 8 ? 32.0f : 24.0f;
    harm = 2.0f;
  }
  // Half the size plus the margin: a 32 pixel beam reaches 22 pixels on each axis, a 16 pixel shot
  // 14.
  thing.reach = size / 2.0f + kMargin;
  thing.harm = harm;
  thing.guided = n == kGuidedSlow || n == kGuidedFast;
}

}  // namespace

void ResetPerception(Perception& seen, int32_t delay) {
  seen.delay = delay < 0 ? 0 : delay;
  seen.taken = 0;
  // One slot more than the delay, because the newest glimpse and the one `delay` frames older must
  // both be held. A delay of 0 leaves a single slot, rewritten on each call.
  seen.ring.assign(static_cast<size_t>(seen.delay) + 1, Glimpse{});
}

void TakeGlimpse(Perception& seen, const PlayState& state) {
  // A Perception that was never reset gets its ring here, which also keeps the modulo below from
  // dividing by zero.
  if (seen.ring.empty()) ResetPerception(seen, seen.delay);
  Glimpse& glimpse = seen.ring[static_cast<size_t>(seen.taken) % seen.ring.size()];
  ++seen.taken;
  // The slot still holds a glimpse from a full turn of the ring ago, so its things must go before
  // new ones are added.
  glimpse.things.clear();
  glimpse.shipX = state.ship.x;
  glimpse.shipY = state.ship.y;
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    const EnemyShot& shot = state.enemyShots.items[i];
    if (shot.removed || !OnScreen(state, shot.x, shot.y, 0.0f)) continue;
    SeenThing thing{shot.x, shot.y, shot.vx, shot.vy};
    Judge(shot, thing);
    glimpse.things.push_back(thing);
  }
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    // Supplies are left out, so the pilot never judges them as something to dodge.
    if (e.pickupKind != kPickupNone || !IsEnemyActive(e) || !OnScreen(state, e.x, e.y, 0.0f))
      continue;
    glimpse.things.push_back({e.x, e.y, e.vx, e.vy, kEnemyReach + kMargin, kEnemyHarm, false, true});
  }
}

const Glimpse* DelayedGlimpse(const Perception& seen) {
  // With a delay of 12, twelve glimpses still give null; the thirteenth makes index 0 the answer.
  // The pointer leads into the ring, so a later TakeGlimpse may overwrite what it shows and a
  // reset invalidates it.
  if (seen.ring.empty() || seen.taken <= seen.delay) return nullptr;
  // The newest glimpse is number taken - 1; the one `delay` frames older sits `delay` back.
  const int32_t index = seen.taken - 1 - seen.delay;
  return &seen.ring[static_cast<size_t>(index) % seen.ring.size()];
}

bool GlimpseThreat(const Glimpse& glimpse, float shotReach, float enemyReach) {
  for (const SeenThing& thing : glimpse.things) {
    const float reach = thing.body ? enemyReach : shotReach;
    const float dx = thing.x - glimpse.shipX, dy = thing.y - glimpse.shipY;
    // Compares squares to spare a root; something exactly at the reach does not count.
    if (dx * dx + dy * dy < reach * reach) return true;
  }
  return false;
}

bool GlimpseGuided(const Glimpse& glimpse, float reach) {
  for (const SeenThing& thing : glimpse.things) {
    if (!thing.guided) continue;
    const float dx = thing.x - glimpse.shipX, dy = thing.y - glimpse.shipY;
    if (dx * dx + dy * dy < reach * reach) return true;
  }
  return false;
}

float SeenDamage(const Glimpse& glimpse, int32_t delay, const float* trackX, const float* trackY,
                 int32_t frames, float worldWidth, float worldHeight) {
  float damage = 0.0f;
  for (const SeenThing& thing : glimpse.things) {
    for (int32_t f = 0; f < frames; ++f) {
      // The track starts one frame after the present, while the things are `delay` frames old:
      // with a delay of 12, trackX[0] is compared with where a thing would be after 13 frames.
      const float t = static_cast<float>(delay + f + 1);
      // The wrapped difference lets a thing just across the world's seam count as close.
      const float dx = WrappedDelta(thing.x + thing.vx * t - trackX[f], worldWidth);
      const float dy = WrappedDelta(thing.y + thing.vy * t - trackY[f], worldHeight);
      if (std::fabs(dx) < thing.reach && std::fabs(dy) < thing.reach) {
        damage += thing.harm;
        break;
      }
    }
  }
  return damage;
}

}  // namespace dusk
