#pragma once
// The sound effects the game plays, by id, and the WAV file start-up loads under each id.
// Ids 5, 7, 8, 9 and 23 are not used; 22 and 29 load the same file under two ids.

#include <array>
#include <string_view>

namespace dusk {

enum SoundEffectId : int {
  kSoundMenuConfirm = 1,
  kSoundMenuCancel = 2,
  kSoundMenuSelect = 3,
  kSoundNewRecord = 4,
  kSoundLogo = 6,
  kSoundVulcan = 10,
  kSoundMissile = 11,
  kSoundMine = 12,
  kSoundExplosion = 13,
  kSoundThunder = 14,
  kSoundGroundDamage = 15,
  kSoundShipDamage = 16,
  kSoundEnemyDestroyed = 17,
  kSoundShipDestroyed = 18,
  kSoundItemPickup = 19,
  kSoundNormalShot = 20,
  kSoundReflectingShot = 21,
  kSoundTwinCannon = 22,
  kSoundLaser = 24,
  kSoundEnemyMissile = 25,
  kSoundEnemyMine = 26,
  kSoundEnemyWaveShot = 27,
  kSoundEightWayShot = 28,
  kSoundTwinCannon2 = 29,
  kSoundLockOn = 30,
  kSoundEnemyHit = 31,
  kSound32 = 32,
  kSound33 = 33,
  kSoundTargetDestroyed = 34,
  kSoundShipDamageHeavy = 35,
};

// Number of effect slots (ids index arrays of this size).
inline constexpr int kSoundEffectSlots = 90;

struct SoundEffectFile {
  SoundEffectId id;
  std::string_view fileName;  // UTF-8; stored in the archive in Shift-JIS
};

// Every effect start-up loads, in loading order.
inline constexpr std::array<SoundEffectFile, 30> kSoundEffectFiles = {{
    {kSoundMenuConfirm, "okok.wav"},
    {kSoundMenuCancel, "CANCEL.WAV"},
    {kSoundMenuSelect, "SELECT.WAV"},
    {kSoundNewRecord, "s36NewRecord.wav"},
    {kSoundLogo, "logo.wav"},
    {kSoundVulcan, "バルカン.wav"},
    {kSoundMissile, "ミサイル.wav"},
    {kSoundMine, "機雷.wav"},
    {kSoundExplosion, "爆発1.wav"},
    {kSoundThunder, "thunder.wav"},
    {kSoundGroundDamage, "地表ダメ.wav"},
    {kSoundShipDamage, "自機ダメ.wav"},
    {kSoundEnemyDestroyed, "敵破壊.wav"},
    {kSoundShipDestroyed, "自機破壊.wav"},
    {kSoundItemPickup, "S19アイテム取得.wav"},
    {kSoundNormalShot, "S20通常弾.wav"},
    {kSoundReflectingShot, "S21反射弾.wav"},
    {kSoundTwinCannon, "s22ツイン砲.wav"},
    {kSoundLaser, "s24レーザー.wav"},
    {kSoundEnemyMissile, "s25敵ミサイル.wav"},
    {kSoundEnemyMine, "s26敵機雷.wav"},
    {kSoundEnemyWaveShot, "s27敵ウェーヴ弾.wav"},
    {kSoundEightWayShot, "S28８WAY.wav"},
    {kSoundTwinCannon2, "s22ツイン砲.wav"},
    {kSoundLockOn, "ロックオン.wav"},
    {kSoundEnemyHit, "敵に当たった.wav"},
    {kSound32, "s32.wav"},
    {kSound33, "s33.wav"},
    {kSoundTargetDestroyed, "s34ターゲット破壊.wav"},
    {kSoundShipDamageHeavy, "s35自機ダメージ.wav"},
}};

}  // namespace dusk
