// The ship's movement: thrust, terrain contact and bounces, crash damage, drag and gravity,
// and the end-of-frame checks on its hit points.

#include <algorithm>
#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

// Negative is upward, since y grows downward.
constexpr float kLiftOffKick = -0.3f;
constexpr float kRestingSpeed = 0.09f;
constexpr float kCrashSpeed = 4.0f;
constexpr float kProbeReach = 4.0f;
constexpr const char* kDestroyedText =
    "missions failed !!         \npursuit plane was destroyed\n\n       --game over--       \n\n"
    "                  try again";

// Zero counts as negative, so the result is never 0 and the slope responses still push when a
// component is 0.
float Sign(float v) { return v > 0.0f ? 1.0f : -1.0f; }

void ClampVelocity(PlayerShip& ship) {
  // Each axis is limited on its own, so a diagonal can be faster than kShipMaxSpeed.
  ship.vx = std::clamp(ship.vx, -kShipMaxSpeed, kShipMaxSpeed);
  ship.vy = std::clamp(ship.vy, -kShipMaxSpeed, kShipMaxSpeed);
}

bool ThrustApplies(const PlayState& state) {
  return state.input.fire2 && state.ship.energy > 0 && !state.ship.ended;
}

void ApplyThrust(PlayState& state) {
  PlayerShip& ship = state.ship;
  // Energy drains only in a live mission outside debug mode; the thrust itself works either way.
  if (!state.cheats.debugMode && MissionLive(state)) --ship.energy;
  const float a = ShipAimHeading(state);
  const float s = SinDegrees(a), c = CosDegrees(a);
  // Only a ship at rest on the ground gets the kick. At 0.3 it already exceeds kRestingSpeed, so
  // an upward thrust clears the touching flag in the same frame.
  const bool kick = ship.vy == 0.0f && ship.touching;
  ship.vx += s * kShipThrust;
  ship.vy += c * kShipThrust + (kick ? kLiftOffKick : 0.0f);
  SpawnEffect(state, Trunc(ship.x - 10.0f * s), Trunc(ship.y - 10.0f * c), kEffectExhaust,
              -Trunc(2.0f * s), -Trunc(2.0f * c), 0);
}

// Responses of the half-height slope classes 3 to 6; (vx, vy) are the old velocity.
void HalfSlopeResponse(PlayState& state, int shape, float vx, float vy) {
  PlayerShip& ship = state.ship;
  const float ax = std::fabs(vx), ay = std::fabs(vy);
  const float sx = Sign(vx), sy = Sign(vy);
  float nx = vx, ny = vy, dx = 0, dy = 0;
  // Mainly sideways motion takes the first branch of each class; equal speeds take the other.
  const bool flat = ay < ax;
  switch (shape) {
    case 3:
      if (flat) {
        if (vx < 0) {
          nx = vx / 16 - ay - 0.5f * sy;
          ny = -vx - 0.5f * sx;
          dx = 2;
          dy = 2;
        } else {
          nx = ay + vx / 16 - 0.5f * sy;
          ny = -vx - 0.5f * sx;
          dx = -2;
          dy = -2;
        }
      } else if (vy < 0 && IsSolidWideAt(state, ship.x / 32, ship.y / 32 - 1, true)) {
        nx = ay - 0.5f * sy;
        ny = ax + ay / 16 - 0.5f * sx;
        dx = 2;
        dy = 2;
      } else {
        nx = -ay - 0.5f * sy;
        ny = -ax - ay / 16 - 0.5f * sx;
        dx = -2;
        dy = -2;
      }
      break;
    case 4:
      if (flat) {
        if (vx < 0) {
          nx = vx / 16 + ay + 0.5f * sy;
          ny = vx + sx;
          dx = 2;
          dy = -2;
        } else {
          // With velocity (4, 1) this gives nx = 0.25 - 1 + 0.5 = -0.25 and ny = 4 - 1 = 3, so the
          // sideways speed turns downward.
          nx = vx / 16 - ay + 0.5f * sy;
          ny = vx - sx;
          dx = -2;
          dy = 2;
        }
      } else if (vy < 0) {
        nx = 0.5f * sy - ay;
        ny = vx + ay / 16 - sx;
        dx = -2;
        dy = 2;
      } else {
        nx = ay + 0.5f * sy;
        ny = vx - ay / 16 - sx;
        dx = 2;
        dy = -2;
      }
      break;
    case 5:
      if (flat) {
        // With velocity (2, 1) this gives (-1.2, -2.5), and the ship is shifted by (-2, -2).
        nx = -vy - vx / 10;
        ny = -vx - 0.5f * sy;
        dx = dy = vx < 0 ? 2.0f : -2.0f;
      } else {
        nx = -vy;
        ny = vy / 10 - vx - 0.5f * sx;
        // Upward motion counts only if the cell above is solid; otherwise the sign of vx picks the
        // direction of the shift.
        const bool up =
            (vy < 0 && IsSolidWideAt(state, ship.x / 32, ship.y / 32 - 1, true)) || vx < 0;
        dx = dy = up ? 2.0f : -2.0f;
      }
      break;
    case 6:
      if (flat) {
        nx = vx / 16 + vy;
        ny = vx - 0.5f * sy;
        if (vx < 0) {
          dx = 2;
          dy = -2;
        } else {
          dx = -2;
          dy = 2;
        }
      } else {
        nx = vy;
        ny = vy / 16 + vx - 0.5f * sx;
        if (vy < 0) {
          dx = -2;
          dy = 2;
        } else {
          dx = 2;
          dy = -2;
        }
      }
      break;
    default:
      break;
  }
  // Written back only here, after the branches have worked from the old velocity. The 2-pixel
  // shift moves the ship off the slope it met.
  ship.vx = nx;
  ship.vy = ny;
  ship.x += dx;
  ship.y += dy;
}

