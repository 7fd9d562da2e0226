// Ground units: they stand on a surface (floor, walls or ceiling), walk along it, turn at slopes
// and outer corners, jump off it and land on the far side of a gap.

#include <cmath>

#include "game/play/enemy_parts.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr int32_t kJumpEnd = 168;
constexpr int32_t kJumpCooldown = -3;
constexpr int32_t kCornerLimit = 22;
constexpr int32_t kTurnHold = 16;
constexpr int32_t kRetreatHold = 16;
constexpr float kProbeDepth = 28.0f;
constexpr float kLandingProbe = 8.0f;
constexpr float kLandingStep = 5.0f;
constexpr float kTurnStep = 8.0f;
// The jump's height profile in ten-frame steps: lift off, hang, come back down.
constexpr float kJumpProfile[17] = {-5,     -4,    -3,   -2, -1, -0.5f, -0.25f, -0.125f, 0,
                                    0.125f, 0.25f, 0.5f, 1,  2,  3,     4,      5};

struct Direction {
  float x, y;
};

// Unit step from the unit into the surface it stands on.
Direction IntoSurface(int32_t side) {
  switch (side) {
    case kSideCeiling:
      return {0, -1};
    case kSideRightWall:
      return {1, 0};
    case kSideFloor:
      return {0, 1};
    default:
      return {-1, 0};
  }
}

float SurfaceAngleOf(int32_t side) {
  static constexpr float kAngles[4] = {0.0f, 270.0f, 180.0f, 90.0f};
  return side >= 0 && side < 4 ? kAngles[side] : 180.0f;
}

bool SolidAtPixel(const PlayState& state, float x, float y) {
  return IsSolidAt(state, x / 32.0f, y / 32.0f, false);
}

int SlopeAtPixel(const PlayState& state, float x, float y) {
  return SlopeSideAtCell(state, x / 32.0f, y / 32.0f);
}

void OwnCell(const Enemy& enemy, int32_t& cellX, int32_t& cellY) {
  cellX = Trunc(enemy.x) / 32;
  cellY = Trunc(enemy.y) / 32;
}

void Snap(Enemy& enemy) {
  int32_t cx = 0, cy = 0;
  OwnCell(enemy, cx, cy);
  switch (enemy.terrainSide) {
    case kSideCeiling:
      enemy.y = static_cast<float>(32 * cy);
      break;
    case kSideRightWall:
      enemy.x = static_cast<float>(32 * cx + 30);
      break;
    case kSideFloor:
      enemy.y = static_cast<float>(32 * cy + 30);
      break;
    default:
      enemy.x = static_cast<float>(32 * cx);
      break;
  }
}

void Move(Enemy& enemy) {
  enemy.x += enemy.vx;
  enemy.y += enemy.vy;
}

void RiseFromCooldown(Enemy& enemy) {
  if (enemy.jumpCounter < 0) ++enemy.jumpCounter;
}

// Velocity down a slope chip met at the unit's own cell.
void SlopeVelocityOwnCell(Enemy& enemy, int slope) {
  const int32_t side = enemy.terrainSide;
  if (slope == 2) {
    const bool upper = side == kSideCeiling || side == kSideRightWall;
    enemy.vx = upper ? -2.0f : 2.0f;
    enemy.vy = upper ? 2.0f : -2.0f;
  } else {
    const float d = (side == kSideCeiling || side == kSideLeftWall) ? 2.0f : -2.0f;
    enemy.vx = enemy.vy = d;
  }
}

// Velocity onto a slope chip met by the probe below the unit.
void SlopeVelocityProbe(Enemy& enemy, int slope) {
  const int32_t side = enemy.terrainSide;
  if (slope == 1) {
    const float d = (side == kSideRightWall || side == kSideFloor) ? 2.0f : -2.0f;
    enemy.vx = enemy.vy = d;
  } else {
    const bool lower = side == kSideFloor || side == kSideLeftWall;
    enemy.vx = lower ? -2.0f : 2.0f;
    enemy.vy = lower ? 2.0f : -2.0f;
  }
}

