// The enemies' shots in flight: each bullet class's motion, hits on the ship and what happens
// when a shot meets terrain (sparks, blasts, bounces).

#include <algorithm>
#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

// Beam ages in frames: harmless below 60, harmful from 60 to 260, removed at 261.
constexpr int32_t kBeamActiveAge = 60;
constexpr int32_t kBeamSpentAge = 260;
// Multiplies the velocity, so terrain is looked up four frames of travel ahead.
constexpr float kProbeReach = 4.0f;
constexpr int32_t kMaxBounces = 3;

enum class BulletClass {
  kPlain,
  kBeam,
  kLaser,
  kMissile,
  kGuided,
  kBomb,
  kGravityBomb,
  kDroppedBomb,
  kWave
};

BulletClass ClassOf(int32_t n) {
  if (n >= 13 && n <= 16) return BulletClass::kBeam;
  if (n == 17) return BulletClass::kLaser;
  if (n == 18) return BulletClass::kMissile;
  if (n == 19 || n == 20) return BulletClass::kGuided;
  if (n == 21) return BulletClass::kBomb;
  if (n == 22) return BulletClass::kGravityBomb;
  if (n == 23) return BulletClass::kDroppedBomb;
  if (n >= 24 && n <= 26) return BulletClass::kWave;
  return BulletClass::kPlain;
}

bool IsReflecting(int32_t n) { return n >= 5 && n <= 8; }

// Hit points a shot costs the ship by difficulty (0..2, 3, 4).
int32_t DifficultyDamage(const PlayState& state, int32_t easy, int32_t nightmare, int32_t inferno) {
  const int32_t d = state.setup.difficulty;
  return d <= 2 ? easy : (d == 3 ? nightmare : inferno);
}

// Damage of a direct hit; the last line serves 18 to 23, whose blasts cost 1 to 3 instead.
int32_t ShotDamage(const PlayState& state, int32_t n) {
  if ((n >= 1 && n <= 8) || (n >= 27 && n <= 46)) return DifficultyDamage(state, 1, 1, 2);
  if ((n >= 9 && n <= 12) || (n >= 24 && n <= 26)) return DifficultyDamage(state, 2, 3, 3);
  if (n >= 13 && n <= 17) return DifficultyDamage(state, 16, 18, 20);
  return DifficultyDamage(state, 8, 9, 10);
}

// Side of the square hit box. A reflecting shot counts its bounces in auxB and shrinks from 32 to
// 28, 24 and 20. Beams have no box until StepBeam sets their state to 1.
float HitSize(const EnemyShot& shot) {
  const int32_t n = shot.bullet;
  if (n >= 5 && n <= 8) return 32.0f - 4.0f * shot.auxB;
  if ((n >= 9 && n <= 12) || n == 18 || n == 20 || (n >= 24 && n <= 26)) return 24.0f;
  if (n >= 13 && n <= 16) return shot.state == 1.0f ? 32.0f : 0.0f;
  return 16.0f;
}

// DamageShip does not check this, so callers must ask first. The damageFlash test keeps a shot
// that overlaps the ship from hurting it again while the flash lasts.
bool ShipVulnerable(const PlayState& state) {
  return !state.ship.damageFlash && !state.ship.ended && !state.cheats.invincible;
}

void Smoke(PlayState& state, float x, float y, float vx, float vy) {
  SpawnEffect(state, Trunc(x), Trunc(y), kEffectSmoke, -Trunc(vx), -Trunc(vy), 0);
}

// Both components are restored when either would pass 10, which keeps the direction; limiting one
// alone would bend the path.
void Accelerate(EnemyShot& shot) {
  const float oldVx = shot.vx, oldVy = shot.vy;
  shot.vx *= 1.02f;
  shot.vy *= 1.02f;
  if (std::fabs(shot.vx) > 10.0f || std::fabs(shot.vy) > 10.0f) {
    shot.vx = oldVx;
    shot.vy = oldVy;
  }
}

