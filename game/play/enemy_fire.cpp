// The enemies' shot patterns: what one trigger of a bullet number adds to the enemy shots.

#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr float kMuzzleReach = 10.0f;
constexpr float kSegmentSpacing = 32.0f;
constexpr int kLaserSegments = 8;

// Heading 0 points down the screen (+y) and 90 to the right (+x), since vx takes the sine and vy
// the cosine. `owner` is an index into the enemy list, which RemoveEnemy keeps current. Returns
// null when no record could be added, so callers must test before setting more fields.
EnemyShot* AddEnemyShot(PlayState& state, int32_t bullet, float x, float y, float heading,
                        float speed, int32_t owner) {
  EnemyShot* shot = AppendRecord(state.enemyShots);
  if (shot == nullptr) return nullptr;
  shot->x = x;
  shot->y = y;
  shot->vx = speed * SinDegrees(heading);
  shot->vy = speed * CosDegrees(heading);
  shot->bullet = bullet;
  shot->heading = ReduceDegrees(heading);
  shot->brightness = 255.0f;
  shot->owner = owner;
  return shot;
}

void AddSpread(PlayState& state, int32_t bullet, float x, float y, float heading, float speed,
               int32_t owner, const float* offsets, int count) {
  for (int i = 0; i < count; ++i)
    AddEnemyShot(state, bullet, x, y, heading + offsets[i], speed, owner);
}

SoundEffectId SoundFor(int32_t n) {
  if (n >= 5 && n <= 8) return kSoundReflectingShot;
  if (n >= 9 && n <= 12) return kSoundTwinCannon;
  if (n == 17) return kSoundLaser;
  if (n >= 18 && n <= 20) return kSoundEnemyMissile;
  if (n >= 21 && n <= 23) return kSoundEnemyMine;
  if (n >= 24 && n <= 26) return kSoundEnemyWaveShot;
  if (n >= 39 && n <= 42) return kSoundEightWayShot;
  return kSoundNormalShot;
}

}  // namespace

void FireEnemyShot(PlayState& state, int32_t n, float x, float y, float h, int32_t owner) {
  if (n < 1 || n > 46) return;
  const float s = SinDegrees(h), c = CosDegrees(h);
  const float px = x + kMuzzleReach * s, py = y + kMuzzleReach * c;
  // Beams (13 to 16) are silent here; StepBeam plays their thunder when they become harmful.
  if (n < 13 || n > 16) {
    if (OnScreen(state, px, py, 32.0f)) PlaySound(state, SoundFor(n), PanFor(state, px));
  }
  if (n <= 4) {
    AddEnemyShot(state, n, px, py, h, 2.0f * n, owner);
  } else if (n <= 8) {
    AddEnemyShot(state, n, px, py, h, 2.0f * (n - 4), owner);
  } else if (n <= 12) {
    AddEnemyShot(state, n, px, py, h, 2.0f * (n - 8), owner);
  } else if (n <= 16) {
    // Gives 4, 8, 12 or 16 segments for n = 13 to 16, laid 32 pixels apart and motionless.
    const int segments = 4 * (n - 12);
    for (int k = 0; k < segments; ++k) {
      EnemyShot* shot = AddEnemyShot(state, n, px + kSegmentSpacing * k * s,
                                     py + kSegmentSpacing * k * c, h, 0.0f, owner);
      if (shot == nullptr) break;
      shot->state = 0.0f;
      shot->brightness = 128.0f;
      // Marks the first segment as the one that plays the thunder, so a beam sounds once.
      shot->auxA = k == 0 ? 1.0f : 0.0f;
    }
  } else if (n == 17) {
    for (int k = 0; k < kLaserSegments; ++k) {
      EnemyShot* shot = AddEnemyShot(state, n, px + kSegmentSpacing * k * s,
                                     py + kSegmentSpacing * k * c, h, 4.0f, owner);
      if (shot == nullptr) break;
      // auxA is the wait and auxB the reach time in frames, 64 together. StepLaser adds 4 pixels
      // per reach frame, so segment 0 ends 256 pixels from the owner, segment 1 at 224 and segment
      // 7 at 32, which puts them 32 apart.
      shot->auxA = 8.0f * k;
      shot->auxB = 8.0f * (kLaserSegments - k);
      shot->state = 0.0f;  // reach from the owner grows from here
    }
  } else if (n == 18) {
    AddEnemyShot(state, n, px, py, h, 1.0f, owner);
  } else if (n <= 20) {
    EnemyShot* shot = AddEnemyShot(state, n, px, py, h, 2.0f, owner);
    if (shot != nullptr) {
      // Scales StepGuided's limit per velocity component: 1 gives 4 for bullet 19, 2 gives 8 for
      // bullet 20.
      shot->auxA = static_cast<float>(n - 18);
      shot->auxB = h;
    }
  } else if (n <= 22) {
    AddEnemyShot(state, n, px, py, h, 3.0f, owner);
  } else if (n == 23) {
    EnemyShot* shot = AddEnemyShot(state, n, px, py, h, 0.0f, owner);
    // Speed 0 leaves vx at zero, so the bomb falls straight down whatever `h` is.
    if (shot != nullptr) shot->vy = 0.25f;
  } else if (n <= 26) {
    for (int phase = 0; phase < 2; ++phase) {
      EnemyShot* shot = AddEnemyShot(state, n, px, py, h, 3.0f, owner);
      if (shot == nullptr) break;
      // Turn rate for StepWave: 18, 9 or 6, a quarter of which is added in degrees each frame. The
      // two phases swing to opposite sides of `h`.
      shot->state = 18.0f / static_cast<float>(n - 23);
      shot->auxA = static_cast<float>(phase);
      shot->auxB = 10.0f;
    }
  } else if (n <= 30) {
    static constexpr float kOffsets[] = {0.0f, 10.0f, -10.0f};
    AddSpread(state, n, px, py, h, 2.0f * (n - 26), owner, kOffsets, 3);
  } else if (n <= 34) {
    static constexpr float kOffsets[] = {5.0f, 15.0f, -5.0f, -15.0f};
    AddSpread(state, n, px, py, h, 2.0f * (n - 30), owner, kOffsets, 4);
  } else if (n <= 38) {
    static constexpr float kOffsets[] = {0.0f, 10.0f, -10.0f, 20.0f, -20.0f};
    AddSpread(state, n, px, py, h, 2.0f * (n - 34), owner, kOffsets, 5);
  } else if (n <= 42) {
    static constexpr float kOffsets[] = {0.0f,   45.0f,  90.0f,  135.0f,
                                         180.0f, 225.0f, 270.0f, 315.0f};
    AddSpread(state, n, px, py, h, 2.0f * (n - 38), owner, kOffsets, 8);
  } else {
    // Taken from the clock, not the random generator: clock 37 gives 17 - 10 = 7 degrees, and
    // shots fired at the same clock value share the offset.
    const float scatter = static_cast<float>(state.missionClock % 20 - 10);
    AddEnemyShot(state, n, px, py, h + scatter, 2.0f * (n - 42), owner);
  }
}

}  // namespace dusk