// Pushes the ship one pixel toward each free neighbour of the probed cell.
void NudgeOut(PlayState& state, int32_t cellX, int32_t cellY) {
  static constexpr int kOffsets[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& offset : kOffsets) {
    // Free neighbours on opposite sides cancel out, so the ship moves only along an axis where
    // just one side is free.
    if (!IsSolidAt(state, static_cast<float>(cellX + offset[0]),
                   static_cast<float>(cellY + offset[1]), true)) {
      state.ship.x += static_cast<float>(offset[0]);
      state.ship.y += static_cast<float>(offset[1]);
    }
  }
}

void ProbeTerrain(PlayState& state) {
  PlayerShip& ship = state.ship;
  for (int probe = 0; probe < 3; ++probe) {
    // Probe 0 looks ahead vertically, probe 1 horizontally and probe 2 along both, four frames of
    // motion away. Position and velocity are read afresh each time, so later probes see what
    // earlier ones changed.
    const float px = probe == 0 ? ship.x : ship.x + kProbeReach * ship.vx;
    const float py = probe == 1 ? ship.y : ship.y + kProbeReach * ship.vy;
    int32_t cellX = 0, cellY = 0;
    CellFromPixelXY(state, px, py, cellX, cellY);
    const int shape = ShipShapeOf(ChipAtCell(state, cellX, cellY));
    if (shape == 0) continue;
    const bool wasTouching = ship.touching != 0;
    const float vx = ship.vx, vy = ship.vy;
    if (shape == 7) {
      // Speeds of 0.18 or less drop to exactly 0, which ends the bouncing and gives ApplyThrust
      // the rest state it looks for.
      if (probe == 0 && !wasTouching) ship.vy = std::fabs(vy) > 0.18f ? -vy : 0.0f;
      // Not held back by an earlier contact, so in a corner probe 0 can flip vy and this one vx.
      if (probe == 1) ship.vx = -vx;
      if (probe == 2 && !wasTouching) {
        ship.vy = std::fabs(vy) > 0.15f ? -vy : 0.0f;
        ship.vx = std::fabs(vx) > 0.15f ? -vx : 0.0f;
      }
    } else {
      if (!wasTouching) {
        if (shape == 1) {
          // Swaps the axes using the saved old velocity: falling straight down at (0, 2) becomes
          // (-2.5, 0.2).
          ship.vx = -vy - 0.5f * Sign(vy);
          ship.vy = -vx - 0.2f * Sign(vx);
        } else if (shape == 2) {
          ship.vx = vy + 0.5f * Sign(vy);
          ship.vy = vx + 0.2f * Sign(vx);
        } else {
          HalfSlopeResponse(state, shape, vx, vy);
        }
      }
      NudgeOut(state, cellX, cellY);
    }
    // Stays set across frames until UpdateShipPhysics sees a speed of at least kRestingSpeed on
    // either axis.
    ship.touching = 1;
  }
}