void ClampComponents(EnemyShot& shot, float limit) {
  shot.vx = std::clamp(shot.vx, -limit, limit);
  shot.vy = std::clamp(shot.vy, -limit, limit);
}

// auxB is the age. The beam stays where it was fired and does not follow its owner.
void StepBeam(PlayState& state, EnemyShot& shot) {
  shot.auxB += 1.0f;
  const int32_t age = Trunc(shot.auxB);
  // An exact match, so the switch to harmful and the thunder happen once.
  if (age == kBeamActiveAge) {
    shot.state = 1.0f;
    if (shot.auxA != 0.0f && OnScreen(state, shot.x, shot.y, 0.0f))
      PlaySound(state, kSoundThunder, PanFor(state, shot.x));
  }
  if (age > kBeamSpentAge) {
    shot.state = 2.0f;
    shot.removed = 1;
    return;
  }
  // Dim below age 10, dark to 59, full to 200, then fading by 2 per frame: 206 at age 201 and 88
  // at 260. The beam still hurts while it fades.
  if (age > 200)
    shot.brightness = 128.0f - static_cast<float>(age - 240) * 2.0f;
  else if (age >= kBeamActiveAge)
    shot.brightness = 255.0f;
  else if (age >= 10)
    shot.brightness = 0.0f;
  else
    shot.brightness = 128.0f;
}

// Laser segments hang on their owner, then reach out along its aim, then fly free.
void StepLaser(PlayState& state, EnemyShot& shot) {
  const bool ownerThere = shot.owner >= 0 && shot.owner < state.enemies.count;
  if (!ownerThere || (shot.auxA <= 0.0f && shot.auxB <= 0.0f)) {
    shot.x += shot.vx;
    shot.y += shot.vy;
    return;
  }
  const Enemy& owner = state.enemies.items[shot.owner];
  const float s = SinDegrees(owner.aimAngle), c = CosDegrees(owner.aimAngle);
  // Segment 3 from FireEnemyShot waits 24 frames at the owner, then reaches out for 40 frames at 4
  // pixels, ending 160 away. The aim is read anew each frame, so the laser swings with its owner
  // until a segment's two counters are spent.
  if (shot.auxA > 0.0f) {
    shot.auxA -= 1.0f;
  } else {
    shot.auxB -= 1.0f;
    shot.state += 4.0f;
  }
  shot.x = owner.x + shot.state * s;
  shot.y = owner.y + shot.state * c;
  // Kept current so that a segment that is released or loses its owner flies on along the last
  // aim.
  shot.vx = 4.0f * s;
  shot.vy = 4.0f * c;
  shot.heading = owner.aimAngle;
}

void StepGuided(PlayState& state, EnemyShot& shot) {
  const float h = WrappedHeading(state, shot.x, shot.y, state.ship.x, state.ship.y);
  shot.auxB = h;
  // Adds 0.2 toward the ship to the old velocity each frame, so the shot curves in and can
  // overshoot instead of turning at once.
  shot.vx += SinDegrees(h) / 5.0f;
  shot.vy += CosDegrees(h) / 5.0f;
  ClampComponents(shot, 4.0f * shot.auxA);
  shot.x += shot.vx;
  shot.y += shot.vy;
  shot.heading = HeadingFromTo(0.0f, 0.0f, shot.vx, shot.vy);
  if (shot.bullet == 20) Smoke(state, shot.x, shot.y, shot.vx, shot.vy);
}

