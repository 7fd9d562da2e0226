// The ship's lock-on sweep, firing of the five weapons and the weapon indicator.

#include <algorithm>
#include <cmath>

#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

// Each shot's velocity is this speed split by sine and cosine of the aim heading, so heading 90
// (right) gives about vx 8, vy 0. The missile and the mine do not use it.
constexpr float kShotSpeed = 8.0f;
constexpr float kLockRange = 16.0f;
// Shot number i of a homing volley gets a delay of 5 * i, so three locks give delays 0, 5 and 10
// and the shots do not leave as one lump.
constexpr int32_t kHomingVolleySpacing = 5;
constexpr float kMineFuse = 900.0f;
constexpr float kMineCycle = 119.0f;
constexpr float kMissileCycle = 19.0f;
constexpr float kMineSinkSpeed = 0.3f;
constexpr int32_t kIndicatorSlide = 8;
constexpr int32_t kIndicatorHold = 60;
constexpr int32_t kIndicatorSteps = 16;

// Only the first lockOnCount entries are searched. Slots beyond that may still hold indices from
// earlier locks and must not be read.
bool IsLocked(const PlayerShip& ship, int32_t index) {
  return std::find(ship.lockOn, ship.lockOn + ship.lockOnCount, index) !=
         ship.lockOn + ship.lockOnCount;
}

// Appends one shot at the ship; false when the list is full.
PlayerShot* AddShot(PlayState& state, int32_t weapon, float angle, float vx, float vy) {
  PlayerShot* shot = AppendRecord(state.playerShots);
  if (shot == nullptr) return nullptr;
  shot->x = state.ship.x;
  shot->y = state.ship.y;
  shot->vx = vx;
  shot->vy = vy;
  shot->weapon = weapon;
  shot->angle = angle;
  // Counted only once a record was obtained, so a full list adds nothing to the tally. The two-way
  // gun adds two per trigger pull.
  ++state.ship.shotsFired[weapon];
  return shot;
}

// Takes one unit without a lower bound, so callers check the stock first. With unlimited set the
// stock never falls, and a homing volley is then limited by the number of locks alone.
void UseStock(PlayState& state, int32_t weapon) {
  if (!state.cheats.unlimited) --state.ship.stocks[weapon];
}

