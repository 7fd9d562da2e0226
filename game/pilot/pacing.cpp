/*
 * Each simulated frame is sorted into live or not, and a live one into empty or not, with the
 * totals kept in the caller's PacingMeter. The three figures at the end are worked out from those
 * totals on demand and change nothing, so they can be read at any point in a run.
 */
#include "game/pilot/pacing.h"

#include <algorithm>

#include "game/play/mission.h"
#include "game/play/play_state.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr float kFramesPerSecond = 60.0f;
// A sprite counts as on screen while any of it shows: its centre within half a cell outside.
constexpr float kSpriteMargin = 16.0f;

}  // namespace

bool SomethingOnScreen(const PlayState& state) {
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    // Supplies count as something to see, since only the inert kind is passed over.
    if (e.pickupKind != kPickupInert && IsEnemyActive(e) && OnScreen(state, e.x, e.y, kSpriteMargin))
      return true;
  }
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    const EnemyShot& shot = state.enemyShots.items[i];
    if (!shot.removed && OnScreen(state, shot.x, shot.y, kSpriteMargin)) return true;
  }
  return false;
}

void CountPacingFrame(PacingMeter& meter, const PlayState& state) {
  const bool live = GameplayStepRuns(state) && !state.ship.ended && !state.completionShown;
  if (live && meter.lastHitPoints >= 0 && state.ship.hitPoints < meter.lastHitPoints)
    ++meter.hitsTaken;
  // Updated on frames outside live play too, so hit points lost there are not charged to the next
  // live frame. The starting -1 keeps the first frame from counting as a hit.
  meter.lastHitPoints = state.ship.hitPoints;
  // Leaving here does not touch emptyRun, so an empty stretch carries on across a pause in live
  // play.
  if (!live) return;
  ++meter.playFrames;
  if (SomethingOnScreen(state)) {
    meter.emptyRun = 0;
    return;
  }
  ++meter.emptyFrames;
  meter.longestEmpty = std::max(meter.longestEmpty, ++meter.emptyRun);
}

float EmptyShare(const PacingMeter& meter) {
  return meter.playFrames > 0 ? static_cast<float>(meter.emptyFrames) / meter.playFrames : 0.0f;
}

float LongestEmptySeconds(const PacingMeter& meter) {
  return static_cast<float>(meter.longestEmpty) / kFramesPerSecond;
}

float HitsPerMinute(const PacingMeter& meter) {
  // 3600 frames make a minute: 3 hits in 5400 frames is 1.5 minutes, so 2 per minute.
  const float minutes = static_cast<float>(meter.playFrames) / (kFramesPerSecond * 60.0f);
  return minutes > 0.0f ? static_cast<float>(meter.hitsTaken) / minutes : 0.0f;
}

}  // namespace dusk