// Goes around an outer corner onto the adjacent face of the same block.
void TurnOuterCorner(Enemy& enemy) {
  struct Turn {
    int32_t side;
    float dx, dy;
    bool flip;
  };
  // [side][walking with sign +1]
  static constexpr Turn kTurns[4][2] = {
      {{kSideRightWall, -4, -4, false}, {kSideLeftWall, 4, -4, true}},
      {{kSideFloor, 4, -4, true}, {kSideCeiling, 4, 4, false}},
      {{kSideRightWall, -4, 4, true}, {kSideLeftWall, 4, 4, false}},
      {{kSideFloor, -4, -4, false}, {kSideCeiling, -4, 4, true}},
  };
  ++enemy.cornerCount;
  RiseFromCooldown(enemy);
  const int32_t side = enemy.terrainSide >= 0 && enemy.terrainSide < 4 ? enemy.terrainSide : 2;
  const Turn& turn = kTurns[side][enemy.walkSign == 1 ? 1 : 0];
  enemy.terrainSide = turn.side;
  enemy.x += turn.dx;
  enemy.y += turn.dy;
  enemy.surfaceAngle = SurfaceAngleOf(turn.side);
  if (turn.flip) enemy.walkSign = -enemy.walkSign;
}

void TurnBody(const PlayState& state, Enemy& enemy, const EnemyPart& part) {
  if (part.facing == kDirTowardShip) {
    enemy.bodyAngle = WrappedHeading(state, enemy.x, enemy.y, state.ship.x, state.ship.y);
    return;
  }
  const float t = enemy.surfaceAngle;
  float b = enemy.bodyAngle;
  if (b == t) return;
  float d = t - b;
  if (b > 180.0f && t == 0.0f) d += 360.0f;
  if (t > 180.0f && b == 0.0f) d -= 360.0f;
  if (d < -180.0f) d = -(d + 360.0f);
  b += d > 0.0f ? kTurnStep : -kTurnStep;
  b = ReduceDegrees(b);
  if (t - kTurnStep <= b && b < t + kTurnStep) b = t;
  enemy.bodyAngle = b;
}

// One frame of a jump in progress (counter > 0).
void StepJump(const PlayState& state, Enemy& enemy, const EnemyPart& part) {
  const Direction into = IntoSurface(enemy.terrainSide);
  const int32_t step = (enemy.jumpCounter - 1) / 10;
  const float profile = kJumpProfile[step < 0 ? 0 : (step > 16 ? 16 : step)];
  const float m = part.jump < 11 ? 1.0f : 2.0f;
  enemy.x += m * profile * into.x;
  enemy.y += m * profile * into.y;
  if (++enemy.jumpCounter >= kJumpEnd) enemy.jumpCounter = kJumpCooldown;
  if (profile > 0.0f) {
    const float px = enemy.x + kLandingProbe * into.x, py = enemy.y + kLandingProbe * into.y;
    if (SolidAtPixel(state, px, py) || SlopeAtPixel(state, px, py) != 0) enemy.jumpCounter = 0;
  } else if (profile < 0.0f) {
    if (SolidAtPixel(state, enemy.x - kProbeDepth * into.x, enemy.y - kProbeDepth * into.y)) {
      enemy.jumpCounter = 0;
      enemy.terrainSide = (enemy.terrainSide + 2) % 4;
      enemy.surfaceAngle = enemy.bodyAngle = SurfaceAngleOf(enemy.terrainSide);
    }
  }
}

