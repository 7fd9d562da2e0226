#pragma once
// The player's ship ("pursuit plane"): physics, weapons and the lock-on list.

#include <cstdint>

namespace dusk {

inline constexpr int kWeaponCount = 5;
enum Weapon : int32_t {
  kWeaponMachineGun = 0,
  kWeaponHomingGun = 1,
  kWeaponSpaceMine = 2,
  kWeaponMissile = 3,
  kWeaponTwoWayGun = 4,
};

inline constexpr float kShipThrust = 0.16f;
inline constexpr float kShipDrag = 1.002f;
inline constexpr float kShipFallFactor = 1.02f;
inline constexpr float kShipMaxSpeed = 5.0f;
inline constexpr float kShipContactFriction = 0.15f;
inline constexpr int32_t kMaxEnergy = 10000;
inline constexpr int32_t kUnlimitedStock = 9999999;
inline constexpr int32_t kSpecialStockCap = 999;
inline constexpr int kLockOnSlots = 1000;
inline constexpr int32_t kFireCounterCap = 30;
// Frames between two shots of each weapon.
inline constexpr int32_t kWeaponInterval[kWeaponCount] = {7, 30, 14, 20, 7};

struct WeaponIndicator {
  int32_t shownWeapon = 0;
  int32_t slideOffset = 0;
  int32_t active = 0;
  int32_t hold = 0;
  int32_t step = 0;
};

struct PlayerShip {
  float x = 100.0f, y = 100.0f;
  float vx = 0.0f, vy = 0.0f;
  int32_t touching = 0;
  float contactFriction = 0.0f;
  int32_t hitPoints = 0, maxHitPoints = 0;
  int32_t energy = 0;
  int32_t damageFlash = 0;
  int32_t flashSubCounter = 0;
  int32_t flashSteps = 0;
  int32_t fireCounter = 0;
  int32_t stocks[kWeaponCount] = {};
  int32_t shotsFired[kWeaponCount] = {};
  int32_t hits[kWeaponCount] = {};
  int32_t lockOn[kLockOnSlots] = {};
  int32_t lockOnCount = 0;
  WeaponIndicator indicator;
  // Set when the ship is destroyed or the mission failed; stops thrust, probing and firing.
  int32_t ended = 0;
  // Frames since the mission ended.
  int32_t endTimer = 0;
};

// Starting values for the given difficulty (0 easy .. 4 inferno).
int32_t MaxHitPointsFor(int32_t difficulty);
int32_t SpecialStockFor(int32_t difficulty);

}  // namespace dusk
