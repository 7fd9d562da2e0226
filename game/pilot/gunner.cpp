#include "game/pilot/gunner.h"

#include <cmath>

#include "game/pilot/route_field.h"
#include "game/play/play_state.h"
#include "game/play/world.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {

namespace {

constexpr float kShotSpeed = 8.0f;
constexpr float kSpinFactor = 0.6f;  // degrees per frame per step of a part's spin speed
constexpr float kStrikeReach = 12.0f;  // shots strike within 16 pixels; keep a margin
constexpr float kMissileReach = 260.0f;  // missiles start slowly: only at close range
constexpr float kNonTargetExtra = 400.0f;
constexpr int32_t kMissileReserve = 10;
constexpr float kForbiddenMargin = 28.0f;  // a shot strikes within 16 on both axes
constexpr float kForbiddenBlast = 64.0f;   // a blast reaches 48  // kept for units that crawl into rock
constexpr float kBurstOvershoot = 24.0f;
constexpr float kBurstReach = 40.0f;       // the blast reaches 48 on both axes
constexpr float kStrikeClearance = 20.0f;  // a shot strikes within 16
constexpr int32_t kGuidedSlow = 19, kGuidedFast = 20;  // enemy bullet numbers
constexpr float kGuidedThreat = 300.0f;
constexpr float kShotThreat = 60.0f;
constexpr float kThreatCap = 900.0f;
constexpr float kPreferredBonus = 600.0f;
constexpr int32_t kPenaltyCode = 4;
constexpr int32_t kGameOverCode = 9;
constexpr int32_t kTargetCode = 3;
// Weapons in the order the gunner tries them: the quick guns first, the stocked ones when a
// shield stops the guns from this side.
constexpr int32_t kWeaponOrder[] = {kWeaponMachineGun, kWeaponTwoWayGun, kWeaponMissile,
                                    kWeaponHomingGun};

// How far a spinning shield turns per frame (its picture turns as visibly), 0 for a still one.
float ShieldSpin(const Enemy& enemy) {
  for (int row = 0; row < kEnemyPartCount; ++row) {
    if (!EnemyHasPart(enemy, row)) continue;
    const EnemyPart& part = EnemyPartTable[row];
    if (part.kind != kPartShield) continue;
    if (part.shieldDirection == kDirRotateClockwise) return -part.spinSpeed * kSpinFactor;
    if (part.shieldDirection == kDirRotateCounterClockwise) return part.spinSpeed * kSpinFactor;
  }
  return 0.0f;
}

// Whether the shield stops a shot of `weapon` flying along `shotHeading` when it arrives
// `frames` from now (a spinning shield's arcs move on meanwhile).
bool ShieldBlocks(const Enemy& enemy, int32_t weapon, float shotHeading, float frames) {
  if (!enemy.resist[weapon]) return false;
  const float d = ReduceDegrees(shotHeading - 180.0f - ShieldSpin(enemy) * frames);
  for (int32_t i = 0; i < enemy.shieldArcCount && i < 3; ++i)
    if (d >= enemy.shieldArcs[i][0] && d <= enemy.shieldArcs[i][1]) return true;
  return false;
}

// Where to aim so a shot of speed 8 meets the enemy, as offsets from the ship.
void LeadOffset(const PlayState& state, const Enemy& enemy, float& dx, float& dy) {
  const float ex = WrappedDelta(enemy.x - state.ship.x, state.worldWidthF);
  const float ey = WrappedDelta(enemy.y - state.ship.y, state.worldHeightF);
  dx = ex;
  dy = ey;
  for (int i = 0; i < 2; ++i) {
    const float t = std::sqrt(dx * dx + dy * dy) / kShotSpeed;
    dx = ex + enemy.vx * t;
    dy = ey + enemy.vy * t;
  }
}

}  // namespace

bool HasStock(const PlayState& state, int32_t weapon) {
  return state.ship.stocks[weapon] > 0;
}

bool WorthShooting(const PlayState& state, int32_t enemy) {
  const Enemy& e = state.enemies.items[enemy];
  return e.pickupKind == kPickupNone && IsEnemyActive(e) && e.defeatCode != kPenaltyCode &&
         e.defeatCode != kGameOverCode;
}

