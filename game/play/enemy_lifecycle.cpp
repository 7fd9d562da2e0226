// Enemies coming and going: creation from a placement, hits, destruction with its defeat
// code, and removal with the fix-up of every index that refers to the enemy list.

#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {

namespace {

constexpr float kStartHitPoints = 30.0f;
constexpr int32_t kLaserBullet = 17;
constexpr float kDurabilityHitPoints[10] = {30, 15, 60, 90, 120, 150, 180, 210, 240, 270};

float DurabilityHitPoints(int32_t code) {
  return code >= 0 && code < 10 ? kDurabilityHitPoints[code] : kStartHitPoints;
}

// Velocity of a body's first movement by its direction code.
void InitialVelocity(const PlayState& state, Enemy& enemy, int32_t direction) {
  // Indexed like a numeric keypad with y growing downward: 2 is down, 4 left, 9 up and right; 5
  // and 10 stand still. Diagonals move 1 on both axes, so they are faster than straight
  // directions.
  static constexpr float kVectors[11][2] = {{0, 0}, {-1, 1},  {0, 1},  {1, 1},  {-1, 0}, {0, 0},
                                            {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {0, 0}};
  if (direction == kDirTowardShip) {
    const float h = WrappedHeading(state, enemy.x, enemy.y, state.ship.x, state.ship.y);
    enemy.vx = SinDegrees(h);
    enemy.vy = CosDegrees(h);
  } else if (direction > 0 && direction <= 10) {
    enemy.vx = kVectors[direction][0];
    enemy.vy = kVectors[direction][1];
  } else {
    enemy.vx = enemy.vy = 0.0f;
  }
}

// Sets a ground unit onto the first solid neighbour (below, left, above, right).
bool SnapToGround(const PlayState& state, Enemy& enemy, int32_t cellX, int32_t cellY) {
  struct Neighbour {
    int dx, dy;
    int32_t side;
    float angle;
  };
  // The order decides when several neighbours are solid: a unit in a floor corner stands on the
  // floor. Each angle is the heading away from the surface, such as 180 (up) for the floor.
  static constexpr Neighbour kNeighbours[4] = {{0, 1, kSideFloor, 180.0f},
                                               {-1, 0, kSideLeftWall, 90.0f},
                                               {0, -1, kSideCeiling, 0.0f},
                                               {1, 0, kSideRightWall, 270.0f}};
  for (const Neighbour& n : kNeighbours) {
    if (!IsSolidAt(state, static_cast<float>(cellX + n.dx), static_cast<float>(cellY + n.dy),
                   false))
      continue;
    enemy.terrainSide = n.side;
    enemy.bodyAngle = enemy.startAngle = enemy.surfaceAngle = n.angle;
    switch (n.side) {
      case kSideFloor:
        // Only the axis across the surface moves; the other stays at the cell's centre. For cellY
        // 5 this is 6 * 32 - 2 = 190, two pixels above the floor cell's edge at 192.
        enemy.y = static_cast<float>((cellY + 1) * 32 - 2);
        break;
      case kSideLeftWall:
        enemy.x = static_cast<float>(cellX * 32);
        break;
      case kSideCeiling:
        enemy.y = static_cast<float>(cellY * 32);
        break;
      default:
        enemy.x = static_cast<float>((cellX + 1) * 32 - 2);
        break;
    }
    return true;
  }
  return false;
}

// Lowers stored enemy indexes above `index` by one, to match the shift in RemoveEnemy. Removing 4
// turns lock-ons {2, 4, 7} into {2, 6}. Doing the shift without this would leave shots and
// lock-ons on the wrong enemies.
void AdjustReferences(PlayState& state, int32_t index) {
  for (int32_t k = 0; k < state.playerShots.count; ++k) {
    PlayerShot& shot = state.playerShots.items[k];
    if (shot.target > index) --shot.target;
  }
  PlayerShip& ship = state.ship;
  int32_t kept = 0;
  for (int32_t k = 0; k < ship.lockOnCount; ++k) {
    int32_t entry = ship.lockOn[k];
    if (entry == index) continue;
    ship.lockOn[kept++] = entry > index ? entry - 1 : entry;
  }
  ship.lockOnCount = kept;
  for (int32_t k = 0; k < state.enemyShots.count; ++k) {
    EnemyShot& shot = state.enemyShots.items[k];
    if (shot.owner == index) {
      // While auxA is still counting, the segment has not left its owner, so it goes too. One
      // already reaching out loses its owner, and StepLaser then moves it by its last velocity.
      if (shot.bullet == kLaserBullet && shot.auxA != 0.0f)
        shot.removed = 1;
      else
        shot.owner = -1;  // the segment flies on alone
    } else if (shot.owner > index) {
      --shot.owner;
    }
  }
}

// Carries out a destroyed enemy's defeat code. `byShot` adds the clear target's tally.
void ApplyDefeatCode(PlayState& state, const Enemy& enemy, bool byShot) {
  const int32_t code = enemy.defeatCode;
  switch (code) {
    case kDefeatVanish:
      break;
    case kDefeatCallAtPosition: {
      int32_t created = CreateEnemy(state, enemy.calledPlacement, 1);
      if (created >= 0) {
        state.enemies.items[created].x = enemy.x;
        state.enemies.items[created].y = enemy.y;
      }
      break;
    }
    case kDefeatCallAtOwnCell:
      CreateEnemy(state, enemy.calledPlacement, 1);
      break;
    case kDefeatClearTarget:
      --state.remainingTargets;
      // OnEnemyHit adds 10 more, so a clear target that is shot brings 30.
      if (byShot) state.defeatTally += 20;
      break;
    case kDefeatPenalty:
      ++state.penaltyCount;
      break;
    case kDefeatGameOver:
      state.ship.hitPoints = 0;
      break;
    // All remaining codes are handled as delayed calls. The new enemy is inactive while
    // appearanceDelay is nonzero.
    default: {
      int32_t created = CreateEnemy(state, enemy.calledPlacement, 1);
      if (created >= 0) state.enemies.items[created].appearanceDelay = DefeatCallDelayFrames(code);
      break;
    }
  }
}

// For explosions vx and vy are not a velocity: UpdateEffects does not move them, vx 1 selects the
// slower animation and vy grows by 2 per animation frame.
void SpawnExplosion(PlayState& state, const Enemy& enemy) {
  SpawnEffect(state, Trunc(enemy.x), Trunc(enemy.y), kEffectExplosion, 1, 16, 0);
}

}  // namespace

// Appends an enemy built from a map placement and returns its index, or -1 when the list is full
// or the placement is out of range. A nonzero `called` means a defeat brings it in, so it starts
// awake.
int32_t CreateEnemy(PlayState& state, int32_t placement, int32_t called) {
  EnemyList& list = state.enemies;
  if (list.count >= kEnemySlots) return -1;
  if (placement < 0 || placement >= state.map.placementCount) return -1;
  const EnemyPlacement& source = state.map.placements[placement];
  const int32_t index = list.count;
  Enemy& enemy = list.items[index];
  enemy = Enemy{};
  const int32_t cellX = source.x, cellY = source.y;
  enemy.x = static_cast<float>(cellX * 32 + 16);
  enemy.y = static_cast<float>(cellY * 32 + 16);
  enemy.terrainSide = kSideFloor;
  enemy.bodyAngle = enemy.startAngle = enemy.surfaceAngle = 180.0f;
  enemy.hitPoints = enemy.maxHitPoints = kStartHitPoints;
  enemy.defeatCode = static_cast<int32_t>(source.onDefeat);
  // Counted without regard to hiddenAtStart, so a hidden target is included; a called one is not.
  if (!called && enemy.defeatCode == kDefeatClearTarget) ++state.remainingTargets;
  enemy.dormant = called ? 0 : static_cast<int32_t>(source.hiddenAtStart);
  enemy.calledPlacement = source.calledEnemy;
  for (int w = 0; w < 4; ++w) enemy.parts[w] = source.partMask[w];

  bool snapped = false;
  for (int row = 0; row < kEnemyPartCount; ++row) {
    if (!EnemyHasPart(enemy, row)) continue;
    const EnemyPart& part = EnemyPartTable[row];
    // Every owned row rewrites this, so the highest row decides the pickup kind.
    enemy.pickupKind = part.kind >= kPartMissileItem ? part.kind - 4 : kPickupNone;
    switch (part.kind) {
      case kPartGroundBody:
        enemy.scoreValue += 20;
        enemy.airborne = 0;
        if (!snapped) snapped = SnapToGround(state, enemy, cellX, cellY);
        InitialVelocity(state, enemy, part.initialDirection);
        break;
      case kPartAirBody:
        enemy.scoreValue += 10;
        enemy.airborne = 1;
        InitialVelocity(state, enemy, part.initialDirection);
        break;
      case kPartShield:
        enemy.scoreValue += 30;
        break;
      case kPartDurability:
        enemy.hitPoints = enemy.maxHitPoints = DurabilityHitPoints(part.durability);
        break;
      default:
        break;
    }
    // Must follow the switch: SnapToGround sets the side there, and this velocity replaces the one
    // from InitialVelocity. surfaceMove 1 gives +1 on a floor or left wall and -1 on a ceiling or
    // right wall; 2 is the reverse.
    if ((part.kind == kPartGroundBody || part.kind == kPartAirBody) &&
        (part.surfaceMove == 1 || part.surfaceMove == 2)) {
      int32_t sign = part.surfaceMove == 1 ? 1 : -1;
      if (enemy.terrainSide == kSideCeiling || enemy.terrainSide == kSideRightWall) sign = -sign;
      enemy.walkSign = sign;
      enemy.vx = enemy.vy = static_cast<float>(sign);
    }
  }
  if (enemy.x == 0.0f && enemy.y == 0.0f) {
    enemy.x = static_cast<float>(cellX * 32);
    enemy.y = static_cast<float>(cellY * 32);
  }
  // Hidden enemies add no par time; called ones are never dormant, so they add theirs on arrival.
  if (!enemy.dormant && enemy.pickupKind == kPickupNone) {
    state.parSeconds += kParSecondsPerEnemy;
    if (enemy.defeatCode == kDefeatClearTarget) state.parSeconds += kParSecondsPerTarget;
  }
  ++list.count;
  return index;
}

// Expects the damage to be off hitPoints already and only judges the result. Returns 1 when the
// hit counts and 0 for a pickup or a bad index.
int32_t OnEnemyHit(PlayState& state, int32_t index, bool* destroyed) {
  if (destroyed != nullptr) *destroyed = false;
  if (index < 0 || index >= state.enemies.count) return 0;
  // A copy, since RemoveEnemy shifts another record into this slot.
  const Enemy enemy = state.enemies.items[index];
  if (enemy.pickupKind != kPickupNone) return 0;
  const bool target = enemy.defeatCode == kDefeatClearTarget;
  AddScore(state, target ? 20 : 10);
  if (enemy.hitPoints > 0.0f) {
    SpawnEffect(state, Trunc(enemy.x), Trunc(enemy.y), kEffectPuff, 0, 0, 0);
    return 1;
  }
  SpawnExplosion(state, enemy);
  // The record leaves before its defeat code appends anything, so a called enemy's index is
  // already final when it is created.
  RemoveEnemy(state, index);
  ApplyDefeatCode(state, enemy, true);
  // An air body (10) with a shield (30) is worth 40 * 10 = 400, or 800 as a clear target.
  AddScore(state, static_cast<int64_t>(target ? 2 : 1) * enemy.scoreValue * 10);
  state.defeatTally += 10;
  if (OnScreen(state, enemy.x, enemy.y, 0.0f))
    PlaySound(state, target ? kSoundTargetDestroyed : kSoundEnemyDestroyed, PanFor(state, enemy.x));
  if (destroyed != nullptr) *destroyed = true;
  return 1;
}

void RemoveEnemy(PlayState& state, int32_t index) {
  EnemyList& list = state.enemies;
  if (index < 0 || index >= list.count) return;
  AdjustReferences(state, index);
  // Keeps the order of the rest, so a caller walking the list must look at the same index again.
  for (int32_t k = index; k + 1 < list.count; ++k) list.items[k] = list.items[k + 1];
  --list.count;
}

// Needs a valid index, as the record is read before any check. Unlike OnEnemyHit it gives no score
// and no tally, yet a clear target still lowers remainingTargets.
void DestroyEnemyByContact(PlayState& state, int32_t index) {
  const Enemy enemy = state.enemies.items[index];
  SpawnExplosion(state, enemy);
  PlaySound(state, kSoundEnemyDestroyed, PanFor(state, enemy.x));
  RemoveEnemy(state, index);
  ApplyDefeatCode(state, enemy, false);
}

// Exhaust kills are contact kills: no destruction award, but the defeat code still applies,
// so a clear target burned by exhaust, or the enemy whose defeat calls one in, never leaves the
// mission unwinnable.
void DestroyEnemyByExhaust(PlayState& state, int32_t index) { DestroyEnemyByContact(state, index); }

}  // namespace dusk
