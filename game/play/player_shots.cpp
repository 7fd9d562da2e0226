// The player's shots in flight: fuses and smoke, homing, hits on enemies and shields, mines
// and missiles blasting, and shots ending on terrain.

#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"
#include "shared/stagemap/enemy_part.h"

namespace dusk {

namespace {

// Ranges here are half-widths of a square, because Touching compares each axis on its own.
constexpr float kHitRange = 16.0f;
constexpr float kMissileTouchRange = 48.0f;
constexpr float kBlastRange = 48.0f;
constexpr float kFuseChainRange = 80.0f;
constexpr float kBlastDamage = 4.0f;
constexpr float kMissileGrowth = 1.02f;
constexpr float kMissileMaxSpeed = 10.0f;
constexpr float kMineSinkGrowth = 1.02f;
constexpr float kHomingDamping = 0.9f;
constexpr float kHomingMaxX = 12.0f;
constexpr float kHomingLimitY = 8.0f;
constexpr float kHomingClampY = 12.0f;
constexpr int32_t kDroppedBomb = 23;
// Direct damage, indexed by weapon. A weapon with 0 here harms an enemy only through the blast
// damage added in HitEnemy or dealt by Explode.
constexpr float kShotDamage[kWeaponCount] = {1.0f, 2.0f, 0.0f, 0.0f, 1.0f};

bool IsBlastWeapon(int32_t weapon) {
  return weapon == kWeaponSpaceMine || weapon == kWeaponMissile;
}

// Strict on both axes: with range 16, offsets of 15 and 15 touch, while an offset of exactly 16 on
// either axis does not.
bool Touching(float ax, float ay, float bx, float by, float range) {
  return std::fabs(ax - bx) < range && std::fabs(ay - by) < range;
}

// Eight puffs around a blast, each starting a little later than the one before.
void BlastPuffs(PlayState& state, float x, float y) {
  for (int i = 0; i < 8; ++i) {
    // Two draws per puff, r before r2, from the generator kept in the state; adding or reordering
    // draws shifts every later random result.
    const int32_t r = NextRandom(state.random) % 64, r2 = NextRandom(state.random) % 64;
    SpawnEffect(state, Trunc(x + static_cast<float>(r) - 32.0f),
                Trunc(y + static_cast<float>(r2) - 32.0f), kEffectPuff, 0, 0, 3 * i);
  }
}

bool IsHittable(const Enemy& enemy) {
  return enemy.pickupKind == kPickupNone && IsEnemyActive(enemy);
}

bool ShieldBlocks(const Enemy& enemy, int32_t weapon, float shotAngle) {
  if (!enemy.resist[weapon]) return false;
  // Turns the flight heading around to get the side the shot came from. The arc ends are
  // inclusive, at most three arcs are read, and an arc whose start is greater than its end matches
  // nothing.
  const float d = ReduceDegrees(shotAngle - 180.0f);
  for (int32_t i = 0; i < enemy.shieldArcCount && i < 3; ++i)
    if (d >= enemy.shieldArcs[i][0] && d <= enemy.shieldArcs[i][1]) return true;
  return false;
}

// Step 7: a fuseless shot touching a mine or a dropped bomb sets it off and is spent; a mine
// touching an enemy shot arms itself and takes that shot away. True when the shot is spent.
bool TouchFusesAndBombs(PlayState& state, int32_t index, bool anyFused, bool anyDroppedBombs) {
  PlayerShot& shot = state.playerShots.items[index];
  // A fuse of -1 means the shot has none. Code in this file only resets fuses that are already
  // burning, so the anyFused flag taken before the pass stays good throughout it.
  if (shot.fuse == -1.0f) {
    const float range = shot.weapon == kWeaponMissile ? kMissileTouchRange : kHitRange;
    bool touched = false;
    if (anyFused) {
      for (int32_t k = 0; k < state.playerShots.count; ++k) {
        PlayerShot& other = state.playerShots.items[k];
        if (k == index || other.removed || other.fuse == -1.0f) continue;
        if (!Touching(shot.x, shot.y, other.x, other.y, range)) continue;
        // A fuse of 1 reaches 0 at that shot's next undelayed update: later in this pass if it
        // sits further down the list, otherwise next frame. The loop runs on, so one shot can set
        // off several mines.
        other.fuse = 1.0f;
        touched = true;
      }
    }
    if (anyDroppedBombs) {
      for (int32_t k = 0; k < state.enemyShots.count; ++k) {
        EnemyShot& bomb = state.enemyShots.items[k];
        if (bomb.removed || bomb.bullet != kDroppedBomb) continue;
        if (!Touching(shot.x, shot.y, bomb.x, bomb.y, range)) continue;
        bomb.auxA = 1.0f;
        touched = true;
      }
    }
    return touched;
  }
  for (int32_t k = 0; k < state.enemyShots.count; ++k) {
    EnemyShot& enemyShot = state.enemyShots.items[k];
    if (enemyShot.removed || !Touching(shot.x, shot.y, enemyShot.x, enemyShot.y, kHitRange))
      continue;
    // The fuse countdown in UpdateShot has already run for this frame, so the blast comes with the
    // next update. False is returned below to keep the armed shot alive until then.
    shot.fuse = 1.0f;
    enemyShot.removed = 1;
  }
  return false;
}

// Step 8: the first enemy the shot touches takes the hit. True when the shot struck.
bool HitEnemy(PlayState& state, int32_t index) {
  if (!MissionLive(state)) return false;
  const PlayerShot shot = state.playerShots.items[index];
  int32_t struck = -1;
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& enemy = state.enemies.items[j];
    if (IsHittable(enemy) && Touching(shot.x, shot.y, enemy.x, enemy.y, kHitRange)) {
      struck = j;
      break;
    }
  }
  if (struck < 0) return false;
  float blastDamage = 0.0f;
  // The struck enemy takes 4 points for each hittable enemy in blast range, itself included: with
  // two others nearby that is 3 * 4 = 12. The others lose nothing here, since this path does not
  // go through Explode.
  if (IsBlastWeapon(shot.weapon)) {
    PlaySound(state, kSoundExplosion, PanFor(state, shot.x));
    BlastPuffs(state, shot.x, shot.y);
    for (int32_t j = 0; j < state.enemies.count; ++j) {
      const Enemy& enemy = state.enemies.items[j];
      if (IsHittable(enemy) && Touching(shot.x, shot.y, enemy.x, enemy.y, kBlastRange))
        blastDamage += kBlastDamage;
    }
  }
  // Counted before the shield test, so a blocked shot still raises the hit rate.
  ++state.ship.hits[shot.weapon];
  Enemy& enemy = state.enemies.items[struck];
  if (ShieldBlocks(enemy, shot.weapon, shot.angle)) {
    if (OnScreen(state, enemy.x, enemy.y, 0.0f)) PlaySound(state, kSound32, PanFor(state, enemy.x));
    return true;
  }
  if (OnScreen(state, enemy.x, enemy.y, 0.0f)) {
    PlaySound(state, kSoundEnemyHit, PanFor(state, enemy.x));
  } else if (HitMarker* marker = AppendRecord(state.hitMarkers)) {
    marker->x = 0.0f;
    marker->y = 0.0f;
  }
  // OnEnemyHit may remove the record and move another into its slot, so the enemy reference must
  // not be used after that call.
  enemy.hitPoints -= kShotDamage[shot.weapon] + blastDamage;
  OnEnemyHit(state, struck);
  return true;
}

void MoveHomingShot(PlayState& state, PlayerShot& shot) {
  // The target is a slot index into the enemy list, so it must be checked against the current
  // count before it is used.
  if (shot.target >= state.enemies.count || shot.target < 0) {
    shot.target = -1;  // the record it aimed at is gone: fly straight on
    shot.x += shot.vx;
    shot.y += shot.vy;
    return;
  }
  const Enemy& target = state.enemies.items[shot.target];
  const float h = WrappedHeading(state, shot.x, shot.y, target.x, target.y);
  // Keeping 90% and adding a unit step toward the target tends to a speed of 1 / (1 - 0.9) = 10.
  // Vertically, anything past 8 snaps to 12, and 12 * 0.9 + 1 = 11.8 snaps back to 12 while the
  // target stays straight ahead.
  shot.vx = shot.vx * kHomingDamping + SinDegrees(h);
  shot.vy = shot.vy * kHomingDamping + CosDegrees(h);
  shot.vx = std::fmax(-kHomingMaxX, std::fmin(kHomingMaxX, shot.vx));
  if (shot.vy < -kHomingLimitY)
    shot.vy = -kHomingClampY;
  else if (shot.vy > kHomingLimitY)
    shot.vy = kHomingClampY;
  shot.x += shot.vx;
  shot.y += shot.vy;
  // ShieldBlocks reads this angle, so it has to follow the turned velocity.
  shot.angle = HeadingFromTo(0.0f, 0.0f, shot.vx, shot.vy);
  if (target.hitPoints <= 0.0f) shot.target = -1;
}

void UpdateShot(PlayState& state, int32_t index, bool anyFused, bool anyDroppedBombs) {
  PlayerShot& shot = state.playerShots.items[index];
  // A delayed shot neither moves nor strikes, and its fuse does not burn.
  if (shot.delay != 0) {
    --shot.delay;
    return;
  }
  if (shot.cycle != -1.0f) {
    shot.cycle -= 1.0f;
    // Mines and missiles restart their cycle, giving periods of 119 and 19 updates. For other
    // weapons a whole-number count runs on to -1 and stops there.
    if (shot.cycle <= 0.0f) {
      if (shot.weapon == kWeaponSpaceMine)
        shot.cycle = 119.0f;
      else if (shot.weapon == kWeaponMissile)
        shot.cycle = 19.0f;
    }
  }
  if (shot.fuse != -1.0f) {
    shot.fuse -= 1.0f;
    // Vertical speed grows by 2% whenever the remaining fuse passes a multiple of ten, for example
    // as it goes from 31 to 30.
    if (Trunc(shot.fuse) % 10 == 0) shot.vy *= kMineSinkGrowth;
    if (shot.fuse <= 0.0f) {
      shot.removed = 1;
      Explode(state, shot.x, shot.y, shot.weapon, index, true);
      return;
    }
  }
  if (shot.weapon == kWeaponMissile) {
    const float oldVx = shot.vx, oldVy = shot.vy;
    shot.vx *= kMissileGrowth;
    shot.vy *= kMissileGrowth;
    // Both axes go back together, which keeps the direction: at vx 9.9 the growth would give
    // 10.098, so neither component changes.
    if (std::fabs(shot.vx) > kMissileMaxSpeed || std::fabs(shot.vy) > kMissileMaxSpeed) {
      shot.vx = oldVx;
      shot.vy = oldVy;
    }
    SpawnEffect(state, Trunc(shot.x - 2.0f * shot.vx), Trunc(shot.y - 2.0f * shot.vy), kEffectSmoke,
                -Trunc(shot.vx), -Trunc(shot.vy), 0);
  }
  if (shot.weapon == kWeaponHomingGun && shot.target != -1) {
    MoveHomingShot(state, shot);
  } else {
    shot.x += shot.vx;
    shot.y += shot.vy;
  }
  WrapShotPosition(state, shot.x, shot.y);

  // Fuses are tested before enemies, so a shot spent on a mine cannot also hit an enemy in the
  // same frame.
  if (TouchFusesAndBombs(state, index, anyFused, anyDroppedBombs)) {
    shot.removed = 1;
    return;
  }
  if (HitEnemy(state, index)) {
    state.playerShots.items[index].removed = 1;
    return;
  }
  PlayerShot& current = state.playerShots.items[index];
  if (!ChipBlocksShots(ChipAtPixel(state, current.x, current.y))) return;
  current.removed = 1;
  if (IsBlastWeapon(current.weapon)) {
    // On terrain a mine or missile blasts at once, whatever its fuse still holds.
    Explode(state, current.x, current.y, current.weapon, index, false);
    return;
  }
  SpawnEffect(state, Trunc(current.x), Trunc(current.y), kEffectTerrainSpark, 0, 0, 0);
  for (int32_t k = 0; k < state.playerShots.count; ++k) {
    PlayerShot& other = state.playerShots.items[k];
    if (k != index && !other.removed && other.fuse != -1.0f &&
        Touching(current.x, current.y, other.x, other.y, kHitRange))
      other.fuse = 10.0f;
  }
}

}  // namespace

