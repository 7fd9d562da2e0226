/*
 * Runs one gameplay frame as a fixed series of steps over the shared PlayState, and holds the
 * sound, score and mission-status helpers that gameplay code calls.
 */
#include "game/play/playfield.h"

#include <cstdint>
#include <limits>

#include "game/play/play_steps.h"
#include "game/play/sound_requests.h"

namespace dusk {

void PlaySound(PlayState& state, SoundEffectId id, int pan) {
  if (state.sounds != nullptr) state.sounds->Play(id, pan);
}

void AddScore(PlayState& state, int64_t points) {
  // Summed in 64 bits and clamped, so 2147483000 plus 1000 stops at 2147483647 and does not wrap.
  const int64_t sum = static_cast<int64_t>(state.score) + points;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  state.score = static_cast<int32_t>(sum > kMax ? kMax : (sum < kMin ? kMin : sum));
}

bool MissionLive(const PlayState& state) {
  // Only phase 6 of the completion banner counts as an ending; its earlier phases leave the
  // mission live.
  const bool completionEnding =
      state.banner.active != 0 && state.banner.kind == kBannerCompletion && state.banner.phase == 6;
  return !completionEnding && !state.ship.ended;
}

void UpdatePlayfield(PlayState& state) {
  UpdateShipPhysics(state);
  UpdateLockOn(state);
  UpdateFiring(state);
  UpdatePlayerShots(state);
  UpdateWeaponIndicator(state);
  UpdateEnemies(state);
  UpdateEnemyShots(state);
  UpdateHitMarkers(state);
  UpdateDamageFlash(state);
  // Comes after the physics step so that crash damage is judged in the same frame.
  CheckShipDestruction(state);
  UpdateEffects(state);
  // Records added beyond the cut within one frame are dropped here.
  CutRecords(state.playerShots, kListCut);
  CutRecords(state.effects, kListCut);
  CutRecords(state.enemyShots, kListCut);
}

}  // namespace dusk