// An aim (offsets from the ship) for a missile that bursts on rock within the blast's reach of
// the enemy, without passing close enough to strike the enemy (and its shield) first.
bool BesideRockAim(const PlayState& state, const Enemy& enemy, float& aimX, float& aimY) {
  static constexpr float kOffsets[][2] = {{28, 0}, {-28, 0}, {0, 28}, {0, -28},
                                          {24, 24}, {-24, 24}, {24, -24}, {-24, -24}};
  const float ex = WrappedDelta(enemy.x - state.ship.x, state.worldWidthF);
  const float ey = WrappedDelta(enemy.y - state.ship.y, state.worldHeightF);
  for (const auto& offset : kOffsets) {
    const float px = ex + offset[0], py = ey + offset[1];
    const float length = std::sqrt(px * px + py * py);
    if (length < 1.0f) continue;
    // Follow the aim a little past the point: the burst is wherever the rock begins.
    const float reach = length + kBurstOvershoot;
    const float fx = px / length * reach, fy = py / length * reach;
    float bx = 0, by = 0;
    if (!FirstRock(state, state.ship.x, state.ship.y, state.ship.x + fx, state.ship.y + fy, 0.0f,
                   bx, by))
      continue;
    const float burstX = WrappedDelta(bx - state.ship.x, state.worldWidthF);
    const float burstY = WrappedDelta(by - state.ship.y, state.worldHeightF);
    if (std::fabs(burstX - ex) >= kBurstReach || std::fabs(burstY - ey) >= kBurstReach) continue;
    // The flight to the burst must keep clear of the enemy's strike box.
    bool clear = true;
    const float burstLength = std::sqrt(burstX * burstX + burstY * burstY);
    for (float t = 0.0f; t <= burstLength && clear; t += 4.0f) {
      const float sx = burstX / burstLength * t, sy = burstY / burstLength * t;
      if (std::fabs(sx - ex) < kStrikeClearance && std::fabs(sy - ey) < kStrikeClearance) clear = false;
    }
    if (!clear) continue;
    aimX = px;
    aimY = py;
    return true;
  }
  return false;
}

// Whether a shot along (aimX, aimY) from the ship could strike, or a missile's burst at its end
// reach, an enemy that must not be destroyed (a penalty or a game-over record).
bool EndangersForbidden(const PlayState& state, float aimX, float aimY, bool missile) {
  const float length = std::sqrt(aimX * aimX + aimY * aimY);
  if (length < 1.0f) return false;
  const float ux = aimX / length, uy = aimY / length;
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    if (e.pickupKind != kPickupNone || !IsEnemyActive(e)) continue;
    if (e.defeatCode != kPenaltyCode && e.defeatCode != kGameOverCode) continue;
    const float fx = WrappedDelta(e.x - state.ship.x, state.worldWidthF);
    const float fy = WrappedDelta(e.y - state.ship.y, state.worldHeightF);
    const float along = fx * ux + fy * uy;
    const float across = std::fabs(fx * uy - fy * ux);
    if (along > -kForbiddenMargin && along < length + kForbiddenMargin && across < kForbiddenMargin)
      return true;
    if (missile && std::fabs(fx - aimX) < kForbiddenBlast && std::fabs(fy - aimY) < kForbiddenBlast)
      return true;
  }
  return false;
}

// How urgently an enemy should be silenced: its shots on screen, guided missiles most (the
// ship cannot outrun them).
float ThreatOf(const PlayState& state, int32_t enemy) {
  float threat = 0.0f;
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    const EnemyShot& shot = state.enemyShots.items[i];
    if (shot.owner != enemy || !OnScreen(state, shot.x, shot.y, 0.0f)) continue;
    threat += (shot.bullet == kGuidedSlow || shot.bullet == kGuidedFast) ? kGuidedThreat : kShotThreat;
  }
  return threat < kThreatCap ? threat : kThreatCap;
}