// Fires the selected weapon toward the cursor. Returns whether anything left the ship.
bool FireWeapon(PlayState& state, int32_t weapon) {
  PlayerShip& ship = state.ship;
  const float a = ShipAimHeading(state);
  const float s = SinDegrees(a), c = CosDegrees(a);
  switch (weapon) {
    case kWeaponMachineGun:
      PlaySound(state, kSoundVulcan, 0);
      AddShot(state, weapon, a, kShotSpeed * s, kShotSpeed * c);
      return true;
    case kWeaponHomingGun: {
      // A reference, not a copy: the loop condition below has to see each unit that UseStock takes
      // away.
      int32_t& stock = ship.stocks[kWeaponHomingGun];
      if (ship.lockOnCount > 0) {
        bool fired = false;
        // One shot per lock, in the order the locks were made. With four locks and a stock of 2,
        // two shots leave with delays 0 and 5, the stock reaches 0 and the other two locks get
        // none.
        for (int32_t i = 0; i < ship.lockOnCount && stock > 0; ++i) {
          PlaySound(state, kSoundVulcan, 0);
          PlayerShot* shot = AddShot(state, weapon, a, kShotSpeed * s, kShotSpeed * c);
          if (shot != nullptr) {
            shot->target = ship.lockOn[i];
            shot->delay = kHomingVolleySpacing * i;
          }
          UseStock(state, weapon);
          fired = true;
        }
        // Locks outlive the volley while stock remains, so the next one goes for the same targets.
        // An empty stock drops them, and the gun no longer enters this branch.
        if (stock <= 0) ship.lockOnCount = 0;
        return fired;
      }
      if (stock <= 0) return false;
      PlaySound(state, kSoundVulcan, 0);
      AddShot(state, weapon, a, kShotSpeed * s, kShotSpeed * c);
      UseStock(state, weapon);
      return true;
    }
    case kWeaponSpaceMine: {
      PlaySound(state, kSoundMine, 0);
      // The aim heading is ignored: a mine has no sideways speed and sinks at 0.3 whichever way
      // the ship points.
      PlayerShot* shot = AddShot(state, weapon, 0.0f, 0.0f, kMineSinkSpeed);
      if (shot != nullptr) {
        shot->fuse = kMineFuse;
        shot->cycle = kMineCycle;
      }
      return true;
    }
    case kWeaponMissile: {
      if (ship.stocks[kWeaponMissile] <= 0) return false;
      PlaySound(state, kSoundMissile, 0);
      // The bare sine and cosine give a starting speed of about 1, against 8 for the guns.
      PlayerShot* shot = AddShot(state, weapon, a, s, c);
      if (shot != nullptr) shot->cycle = kMissileCycle;
      UseStock(state, weapon);
      return true;
    }
    case kWeaponTwoWayGun: {
      PlaySound(state, kSoundVulcan, 0);
      AddShot(state, weapon, a, kShotSpeed * s, kShotSpeed * c);
      // Turned half a circle and brought back below 360: a heading of 270 becomes 450 and then 90.
      const float back = ReduceDegrees(a + 180.0f);
      AddShot(state, weapon, back, kShotSpeed * SinDegrees(back), kShotSpeed * CosDegrees(back));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// Adds locks for enemies under the cursor and removes none, so locks pile up as the cursor sweeps
// from frame to frame. FireWeapon reads the list and clears it once the homing stock is gone.
void UpdateLockOn(PlayState& state) {
  PlayerShip& ship = state.ship;
  if (!MissionLive(state)) return;
  // Turns the cursor from screen to world coordinates, with the ship at the screen centre: a
  // cursor at (512, 384) gives the ship's own position. The sum can fall outside the world, hence
  // the wrap before comparing with enemies.
  float px = state.input.cursorDesignX + ship.x - kScreenCentreX;
  float py = state.input.cursorDesignY + ship.y - kScreenCentreY;
  WrapEnemyPosition(state, px, py);
  const int32_t homingStock = ship.stocks[kWeaponHomingGun];
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& enemy = state.enemies.items[j];
    if (std::fabs(px - enemy.x) >= kLockRange || std::fabs(py - enemy.y) >= kLockRange) continue;
    if (enemy.pickupKind != kPickupNone || !IsEnemyActive(enemy)) continue;
    // Keeps the locks within the stock, so with 3 homing shots a fourth enemy is passed over. A
    // stock of -1 lifts this limit, but the slot check below still applies.
    if (!(ship.lockOnCount < homingStock || homingStock == -1)) continue;
    if (ship.lockOnCount >= kLockOnSlots || IsLocked(ship, j)) continue;
    // A lock is the enemy's index in state.enemies.items, and FireWeapon copies that index into
    // the shot's target.
    ship.lockOn[ship.lockOnCount++] = j;
    PlaySound(state, kSoundLockOn, PanFor(state, enemy.x));
  }
}

void UpdateFiring(PlayState& state) {
  PlayerShip& ship = state.ship;
  if (!state.input.fire1 || !MissionLive(state)) {
    // Time with the trigger released counts toward the next shot, up to the cap, so a pause is not
    // followed by a full wait.
    ship.fireCounter = std::min(ship.fireCounter + 1, kFireCounterCap);
    return;
  }
  // With rapid fire the counter gains 11 a call, so an interval of 20 would pass in 2 calls
  // instead of 20.
  ship.fireCounter += 1 + (state.cheats.rapidFire ? 10 : 0);
  const int32_t weapon = SelectedWeapon(state.input);
  if (ship.fireCounter < kWeaponInterval[weapon]) return;
  // Reset before the outcome is known: a crowded shot list or an empty stock also costs a full
  // interval before the next try.
  ship.fireCounter = 0;
  // Checked once per trigger pull, so a homing volley can carry the count past this limit. AddShot
  // deals with a list that is really full.
  if (state.playerShots.count >= kPlayerShotFireLimit) return;
  if (FireWeapon(state, weapon) && weapon != kWeaponSpaceMine) {
    const float a = ShipAimHeading(state);
    SpawnEffect(state, Trunc(ship.x + 10.0f * SinDegrees(a)), Trunc(ship.y + 10.0f * CosDegrees(a)),
                kEffectSmoke, 0, 0, 0);
  }
}

// Runs two timers. The slide offset moves one step a call toward 0. After a change of weapon the
// indicator holds for 60 calls, then counts 16 steps and turns inactive on the 76th call, counting
// the one that made the change.
void UpdateWeaponIndicator(PlayState& state) {
  WeaponIndicator& indicator = state.ship.indicator;
  if (indicator.slideOffset > 0)
    --indicator.slideOffset;
  else if (indicator.slideOffset < 0)
    ++indicator.slideOffset;
  const int32_t selected = SelectedWeapon(state.input);
  // A change made during a slide waits until the offset is back at 0, then jumps straight to
  // whatever is selected by then.
  if (selected != indicator.shownWeapon && indicator.slideOffset == 0) {
    // A wheel step down (next weapon) slides in from -8, a step up from +8; the wrap between
    // the last and the first weapon keeps the direction of the wheel.
    const int32_t shown = indicator.shownWeapon;
    // The plain comparison below would read 0 to 4 as a step up in number and give -8, so both
    // wrap cases are picked out first.
    if (shown == 0 && selected == 4)
      indicator.slideOffset = kIndicatorSlide;
    else if (shown == 4 && selected == 0)
      indicator.slideOffset = -kIndicatorSlide;
    else
      indicator.slideOffset = selected > shown ? -kIndicatorSlide : kIndicatorSlide;
    indicator.shownWeapon = selected;
    indicator.active = 1;
    indicator.step = 0;
    indicator.hold = kIndicatorHold;
  }
  if (indicator.active) {
    if (indicator.hold > 0)
      --indicator.hold;
    else if (++indicator.step >= kIndicatorSteps)
      indicator.active = 0;
  }
}

}  // namespace dusk
