#pragma once
// Player shots, enemy shots, effects and off-screen hit markers: ordered lists with a count.
// Records removed while a list is being walked are marked and squeezed out afterwards, which
// keeps the order of the survivors exactly as removing them one by one would.

#include <cstdint>

namespace dusk {

inline constexpr int kShotSlots = 5000;
inline constexpr int kEffectSlots = 5000;
inline constexpr int kHitMarkerSlots = 3000;
// Every list is cut to this many records at the end of each frame.
inline constexpr int kListCut = 4000;
// The ship fires only while fewer player shots than this exist.
inline constexpr int kPlayerShotFireLimit = 256;

struct PlayerShot {
  float x = 0, y = 0, vx = 0, vy = 0;
  int32_t weapon = 0;
  float angle = 0;
  float fuse = -1;
  float cycle = -1;
  int32_t target = -1;
  int32_t delay = 0;
  int32_t removed = 0;
};

struct EnemyShot {
  float x = 0, y = 0, vx = 0, vy = 0;
  float state = 0;  // beam: 0 charging, 1 active; wave: amplitude
  int32_t bullet = 0;
  float auxA = 0;
  float auxB = 0;
  float heading = 0;
  float brightness = 255;
  int32_t owner = -1;
  int32_t removed = 0;
};

enum EffectKind : int32_t {
  kEffectShipSpark = 0,
  kEffectSmoke = 1,
  kEffectTerrainSpark = 2,
  kEffectPuff = 3,
  kEffectExhaust = 4,
  kEffectExplosion = 5,
};

struct Effect {
  int32_t x = 0, y = 0;
  int32_t kind = 0;
  int32_t frame = -1;
  int32_t vx = 0, vy = 0;  // explosions: mode (1 = large) and size
  int32_t tick = 0;
  int32_t removed = 0;
};

struct HitMarker {
  float x = 0, y = 0;
  int32_t step = 0;
  int32_t subStep = 0;
};

template <typename T, int Slots>
struct RecordList {
  T items[Slots];
  int32_t count = 0;
};

using PlayerShotList = RecordList<PlayerShot, kShotSlots>;
using EnemyShotList = RecordList<EnemyShot, kShotSlots>;
using EffectList = RecordList<Effect, kEffectSlots>;
using HitMarkerList = RecordList<HitMarker, kHitMarkerSlots>;

// Appends a fresh record; nullptr when every slot is taken (the record is dropped).
template <typename T, int Slots>
T* AppendRecord(RecordList<T, Slots>& list) {
  if (list.count >= Slots) return nullptr;
  T* record = &list.items[list.count++];
  *record = T{};
  return record;
}

// Squeezes out the records marked removed, keeping the order of the others.
template <typename T, int Slots>
void CompactRecords(RecordList<T, Slots>& list) {
  int32_t kept = 0;
  for (int32_t i = 0; i < list.count; ++i) {
    if (list.items[i].removed) continue;
    if (kept != i) list.items[kept] = list.items[i];
    ++kept;
  }
  list.count = kept;
}

template <typename T, int Slots>
void CutRecords(RecordList<T, Slots>& list, int32_t limit) {
  if (list.count > limit) list.count = limit;
}

}  // namespace dusk
