#pragma once
// Enemies: everything on a stage that is not terrain or a shot, supply items included.
// Each record is built from one map placement and the part-table rows it selects.

#include <cstdint>

namespace dusk {

inline constexpr int kEnemySlots = 1000;

enum PickupKind : int32_t {
  kPickupNone = 0,
  kPickupMissiles = 1,
  kPickupHoming = 2,
  kPickupEnergy = 3,
  kPickupRepair = 4,
  kPickupInert = 5,
};

// Which surface a ground unit stands on.
enum TerrainSide : int32_t {
  kSideCeiling = 0,
  kSideRightWall = 1,
  kSideFloor = 2,
  kSideLeftWall = 3,
};

struct Enemy {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float bodyAngle = 0;
  float startAngle = 0;
  float hitPoints = 0;
  float maxHitPoints = 0;
  int32_t defeatCode = 0;
  int32_t calledPlacement = 0;
  int32_t terrainSide = kSideFloor;
  int32_t walkSign = 0;
  int32_t jumpCounter = 0;
  int32_t turnHold = 0;
  int32_t cornerCount = 0;
  float surfaceAngle = 0;
  int32_t burstShots = 0;
  int32_t burstTimer = 0;
  int32_t attackTimer = 0;
  float aimAngle = 0;
  float shieldAngle = 0;
  float shieldArcs[3][2] = {};
  int32_t shieldArcCount = 0;
  int32_t resist[5] = {};
  int32_t pickupKind = kPickupNone;
  int32_t appearanceDelay = 0;
  int32_t scoreValue = 0;
  int32_t airborne = 0;
  int32_t dormant = 0;
  uint32_t parts[4] = {};  // bit i of word i / 32 = part-table row i
};

struct EnemyList {
  Enemy items[kEnemySlots];
  int32_t count = 0;
};

inline bool EnemyHasPart(const Enemy& enemy, int row) {
  return (enemy.parts[row / 32] >> (row % 32)) & 1u;
}

// A dormant enemy (hidden until called) and one still waiting for its appearance delay take
// no part in play: they are neither hit, locked on, touched nor moved.
inline bool IsEnemyActive(const Enemy& enemy) {
  return enemy.dormant == 0 && enemy.appearanceDelay == 0;
}

}  // namespace dusk