bool PlanShot(const PlayState& state, float preferredX, float preferredY, ShotOrder& order) {
  float bestScore = 1.0e9f;
  order.enemy = -1;
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    if (!WorthShooting(state, j)) continue;
    const Enemy& enemy = state.enemies.items[j];
    if (!OnScreen(state, enemy.x, enemy.y, -8.0f)) continue;
    float dx = 0, dy = 0;
    LeadOffset(state, enemy, dx, dy);
    const float distance = std::sqrt(dx * dx + dy * dy);
    const bool direct =
        ClearLine(state, state.ship.x, state.ship.y, enemy.x, enemy.y, kStrikeReach) &&
        ClearLine(state, state.ship.x, state.ship.y, state.ship.x + dx, state.ship.y + dy,
                  kStrikeReach);
    // No clear line: a missile bursting on the rock beside the enemy may still reach it.
    const bool blast = !direct && HasStock(state, kWeaponMissile) && distance < kMissileReach &&
                       BlastReaches(state, state.ship.x, state.ship.y, enemy.x, enemy.y);
    if (!direct && !blast) continue;
    if (blast) {
      dx = WrappedDelta(enemy.x - state.ship.x, state.worldWidthF);
      dy = WrappedDelta(enemy.y - state.ship.y, state.worldHeightF);
    }
    const float heading = HeadingFromTo(0.0f, 0.0f, dx, dy);
    int32_t weapon = blast ? kWeaponMissile : -1;
    for (int32_t w : kWeaponOrder) {
      if (weapon >= 0) break;
      if (!HasStock(state, w) || ShieldBlocks(enemy, w, heading, distance / kShotSpeed)) continue;
      if (w == kWeaponMissile && distance > kMissileReach) continue;
      weapon = w;
      break;
    }
    // Behind a shield that resists the guns, a missile bursting on the rock beside the enemy
    // hurts it whatever the shield does.
    const bool shielded = enemy.shieldArcCount > 0 && enemy.resist[kWeaponMachineGun];
    if ((weapon < 0 || shielded) && state.ship.stocks[kWeaponMissile] > kMissileReserve &&
        distance < kMissileReach && BesideRockAim(state, enemy, dx, dy)) {
      weapon = kWeaponMissile;
    }
    if (weapon < 0) continue;
    if (EndangersForbidden(state, dx, dy, weapon == kWeaponMissile) ||
        (weapon == kWeaponTwoWayGun && EndangersForbidden(state, -dx, -dy, false)))
      continue;
    float score = distance + (enemy.defeatCode == kTargetCode ? 0.0f : kNonTargetExtra) -
                  ThreatOf(state, j);
    if (preferredX >= 0.0f && std::fabs(WrappedDelta(enemy.x - preferredX, state.worldWidthF)) < 48 &&
        std::fabs(WrappedDelta(enemy.y - preferredY, state.worldHeightF)) < 48)
      score -= kPreferredBonus;
    if (score >= bestScore) continue;
    bestScore = score;
    order.enemy = j;
    order.weapon = weapon;
    // Homing shots lock on where the cursor sits: put it on the enemy itself.
    const float ax = weapon == kWeaponHomingGun ? WrappedDelta(enemy.x - state.ship.x, state.worldWidthF) : dx;
    const float ay = weapon == kWeaponHomingGun ? WrappedDelta(enemy.y - state.ship.y, state.worldHeightF) : dy;
    // The cursor must stay on the window; scale the aim point in when it lies outside.
    float scale = 1.0f;
    const float halfW = static_cast<float>(state.input.windowWidth) / 2.0f - 2.0f;
    const float halfH = static_cast<float>(state.input.windowHeight) / 2.0f - 2.0f;
    if (std::fabs(ax) * scale > halfW) scale = halfW / std::fabs(ax);
    if (std::fabs(ay) * scale > halfH) scale = halfH / std::fabs(ay);
    order.cursorX = static_cast<int32_t>(std::lround(state.input.windowWidth / 2 + ax * scale));
    order.cursorY = static_cast<int32_t>(std::lround(state.input.windowHeight / 2 + ay * scale));
  }
  return order.enemy >= 0;
}

}  // namespace dusk