// Spreads puffs around a blast and, when the ship is within reach, hurts and pushes it.
void EnemyBlast(PlayState& state, const EnemyShot& shot, int puffs, int spread, float reach) {
  for (int i = 0; i < puffs; ++i) {
    const int32_t r = NextRandom(state.random) % spread, r2 = NextRandom(state.random) % spread;
    SpawnEffect(state, Trunc(shot.x + static_cast<float>(r) - 32.0f),
                Trunc(shot.y + static_cast<float>(r2) - 32.0f), kEffectPuff, 0, 0, 3 * i);
  }
  PlayerShip& ship = state.ship;
  if (std::fabs(ship.x - shot.x) >= reach || std::fabs(ship.y - shot.y) >= reach) return;
  if (!ShipVulnerable(state)) return;
  DamageShip(state, DifficultyDamage(state, 1, 2, 3));
  // Heading from the ship to the blast, so subtracting pushes the ship away. The strength depends
  // on the horizontal distance alone: 25 pixels give 25 / 10 + 1 = 3 with integer division.
  const float a = HeadingFromTo(ship.x, ship.y, shot.x, shot.y);
  const float k = static_cast<float>(std::abs(Trunc(ship.x - shot.x)) / 10 + 1);
  ship.vx -= k * SinDegrees(a);
  ship.vy -= k * CosDegrees(a);
}

void BurstDroppedBomb(PlayState& state, EnemyShot& shot) {
  for (int i = 0; i < 16; ++i) {
    const int32_t r = NextRandom(state.random) % 96, r2 = NextRandom(state.random) % 96;
    SpawnEffect(state, Trunc(shot.x + static_cast<float>(r) - 32.0f),
                Trunc(shot.y + static_cast<float>(r2) - 32.0f), kEffectPuff, 0, 0, 3 * i);
  }
  // The burst also takes out player shots in the same 80-pixel reach. They are only marked here;
  // UpdateEnemyShots compacts that list at the end.
  for (int32_t k = 0; k < state.playerShots.count; ++k) {
    PlayerShot& playerShot = state.playerShots.items[k];
    if (std::fabs(playerShot.x - shot.x) < 80.0f && std::fabs(playerShot.y - shot.y) < 80.0f)
      playerShot.removed = 1;
  }
  PlayerShip& ship = state.ship;
  if (std::fabs(ship.x - shot.x) < 80.0f && std::fabs(ship.y - shot.y) < 80.0f &&
      ShipVulnerable(state))
    DamageShip(state, DifficultyDamage(state, 1, 2, 3));
  shot.removed = 1;
}

void StepWave(EnemyShot& shot) {
  // auxB sweeps from 10 to 160 degrees. With auxA 0 the shot turns from 80 degrees on one side of
  // `heading` to nearly 70 on the other; at 160 the side flips and the sweep restarts, which draws
  // the wave. Bullet 26 adds 6 * 0.25 = 1.5 a frame, so a sweep lasts 100 frames.
  shot.auxB += shot.state * 0.25f;
  if (shot.auxB >= 160.0f) {
    shot.auxB = 10.0f;
    shot.auxA = shot.auxA == 0.0f ? 1.0f : 0.0f;
  }
  const float heading =
      shot.auxA == 0.0f ? shot.auxB + shot.heading - 90.0f : shot.heading + 90.0f - shot.auxB;
  shot.vx = 6.0f * SinDegrees(heading);
  shot.vy = 6.0f * CosDegrees(heading);
  shot.x += shot.vx;
  shot.y += shot.vy;
}

