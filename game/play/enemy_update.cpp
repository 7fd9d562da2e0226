// Step 10 of the gameplay step: every enemy touches the ship, then runs its parts (bodies,
// attacks, shields) in ascending row order, then wraps into the world.

#include <bit>
#include <cmath>
#include <cstdint>

#include "game/play/enemy_parts.h"
#include "game/play/play_steps.h"
#include "game/play/world.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {

namespace {

// Contact is a square test: both axis distances must be strictly below this many pixels.
constexpr float kContactRange = 16.0f;
// Compared with the ship's velocity relative to the enemy on each axis separately, so exactly 3 is
// still a soft touch.
constexpr float kRamSpeed = 3.0f;
// Degrees turned per unit of a part's spinSpeed on each run: a spinSpeed of 5 turns 3 degrees.
constexpr float kSpinFactor = 0.6f;
// Fastest an enemy may move per frame whatever its part columns say; keeps positions finite.
constexpr float kEnemySpeedLimit = 1000.0f;

// Absolute headings of the keypad direction codes (the rotating codes 5 and 10 excluded).
float KeypadHeading(int32_t code, float fallback) {
  switch (code) {
    case kDirDownLeft:
      return 315.0f;
    case kDirDown:
      return 0.0f;
    case kDirDownRight:
      return 45.0f;
    case kDirLeft:
      return 270.0f;
    case kDirRight:
      return 90.0f;
    case kDirUpLeft:
      return 225.0f;
    case kDirUp:
      return 180.0f;
    case kDirUpRight:
      return 135.0f;
    default:
      return fallback;
  }
}

float HeadingToShip(const PlayState& state, const Enemy& enemy) {
  return WrappedHeading(state, enemy.x, enemy.y, state.ship.x, state.ship.y);
}

// Facing, aim and shield headings share this: toward the ship, a keypad heading, or spinning.
float DirectedAngle(const PlayState& state, const Enemy& enemy, int32_t code, float current,
                    int32_t spinSpeed) {
  // Headings grow from down (0) through right (90) to up (180), so clockwise on the screen means
  // subtracting. A code that matches nothing here or in KeypadHeading leaves the current angle as
  // it was.
  if (code == kDirTowardShip) return HeadingToShip(state, enemy);
  if (code == kDirRotateClockwise) return ReduceDegrees(current - spinSpeed * kSpinFactor);
  if (code == kDirRotateCounterClockwise) return ReduceDegrees(current + spinSpeed * kSpinFactor);
  return KeypadHeading(code, current);
}

// Takes the blocked cell in cell units and shifts the enemy one pixel toward each of its four
// neighbours that is open. Opposite open neighbours cancel out: with only the left one open x
// drops by 1, with all four open nothing changes.
void NudgeOut(const PlayState& state, Enemy& enemy, float cellX, float cellY) {
  static constexpr int kOffsets[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  const float baseX = static_cast<float>(Trunc(cellX)), baseY = static_cast<float>(Trunc(cellY));
  for (const auto& offset : kOffsets) {
    if (!IsSolidAt(state, baseX + offset[0], baseY + offset[1], true)) {
      enemy.x += static_cast<float>(offset[0]);
      enemy.y += static_cast<float>(offset[1]);
    }
  }
}

// The facing is set before the tracking because tracking mode 2 turns bodyAngle around afterwards.
// MoveByTracking changes only the velocity and angle; the position moves at the end, once terrain
// has had its say.
void StepAirBody(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  enemy.bodyAngle = DirectedAngle(state, enemy, part.facing, enemy.bodyAngle, part.spinSpeed);
  MoveByTracking(state, enemy, part);
  // Terrain is tested at the cell the enemy is about to enter, cells being 32 pixels wide.
  const float nextX = (enemy.x + enemy.vx) / 32.0f, nextY = (enemy.y + enemy.vy) / 32.0f;
  if (IsSolidAt(state, nextX, nextY, false)) {
    // Contact 1 bounces by reversing vx and keeping vy, contact 2 stops the enemy for this frame,
    // and other values let it fly on through the terrain.
    if (part.terrainContact == 1) {
      enemy.vx = -enemy.vx;
      NudgeOut(state, enemy, nextX, nextY);
    } else if (part.terrainContact == 2) {
      enemy.vx = enemy.vy = 0.0f;
    }
  }
  enemy.x += enemy.vx;
  enemy.y += enemy.vy;
}

// Aims, then advances one of two waits or fires. The aim and the timers belong to the enemy and
// not to the part, so several attack parts on one enemy share them.
void StepAttack(PlayState& state, int32_t index, const EnemyPart& part) {
  Enemy& enemy = state.enemies.items[index];
  const float body = enemy.bodyAngle;
  // Keypad codes are relative to the body here, with up meaning straight ahead. For a body facing
  // up (180), left gives 180 + 90 = 270, the same as the absolute heading. Rotating codes turn on
  // from the previous aim, and unknown codes keep it.
  switch (part.attackDirection) {
    case kDirTowardShip:
      enemy.aimAngle = HeadingToShip(state, enemy);
      break;
    case kDirDownLeft:
      enemy.aimAngle = body + 135.0f;
      break;
    case kDirDown:
      enemy.aimAngle = body - 180.0f;
      break;
    case kDirDownRight:
      enemy.aimAngle = body - 135.0f;
      break;
    case kDirLeft:
      enemy.aimAngle = body + 90.0f;
      break;
    case kDirRight:
      enemy.aimAngle = body - 90.0f;
      break;
    case kDirUpLeft:
      enemy.aimAngle = body + 45.0f;
      break;
    case kDirUp:
      enemy.aimAngle = body;
      break;
    case kDirUpRight:
      enemy.aimAngle = body - 45.0f;
      break;
    case kDirRotateClockwise:
      enemy.aimAngle -= part.spinSpeed * kSpinFactor;
      break;
    case kDirRotateCounterClockwise:
      enemy.aimAngle += part.spinSpeed * kSpinFactor;
      break;
    default:
      break;
  }
  enemy.aimAngle = ReduceDegrees(enemy.aimAngle);
  // Bursts come sooner on the harder difficulties.
  static constexpr int32_t kAttackScale[5] = {4, 4, 3, 2, 2};
  static constexpr int32_t kBurstScale[5] = {4, 4, 4, 3, 2};
  const int32_t d =
      state.setup.difficulty >= 0 && state.setup.difficulty <= 4 ? state.setup.difficulty : 1;
  // The long wait runs first, then the burst wait. At difficulty 2 with attackInterval 10 and
  // burstInterval 5, the limits are 30 and 20: 31 calls fill the first timer, 21 the second, and
  // call 53 fires.
  if (enemy.attackTimer <= kAttackScale[d] * part.attackInterval) {
    ++enemy.attackTimer;
  } else if (enemy.burstTimer <= kBurstScale[d] * part.burstInterval) {
    ++enemy.burstTimer;
  } else {
    const float aim = enemy.aimAngle;
    // The shot starts 8 pixels from the enemy's centre along the aim.
    FireEnemyShot(state, part.bulletNumber, enemy.x + 8.0f * SinDegrees(aim),
                  enemy.y + 8.0f * CosDegrees(aim), aim, index);
    // Looked up again by index, so nothing depends on the earlier reference staying valid across
    // the shot call.
    Enemy& shooter = state.enemies.items[index];
    // Only the burst wait restarts between shots of one burst; attackTimer stays past its limit
    // until burstCount shots are out, and then the long wait begins again.
    shooter.burstTimer = 0;
    if (++shooter.burstShots == part.burstCount) {
      shooter.burstShots = 0;
      shooter.attackTimer = 0;
    }
  }
}

// Stores an arc as ranges within 0 to 360, cutting one that passes 360 in two: -45 to 45 becomes 0
// to 45 and 315 to 360. Pieces beyond the third are dropped. Two opposite quarter arcs need three
// at most, since only one of them can cross 360.
void AddShieldArc(Enemy& enemy, float low, float high) {
  const float start = ReduceDegrees(low);
  const float end = start + (high - low);
  if (end > 360.0f) {
    if (enemy.shieldArcCount < 3) {
      enemy.shieldArcs[enemy.shieldArcCount][0] = 0.0f;
      enemy.shieldArcs[enemy.shieldArcCount++][1] = end - 360.0f;
    }
    if (enemy.shieldArcCount < 3) {
      enemy.shieldArcs[enemy.shieldArcCount][0] = start;
      enemy.shieldArcs[enemy.shieldArcCount++][1] = 360.0f;
    }
  } else if (enemy.shieldArcCount < 3) {
    enemy.shieldArcs[enemy.shieldArcCount][0] = start;
    enemy.shieldArcs[enemy.shieldArcCount++][1] = end;
  }
}

void StepShield(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  enemy.shieldAngle =
      DirectedAngle(state, enemy, part.shieldDirection, enemy.shieldAngle, part.spinSpeed);
  // Weapons resisted by each defence code (bit i = weapon i); code 5 resists nothing.
  static constexpr uint32_t kResisted[8] = {0x00, 0x11, 0x02, 0x13, 0x0C, 0x00, 0x0E, 0x1F};
  // Resistances and arcs are both rewritten whole on each run, so with several shield parts the
  // one in the highest row decides. Defence codes outside 0 to 7 resist nothing.
  const uint32_t resisted = part.defence >= 0 && part.defence < 8 ? kResisted[part.defence] : 0;
  for (int w = 0; w < 5; ++w) enemy.resist[w] = (resisted >> w) & 1u;
  const float s = enemy.shieldAngle;
  // Must be cleared before the arcs are added, or last frame's would fill the three places. An
  // unknown kind leaves the enemy with no arcs.
  enemy.shieldArcCount = 0;
  switch (part.shieldKind) {
    case 0:
      AddShieldArc(enemy, s - 45.0f, s + 45.0f);
      break;
    case 1:
      AddShieldArc(enemy, s - 45.0f, s + 45.0f);
      AddShieldArc(enemy, s + 135.0f, s + 225.0f);
      break;
    case 2:
      AddShieldArc(enemy, s - 135.0f, s + 135.0f);
      break;
    case 3:
      AddShieldArc(enemy, 0.0f, 360.0f);
      break;
    default:
      break;
  }
}

// The removal comes last because item refers to the record being removed.
void PickUp(PlayState& state, int32_t index) {
  const Enemy& item = state.enemies.items[index];
  PlayerShip& ship = state.ship;
  AddScore(state, 50);
  PlaySound(state, kSoundItemPickup, PanFor(state, item.x));
  // From 950 up the stock is set to the cap rather than added to; 949 still becomes 999.
  auto refill = [](int32_t& stock) { stock = stock >= 950 ? kSpecialStockCap : stock + 50; };
  switch (item.pickupKind) {
    case kPickupMissiles:
      refill(ship.stocks[kWeaponMissile]);
      break;
    case kPickupHoming:
      refill(ship.stocks[kWeaponHomingGun]);
      break;
    case kPickupEnergy:
      ship.energy = ship.energy >= 9001 ? kMaxEnergy : ship.energy + 1000;
      break;
    case kPickupRepair:
      ship.hitPoints += ship.maxHitPoints / 4;
      if (ship.hitPoints > ship.maxHitPoints) ship.hitPoints = ship.maxHitPoints;
      break;
    default:
      break;
  }
  RemoveEnemy(state, index);
}

float SignOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// Ship and enemy collide. Returns false when the enemy was destroyed.
bool Collide(PlayState& state, int32_t index) {
  Enemy& enemy = state.enemies.items[index];
  PlayerShip& ship = state.ship;
  // Taken before any bounce, so the tests and new speeds below all use the velocities at impact.
  const float dvx = ship.vx - enemy.vx, dvy = ship.vy - enemy.vy;
  const bool ram = std::fabs(dvx) > kRamSpeed || std::fabs(dvy) > kRamSpeed;
  if (ram) {
    // A ground enemy throws the ship straight back. Against an airborne one moving the opposite
    // way on an axis, both get fixed speeds on that axis: ship vx 5 against enemy vx -2 gives dvx
    // 7, so the ship leaves at -2 and the enemy at 1. The x axis is tried first.
    if (!enemy.airborne) {
      ship.vx = -ship.vx;
      ship.vy = -ship.vy;
    } else if (SignOf(enemy.vx) * SignOf(ship.vx) < 0.0f) {
      ship.vx = dvx > 0.0f ? -2.0f : 2.0f;
      enemy.vx = dvx > 0.0f ? 1.0f : -1.0f;
    } else if (SignOf(enemy.vy) * SignOf(ship.vy) < 0.0f) {
      ship.vy = dvy > 0.0f ? -2.0f : 2.0f;
      enemy.vy = dvy > 0.0f ? 1.0f : -1.0f;
    } else {
      // No axis is head-on, so the ship takes the reversed relative velocity and the enemy keeps
      // its own: 6 against 1 gives -5.
      ship.vx = -dvx;
      ship.vy = -dvy;
    }
  }
  // While the flash runs or the cheat is on, neither side loses hit points, though the bounce
  // above still happens. Starting the flash here keeps a lasting contact from hurting on every
  // frame.
  if (!ship.damageFlash && !state.cheats.invincible) {
    ship.hitPoints -= ram ? 2 : 1;
    enemy.hitPoints -= ram ? 6.0f : 1.0f;
    StartDamageFlash(ship);
    PlaySound(state, kSoundShipDamage, 0);
    SpawnEffect(state, Trunc(ship.x), Trunc(ship.y), kEffectShipSpark, Trunc(ship.vx),
                Trunc(ship.vy), 0);
  }
  if (enemy.hitPoints <= 0.0f) {
    DestroyEnemyByContact(state, index);
    return false;
  }
  SpawnEffect(state, Trunc(enemy.x), Trunc(enemy.y), kEffectPuff, 0, 0, 0);
  return true;
}

// The four words hold one bit per table row, 128 in all. The lowest set bit is taken and cleared
// each time, which gives the ascending order: bits 3 and 5 of word 1 run rows 35 and 37.
void RunParts(PlayState& state, int32_t index) {
  for (int word = 0; word < 4; ++word) {
    uint32_t bits = state.enemies.items[index].parts[word];
    while (bits != 0) {
      const int row = word * 32 + std::countr_zero(bits);
      bits &= bits - 1;
      const EnemyPart& part = EnemyPartTable[row];
      // Fetched anew for each part, as an earlier part may have run code that works on the whole
      // state.
      Enemy& enemy = state.enemies.items[index];
      switch (part.kind) {
        case kPartGroundBody:
          StepGroundBody(state, enemy, part);
          break;
        case kPartAirBody:
          StepAirBody(state, enemy, part);
          break;
        case kPartAttack:
          StepAttack(state, index, part);
          break;
        case kPartShield:
          StepShield(state, enemy, part);
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

// Sets the velocity for one frame without moving the enemy. Tracking 1 chases the ship, 2 flees, 3
// holds a distance, and other values carry the present motion on. With an acceleration the chosen
// heading adds to the velocity; without one it replaces it.
void MoveByTracking(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  const float speed = static_cast<float>(part.speed);
  const float acceleration = static_cast<float>(part.acceleration);
  float limit = static_cast<float>(part.maxSpeed);
  auto follow = [&](float h) {
    if (part.acceleration != 0) {
      enemy.vx += SinDegrees(h) * kShipThrust * speed * acceleration;
      enemy.vy += CosDegrees(h) * kShipThrust * speed * acceleration;
    } else {
      enemy.vx = SinDegrees(h) * speed;
      enemy.vy = CosDegrees(h) * speed;
    }
  };
  const PlayerShip& ship = state.ship;
  switch (part.tracking) {
    case 1:
      follow(HeadingToShip(state, enemy));
      break;
    case 2: {
      // Turns the body away from the ship when the facing had just pointed it there.
      enemy.bodyAngle = ReduceDegrees(enemy.bodyAngle + 180.0f);
      float dx = enemy.x - ship.x, dy = enemy.y - ship.y;
      // The wrapped copy of the enemy counts only when it is close.
      const float wx = WrappedDelta(dx, state.worldWidthF),
                  wy = WrappedDelta(dy, state.worldHeightF);
      if (std::fabs(wx) < 256.0f) dx = wx;
      if (std::fabs(wy) < 256.0f) dy = wy;
      follow(HeadingFromTo(0.0f, 0.0f, dx, dy));
      limit *= 0.9f;
      break;
    }
    case 3: {
      const float dx = WrappedDelta(enemy.x - ship.x, state.worldWidthF);
      const float dy = WrappedDelta(enemy.y - ship.y, state.worldHeightF);
      // Beyond 240 pixels it closes in, otherwise it backs off, so it hovers around that distance.
      if (FastLength(dx, dy) > 240.0f)
        follow(HeadingToShip(state, enemy));
      else
        follow(HeadingFromTo(0.0f, 0.0f, dx, dy));
      break;
    }
    default:
      if (part.acceleration != 0) {
        const float factor = acceleration * kShipThrust + 1.0f;
        enemy.vx = factor * enemy.vx + static_cast<float>(enemy.walkSign) * 0.5f;
        enemy.vy = factor * enemy.vy + static_cast<float>(enemy.walkSign) * 0.5f;
      } else {
        // Here speed is a multiplier on the velocity: 1 keeps it, 0 stops the enemy.
        enemy.vx *= speed;
        enemy.vy *= speed;
      }
      break;
  }
  // A maxSpeed of 0 means no limit of its own. The clamp works per axis, so a diagonal can be
  // faster than the limit.
  if (part.maxSpeed != 0) {
    enemy.vx = std::fmax(-limit, std::fmin(limit, enemy.vx));
    enemy.vy = std::fmax(-limit, std::fmin(limit, enemy.vy));
  }
  // Written as a negated comparison so that NaN fails it too and becomes -kEnemySpeedLimit.
  if (!(std::fabs(enemy.vx) <= kEnemySpeedLimit))
    enemy.vx = enemy.vx > 0.0f ? kEnemySpeedLimit : -kEnemySpeedLimit;
  if (!(std::fabs(enemy.vy) <= kEnemySpeedLimit))
    enemy.vy = enemy.vy > 0.0f ? kEnemySpeedLimit : -kEnemySpeedLimit;
}

void UpdateEnemies(PlayState& state) {
  // The index advances only past a record that stays. After a pickup or a destroyed enemy the same
  // index is tried again, which relies on the removal having shortened the list.
  for (int32_t j = 0; j < state.enemies.count;) {
    Enemy& enemy = state.enemies.items[j];
    if (enemy.appearanceDelay != 0) {
      // A negative delay counts down without reaching 0, so that enemy stays out; the guard stops
      // the decrement from overflowing. A delay of 1 skips exactly one frame.
      if (enemy.appearanceDelay > INT32_MIN) --enemy.appearanceDelay;
      ++j;
      continue;
    }
    if (enemy.dormant) {
      ++j;
      continue;
    }
    const PlayerShip& ship = state.ship;
    // Contact needs a live mission, but the parts below run either way.
    if (std::fabs(ship.x - enemy.x) < kContactRange &&
        std::fabs(ship.y - enemy.y) < kContactRange && MissionLive(state)) {
      if (enemy.pickupKind != kPickupNone) {
        PickUp(state, j);
        continue;
      }
      if (!Collide(state, j)) continue;
    }
    RunParts(state, j);
    Enemy& moved = state.enemies.items[j];
    WrapEnemyPosition(state, moved.x, moved.y);
    ++j;
  }
  CompactRecords(state.enemyShots);
  CompactRecords(state.playerShots);
}

}  // namespace dusk
