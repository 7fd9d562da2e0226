#pragma once
// The pieces of the gameplay step that call each other across files. Not for the shell: it
// uses playfield.h and mission.h.

#include <cstdint>

#include "game/play/play_state.h"
#include "game/sound/sound_effect_id.h"

namespace dusk {

// Plays a sound through the state's sound connection, if any.
void PlaySound(PlayState& state, SoundEffectId id, int pan);

// Adds points to the score, saturating instead of overflowing.
void AddScore(PlayState& state, int64_t points);

// Firing, lock-on and hits happen only while this holds: the completion banner has not
// reached its end phase and the mission has not failed.
bool MissionLive(const PlayState& state);

// Heading from the ship (at the window's centre) to the cursor, in window pixels.
float ShipAimHeading(const PlayState& state);

// Steps of UpdatePlayfield.
void UpdateShipPhysics(PlayState& state);
void UpdateLockOn(PlayState& state);
void UpdateFiring(PlayState& state);
void UpdateWeaponIndicator(PlayState& state);
void UpdatePlayerShots(PlayState& state);
void UpdateEnemies(PlayState& state);
void UpdateEnemyShots(PlayState& state);
void UpdateHitMarkers(PlayState& state);
void UpdateDamageFlash(PlayState& state);
void CheckShipDestruction(PlayState& state);
void UpdateEffects(PlayState& state);

// Shared actions.
void SpawnEffect(PlayState& state, int32_t x, int32_t y, int32_t kind, int32_t vx, int32_t vy,
                 int32_t tick);
void FireEnemyShot(PlayState& state, int32_t bullet, float x, float y, float heading,
                   int32_t owner);
// The blast of a mine or missile at (x, y), credited to `weapon`. `shotIndex` is the player
// shot that blew (-1 none); a blast at the end of a fuse only shortens fuses above 10.
void Explode(PlayState& state, float x, float y, int32_t weapon, int32_t shotIndex, bool fuseEnd);
// Starts the ship's 30-frame damage flash.
void StartDamageFlash(PlayerShip& ship);
// Damage from an enemy shot or blast: hit points, flash, sound and a spark with the ship's
// (truncated) velocity.
void DamageShip(PlayState& state, int32_t damage);

// Enemies.
// Builds a new enemy at the end of the list from placement `placement`; `called` is 0 for the
// stage loader's initial enemies. Returns the new index, or -1 when nothing was created (list
// full or no such placement).
int32_t CreateEnemy(PlayState& state, int32_t placement, int32_t called);
// After a shot lowered an enemy's hit points: points, and destruction when they are gone.
// `destroyed`, when given, tells whether the record was removed.
int32_t OnEnemyHit(PlayState& state, int32_t index, bool* destroyed = nullptr);
void RemoveEnemy(PlayState& state, int32_t index);
// Destruction by contact with the ship or by exhaust (no points).
void DestroyEnemyByContact(PlayState& state, int32_t index);
void DestroyEnemyByExhaust(PlayState& state, int32_t index);

// Mission flow.
void StartGameOver(PlayState& state, const char* text);

}  // namespace dusk