// Deals blast damage without asking ShieldBlocks, clears enemy shots in range and shortens the
// fuses of nearby mines. The shot at shotIndex is left for the caller to mark as removed.
void Explode(PlayState& state, float x, float y, int32_t weapon, int32_t shotIndex, bool fuseEnd) {
  if (OnScreen(state, x, y, 32.0f)) PlaySound(state, kSoundExplosion, PanFor(state, x));
  BlastPuffs(state, x, y);
  bool hitAny = false;
  for (int32_t j = 0; j < state.enemies.count;) {
    Enemy& enemy = state.enemies.items[j];
    if (!IsHittable(enemy) || !Touching(x, y, enemy.x, enemy.y, kBlastRange)) {
      ++j;
      continue;
    }
    // One blast counts as one hit however many enemies it reaches, so three enemies caught
    // together still add 1.
    if (!hitAny) ++state.ship.hits[weapon];
    hitAny = true;
    enemy.hitPoints -= kBlastDamage;
    bool destroyed = false;
    OnEnemyHit(state, j, &destroyed);
    if (!destroyed) ++j;  // a destroyed record's successor moved into slot j
  }
  for (int32_t k = 0; k < state.enemyShots.count; ++k) {
    EnemyShot& enemyShot = state.enemyShots.items[k];
    if (!enemyShot.removed && Touching(x, y, enemyShot.x, enemyShot.y, kBlastRange))
      enemyShot.removed = 1;
  }
  for (int32_t k = 0; k < state.playerShots.count; ++k) {
    PlayerShot& other = state.playerShots.items[k];
    if (k == shotIndex || other.removed || other.fuse == -1.0f) continue;
    if (!Touching(x, y, other.x, other.y, kFuseChainRange)) continue;
    // A blast from a burnt-out fuse leaves fuses of 10 or less alone: 90 drops to 10, but 4 stays
    // 4. Otherwise neighbouring mines could keep pushing each other's end back.
    if (fuseEnd && other.fuse <= 10.0f) continue;
    other.fuse = 10.0f;
  }
}

void UpdatePlayerShots(PlayState& state) {
  bool anyFused = false, anyDroppedBombs = false;
  for (int32_t i = 0; i < state.playerShots.count; ++i)
    anyFused = anyFused || state.playerShots.items[i].fuse != -1.0f;
  for (int32_t i = 0; i < state.enemyShots.count; ++i)
    anyDroppedBombs = anyDroppedBombs || state.enemyShots.items[i].bullet == kDroppedBomb;
  for (int32_t i = 0; i < state.playerShots.count; ++i) {
    // Removed shots are only skipped during the pass, so the indices held by the loops stay valid
    // until the lists are compacted below.
    if (state.playerShots.items[i].removed) continue;
    UpdateShot(state, i, anyFused, anyDroppedBombs);
  }
  CompactRecords(state.playerShots);
  // Mines and blasts mark enemy shots too, so that list is squeezed here as well.
  CompactRecords(state.enemyShots);
}

}  // namespace dusk