void ContactConsequences(PlayState& state) {
  PlayerShip& ship = state.ship;
  ship.contactFriction = kShipContactFriction;
  // The speed is taken after the bounce, and exactly 4 does no damage.
  if (FastLength(ship.vx, ship.vy) <= kCrashSpeed) return;
  // A running damage flash shields the ship, so a series of hard contacts costs one point per
  // flash.
  if (!ship.damageFlash && !ship.ended && !state.cheats.invincible) {
    ship.hitPoints -= 1;
    StartDamageFlash(ship);
    PlaySound(state, kSoundGroundDamage, 0);
    SpawnEffect(state, Trunc(ship.x), Trunc(ship.y), kEffectShipSpark, Trunc(ship.vx),
                Trunc(ship.vy), 0);
  }
  SpawnEffect(state, Trunc(ship.x), Trunc(ship.y), kEffectTerrainSpark, 0, 0, 0);
}

void MoveShip(PlayState& state, bool thrusting) {
  PlayerShip& ship = state.ship;
  ship.x += ship.vx;
  ship.y += ship.vy;
  const float drag = kShipDrag + ship.contactFriction;
  ship.vx /= drag;
  ship.vy /= drag;
  // The extra friction fades over the frames after contact instead of ending at lift-off.
  ship.contactFriction = ship.contactFriction > 0.0f ? ship.contactFriction - 0.01f : 0.0f;
  // Gravity is off while touching, so a resting ship keeps vy at 0. In the air, scaling alone
  // could never change the sign of vy; the added step between -0.1 and 0.1 carries the ship over
  // the top of its climb.
  if (!ship.touching) {
    if (ship.vy > 0.1f)
      ship.vy *= kShipFallFactor;
    else if (ship.vy < -0.1f)
      ship.vy /= kShipFallFactor;
    else
      ship.vy += thrusting ? 0.01f : 0.1f;
  }
  ClampVelocity(ship);
  WrapShotPosition(state, ship.x, ship.y);
}

}  // namespace

float ShipAimHeading(const PlayState& state) {
  const PlayInput& input = state.input;
  // Measured from the window centre to the cursor; the ship's map position plays no part.
  return HeadingFromTo(
      static_cast<float>(input.windowWidth) / 2.0f, static_cast<float>(input.windowHeight) / 2.0f,
      static_cast<float>(input.cursorWindowX), static_cast<float>(input.cursorWindowY));
}

void StartDamageFlash(PlayerShip& ship) {
  ship.damageFlash = 1;
  ship.flashSubCounter = 0;
  ship.flashSteps = 0;
}

void UpdateShipPhysics(PlayState& state) {
  PlayerShip& ship = state.ship;
  ClampVelocity(ship);
  const bool thrusting = ThrustApplies(state);
  if (thrusting) ApplyThrust(state);
  // Comes after thrust, so a lift-off is noticed at once, and before the probe, which runs only
  // for a ship that is not touching.
  if (ship.touching && (std::fabs(ship.vx) >= kRestingSpeed || std::fabs(ship.vy) >= kRestingSpeed))
    ship.touching = 0;
  if (!ship.touching && !ship.ended) ProbeTerrain(state);
  if (ship.touching) ContactConsequences(state);
  MoveShip(state, thrusting);
}

void UpdateDamageFlash(PlayState& state) {
  PlayerShip& ship = state.ship;
  if (!ship.damageFlash) return;
  // One step every 3 calls and 10 steps in all, so a flash lasts 30 frames.
  if (++ship.flashSubCounter > 2) {
    ship.flashSubCounter = 0;
    if (++ship.flashSteps >= 10) {
      ship.damageFlash = 0;
      ship.flashSteps = 0;
    }
  }
}

void CheckShipDestruction(PlayState& state) {
  PlayerShip& ship = state.ship;
  // Read before StartGameOver can run, so the end timer does not advance on the frame the ship is
  // destroyed.
  const bool endedBefore = ship.ended != 0;
  // A ship with exactly 0 hit points is still flying; only going below 0 destroys it.
  if (ship.hitPoints < 0) {
    if (ship.ended) {
      ship.hitPoints = 0;
    } else if (!state.cheats.debugMode) {
      ship.hitPoints = 0;
      StartGameOver(state, kDestroyedText);
    }
  }
  if (endedBefore) {
    ++ship.endTimer;
    ship.hitPoints = 0;
  }
}

// Gives 500, 250 and then 170 for difficulties 0, 1 and 2, the last being 166 raised to the floor.
int32_t MaxHitPointsFor(int32_t difficulty) { return std::max(500 / (difficulty + 1), 170); }

int32_t SpecialStockFor(int32_t difficulty) {
  // Integer division at each term: 400, 150 and 93 for difficulties 0, 1 and 2.
  return 300 / (2 * difficulty + 1) + 100 / (difficulty + 1);
}

}  // namespace dusk
