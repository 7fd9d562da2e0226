// Visual effects (sparks, smoke, exhaust, explosions) and the off-screen hit markers. Exhaust
// is the one effect with a bite: it wears down enemies it touches.

#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr int32_t kEffectLastFrame = 8;
constexpr int32_t kExhaustBiteFrame = 6;
constexpr float kExhaustReach = 8.0f;
constexpr float kExhaustDamage = 0.01f;
constexpr int32_t kHitMarkerSubSteps = 4;
constexpr int32_t kHitMarkerSteps = 64;

// The tick at which an effect's animation advances one frame.
int32_t AdvanceTick(const Effect& effect) {
  if (effect.kind == kEffectExplosion && effect.vx == 1) return -14;
  if (effect.kind == kEffectExplosion || effect.kind == kEffectShipSpark) return -6;
  return -2;
}

void ExhaustBite(PlayState& state, const Effect& effect) {
  const float ex = static_cast<float>(effect.x), ey = static_cast<float>(effect.y);
  for (int32_t j = 0; j < state.enemies.count;) {
    Enemy& enemy = state.enemies.items[j];
    if (!IsEnemyActive(enemy) || enemy.pickupKind != kPickupNone ||
        std::fabs(enemy.x - ex) >= kExhaustReach || std::fabs(enemy.y - ey) >= kExhaustReach) {
      ++j;
      continue;
    }
    enemy.hitPoints -= kExhaustDamage;
    AddScore(state, 1);
    if (enemy.hitPoints <= 0.0f) {
      DestroyEnemyByExhaust(state, j);  // the next record moved into slot j
      continue;
    }
    SpawnEffect(state, Trunc(enemy.x), Trunc(enemy.y), kEffectPuff, 0, 0, 0);
    ++j;
  }
}

}  // namespace

void SpawnEffect(PlayState& state, int32_t x, int32_t y, int32_t kind, int32_t vx, int32_t vy,
                 int32_t tick) {
  Effect* effect = AppendRecord(state.effects);
  if (effect == nullptr) return;
  effect->x = x;
  effect->y = y;
  effect->kind = kind;
  effect->frame = -1;
  effect->vx = vx;
  effect->vy = vy;
  effect->tick = tick;
}

void UpdateEffects(PlayState& state) {
  // Effects spawned during the walk are appended and stepped in the same walk.
  for (int32_t i = 0; i < state.effects.count; ++i) {
    Effect& effect = state.effects.items[i];
    if (effect.removed) continue;
    if (effect.tick >= 1) {
      --effect.tick;
      continue;
    }
    if (effect.frame == -1) effect.frame = 0;
    if (effect.kind == kEffectExhaust && effect.frame >= kExhaustBiteFrame) {
      const Effect copy = effect;  // the walk below may append to this list
      ExhaustBite(state, copy);
    }
    Effect& current = state.effects.items[i];
    if (current.kind != kEffectExplosion) {
      current.x += current.vx;
      current.y += current.vy;
    }
    if (current.tick <= AdvanceTick(current)) {
      ++current.frame;
      if (current.kind == kEffectExplosion) current.vy += 2;
      current.tick = 0;
    }
    --current.tick;
    WrapEffectPosition(state, current.x, current.y);
    if (current.frame >= kEffectLastFrame) current.removed = 1;
  }
  CompactRecords(state.effects);
}

void UpdateHitMarkers(PlayState& state) {
  HitMarkerList& markers = state.hitMarkers;
  int32_t kept = 0;
  for (int32_t i = 0; i < markers.count; ++i) {
    HitMarker marker = markers.items[i];
    if (++marker.subStep > kHitMarkerSubSteps) {
      marker.subStep = 0;
      ++marker.step;
    }
    if (marker.step > kHitMarkerSteps) continue;
    markers.items[kept++] = marker;
  }
  markers.count = kept;
}

}  // namespace dusk