void Walk(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  int32_t cx = 0, cy = 0;
  OwnCell(enemy, cx, cy);
  const float cellX = static_cast<float>(cx), cellY = static_cast<float>(cy);
  if (enemy.turnHold != 0) {
    --enemy.turnHold;
    RiseFromCooldown(enemy);
    Move(enemy);
  } else if (IsSolidAt(state, cellX, cellY, false)) {
    enemy.walkSign = -enemy.walkSign;
    enemy.vx = -enemy.vx;
    enemy.vy = -enemy.vy;
    Move(enemy);
    Move(enemy);
    return;  // no turning of the body this frame
  } else if (int slope = SlopeSideAtCell(state, cellX, cellY); slope != 0) {
    RiseFromCooldown(enemy);
    Snap(enemy);
    SlopeVelocityOwnCell(enemy, slope);
    enemy.turnHold = kTurnHold;
  } else {
    const Direction into = IntoSurface(enemy.terrainSide);
    const float px = enemy.x + kProbeDepth * into.x, py = enemy.y + kProbeDepth * into.y;
    const bool alongX = enemy.terrainSide == kSideCeiling || enemy.terrainSide == kSideFloor;
    if (SolidAtPixel(state, px, py)) {
      enemy.jumpCounter = 0;
      enemy.cornerCount = 0;
      Snap(enemy);
      MoveByTracking(state, enemy, part);
      if (alongX)
        enemy.vy = 0.0f;
      else
        enemy.vx = 0.0f;
      Move(enemy);
    } else if (enemy.jumpCounter < 0) {
      enemy.x += kLandingStep * into.x;
      enemy.y += kLandingStep * into.y;
      if (alongX)
        enemy.x += enemy.vx;
      else
        enemy.y += enemy.vy;
    } else if (int probeSlope = SlopeAtPixel(state, px, py); probeSlope != 0) {
      Snap(enemy);
      SlopeVelocityProbe(enemy, probeSlope);
      enemy.turnHold = kTurnHold;
    } else {
      TurnOuterCorner(enemy);
    }
  }
  TurnBody(state, enemy, part);
}

// One frame of the surface rules: a jump, or a step of the walk.
void FollowSurface(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  if ((part.jump != 0 && enemy.jumpCounter == 0) || enemy.cornerCount >= kCornerLimit) {
    enemy.cornerCount = 0;
    const int32_t period = 451 - ((part.jump - 1) % 10) * 50;
    if (period != 0 && state.missionClock % period == 0) {
      enemy.jumpCounter = 1;
      return;
    }
  }
  if (enemy.jumpCounter > 0) {
    StepJump(state, enemy, part);
    return;
  }
  Walk(state, enemy, part);
}

// Undoes a step that buried the unit: it stays where it was and turns back. A rising jump
// comes down again (the counter mirrored onto the falling half of the profile); a falling one
// ends where it is, and the walk finds the surface below.
void TurnBack(Enemy& enemy, const Enemy& before) {
  enemy = before;
  if (before.jumpCounter > 0) {
    const bool rising = (before.jumpCounter - 1) / 10 < 8;
    enemy.jumpCounter = rising ? kJumpEnd - before.jumpCounter : 0;
    return;
  }
  enemy.walkSign = -enemy.walkSign;
  enemy.vx = -enemy.vx;
  enemy.vy = -enemy.vy;
  // Back along its own track for a moment before the surface rules take over again, or a
  // slope's fixed direction would send it straight back into the rock.
  enemy.turnHold = kRetreatHold;
}

}  // namespace

// The surface rules alone can carry a unit into rock (a turn hold across a one-cell slope, a
// corner turn beside a ledge, a landing step past the surface), where it would rock to and fro
// out of every shot's reach for the rest of the mission: a step that buries it is not taken.
void StepGroundBody(PlayState& state, Enemy& enemy, const EnemyPart& part) {
  const Enemy before = enemy;
  FollowSurface(state, enemy, part);
  if (BuriedInRock(state, enemy.x, enemy.y) && !BuriedInRock(state, before.x, before.y))
    TurnBack(enemy, before);
}

}  // namespace dusk
