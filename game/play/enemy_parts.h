#pragma once
// Per-frame behaviour of an enemy's parts, shared by the enemy step's files.

#include "game/play/play_state.h"
#include "shared/stagemap/enemy_part.h"

namespace dusk {

// Velocity of a body part from its tracking columns.
void MoveByTracking(PlayState& state, Enemy& enemy, const EnemyPart& part);
// Ground body: jumping, walking along the surface, turning the body.
void StepGroundBody(PlayState& state, Enemy& enemy, const EnemyPart& part);

}  // namespace dusk