// Class behaviour of one frame. False when the shot is gone.
bool StepMotion(PlayState& state, EnemyShot& shot) {
  switch (ClassOf(shot.bullet)) {
    case BulletClass::kPlain:
      shot.x += shot.vx;
      shot.y += shot.vy;
      break;
    case BulletClass::kBeam:
      StepBeam(state, shot);
      break;
    case BulletClass::kLaser:
      StepLaser(state, shot);
      break;
    case BulletClass::kMissile:
      Accelerate(shot);
      Smoke(state, shot.x - 2.0f * shot.vx, shot.y - 2.0f * shot.vy, shot.vx, shot.vy);
      shot.x += shot.vx;
      shot.y += shot.vy;
      break;
    case BulletClass::kGuided:
      StepGuided(state, shot);
      break;
    case BulletClass::kGravityBomb:
      // Rising shots slow down, falling ones speed up, and the added 0.1 carries the shot across
      // zero: -0.05 becomes 0.05, then 0.15, then grows by 2 percent. Multiplying alone would
      // never change the sign.
      if (shot.vy > 0.1f)
        shot.vy *= 1.02f;
      else if (shot.vy < -0.1f)
        shot.vy /= 1.02f;
      else
        shot.vy += 0.1f;
      [[fallthrough]];
    case BulletClass::kBomb:
      shot.heading = ReduceDegrees(shot.heading + 4.0f);
      ClampComponents(shot, 4.0f);
      shot.x += shot.vx;
      shot.y += shot.vy;
      break;
    case BulletClass::kDroppedBomb:
      shot.auxB += 1.0f;
      if (shot.auxB > 10.0f) {
        shot.auxB = 0.0f;
        shot.vy *= 1.02f;
      }
      if (shot.auxA == 1.0f) {
        BurstDroppedBomb(state, shot);
        // Makes the caller skip the ship and terrain checks, so the bomb cannot blast a second
        // time.
        return false;
      }
      shot.x += shot.vx;
      shot.y += shot.vy;
      break;
    case BulletClass::kWave:
      StepWave(shot);
      break;
  }
  return !shot.removed;
}

void CheckShipHit(PlayState& state, const EnemyShot& shot) {
  const float half = HitSize(shot) / 2.0f;
  if (half <= 0.0f) return;
  const PlayerShip& ship = state.ship;
  if (std::fabs(ship.x - shot.x) >= half || std::fabs(ship.y - shot.y) >= half) return;
  if (!ShipVulnerable(state)) return;
  // The shot is not used up by hitting the ship and flies on.
  DamageShip(state, ShotDamage(state, shot.bullet));
}

// Shape classes of the chips as enemy shots bounce off them.
int32_t BounceShape(int32_t chip) {
  if (chip == 108) return 1;
  if (chip == 118) return 7;
  return ShipShapeOf(chip);
}

float Sign(float v) { return v > 0.0f ? 1.0f : -1.0f; }

// Chips are probed vertically, horizontally and diagonally ahead, in that order. Shapes 1 to 6 act
// as slopes: the first one found sets the velocity from the values before the bounce, swapping the
// axes. Shape 7 acts as a full block and flips whatever velocity stands by then.
void Bounce(EnemyShot& shot, const int32_t chips[3]) {
  const float vx = shot.vx, vy = shot.vy, ax = std::fabs(vx), ay = std::fabs(vy);
  const float b = 0.5f * Sign(vy);
  const bool flat = ay < ax;
  bool responded = false, sloped = false;
  for (int probe = 0; probe < 3; ++probe) {
    const int32_t shape = BounceShape(chips[probe]);
    if (shape >= 1 && shape <= 6 && !sloped) {
      float nx = vx, ny = vy;
      switch (shape) {
        case 1:
          // For a velocity of (3, 2), b is 0.5 and the result is (-2.5, -3.5).
          nx = -vy - b;
          ny = -vx - b;
          break;
        case 2:
          nx = vy + b;
          ny = vx + b;
          break;
        case 3:
          if (flat) {
            nx = vx / 16 - vy - b;
            ny = -vx - b;
          } else {
            nx = -vy - b;
            ny = -vx - vy / 16 - b;
          }
          break;
        case 4:
          if (flat) {
            nx = vy - vx / 16 + b;
            ny = vx - b;
          } else {
            nx = vy + b;
            ny = vx - vy / 16 - b;
          }
          break;
        case 5:
          if (flat) {
            nx = -vy - vx / 16 - b;
            ny = -vx - b;
          } else {
            nx = -vy - b;
            ny = vy / 16 - vx - b;
          }
          break;
        case 6:
          if (flat) {
            nx = vx / 16 + vy;
            ny = vx - b;
          } else {
            nx = vy;
            ny = vy / 16 + vx - b;
          }
          break;
        default:
          break;
      }
      shot.vx = nx;
      shot.vy = ny;
      sloped = responded = true;
    } else if (shape == 7) {
      if (probe == 0) {
        shot.vy = -shot.vy;
        responded = true;
      } else if (probe == 1) {
        shot.vx = -shot.vx;
        responded = true;
      } else if (!responded) {
        // A corner, met when neither earlier probe responded: the shot turns back, except on an
        // axis with almost no speed.
        if (std::fabs(shot.vy) > 0.15f) shot.vy = -shot.vy;
        if (std::fabs(shot.vx) > 0.15f) shot.vx = -shot.vx;
      }
    }
  }
}

void MeetTerrain(PlayState& state, EnemyShot& shot) {
  const int32_t n = shot.bullet;
  if (n >= 13 && n <= 16) return;
  int32_t chips[3];
  chips[0] = ChipAtPixel(state, shot.x, shot.y + kProbeReach * shot.vy);
  chips[1] = ChipAtPixel(state, shot.x + kProbeReach * shot.vx, shot.y);
  chips[2] = ChipAtPixel(state, shot.x + kProbeReach * shot.vx, shot.y + kProbeReach * shot.vy);
  // Reflecting shots need all three probes, since Bounce tells floor from wall by which one is
  // blocked; the others react to the diagonal point alone.
  const bool reacts = IsReflecting(n) ? ChipBlocksShots(chips[0]) || ChipBlocksShots(chips[1]) ||
                                            ChipBlocksShots(chips[2])
                                      : ChipBlocksShots(chips[2]);
  if (!reacts) return;
  if ((n >= 1 && n <= 4) || n == 19 || (n >= 27 && n <= 46)) {
    SpawnEffect(state, Trunc(shot.x), Trunc(shot.y), kEffectTerrainSpark, 0, 0, 0);
    shot.removed = 1;
  } else if ((n >= 9 && n <= 12) || n == 17 || (n >= 24 && n <= 26)) {
    shot.removed = 1;
  } else if (n == 18 || n == 20) {
    EnemyBlast(state, shot, 8, 64, 48.0f);
    shot.removed = 1;
  } else if (n >= 21 && n <= 23) {
    EnemyBlast(state, shot, 16, 96, 80.0f);
    shot.removed = 1;
  } else if (IsReflecting(n)) {
    // With auxB at 0, 1 or 2 the shot bounces; the fourth contact finds 3 and ends it.
    if (shot.auxB < kMaxBounces) {
      shot.auxB += 1.0f;
      Bounce(shot, chips);
    } else {
      shot.removed = 1;
    }
  }
}

}  // namespace

void DamageShip(PlayState& state, int32_t damage) {
  PlayerShip& ship = state.ship;
  ship.hitPoints -= damage;
  StartDamageFlash(ship);
  PlaySound(state, kSoundShipDamage, 0);
  SpawnEffect(state, Trunc(ship.x), Trunc(ship.y), kEffectShipSpark, Trunc(ship.vx), Trunc(ship.vy),
              0);
}

// Takes each shot through motion, wrapping, ship hit and terrain. The ship comes before terrain,
// so a shot can still hurt it in the frame a wall ends the shot. Removed shots are only marked
// during the walk, which keeps positions stable until both lists are compacted.
void UpdateEnemyShots(PlayState& state) {
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    EnemyShot& shot = state.enemyShots.items[i];
    if (shot.removed) continue;
    if (!StepMotion(state, shot)) continue;
    WrapShotPosition(state, shot.x, shot.y);
    CheckShipHit(state, shot);
    MeetTerrain(state, shot);
  }
  CompactRecords(state.enemyShots);
  CompactRecords(state.playerShots);
}

}  // namespace dusk
