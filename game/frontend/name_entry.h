#pragma once
// Writing a ranking name by shooting letters: the grid of characters, shots flying from the
// ship at the bottom of the screen, letters flying up into the name, deleting by shooting a
// written letter, and the end key. Logic only; the ranking entry scene draws it.

#include <cstdint>

#include "game/frontend/name_charset.h"
#include "game/frontend/ranking.h"

namespace dusk {

inline constexpr int kNameShotCapacity = 32;
inline constexpr int kFlyingLetterCapacity = 32;
inline constexpr int kNameEffectCapacity = 1024;
inline constexpr float kNameShipX = 512.0f;
inline constexpr float kNameShipY = 640.0f;
inline constexpr float kNameSlotX = 416.0f;  // slot k at (416 + 32 k, 160)
inline constexpr float kNameSlotY = 160.0f;
inline constexpr float kNameGridX = 16.0f;   // grid rows drawn from (16, 224), (16, 288), (16, 352)
inline constexpr float kNameGridRowY[kNameGridRows] = {224.0f, 288.0f, 352.0f};
inline constexpr float kNameEndKeyX = 496.0f;
inline constexpr float kNameEndKeyY = 416.0f;
inline constexpr int kDeletionShot = -1;

// What the cursor is over: a grid cell 0..47, the end key (kNameEndKey), a written name slot,
// or nothing.
struct NameTarget {
  enum Kind { kNone, kCell, kSlot } kind = kNone;
  int index = 0;  // cell index (or kNameEndKey), or slot
};

struct NameShot {
  float x = 0, y = 0, vx = 0, vy = 0;
  float targetX = 0, targetY = 0;
  int cell = 0;  // grid cell, kNameEndKey, or kDeletionShot
  int slot = 0;  // the name slot the letter is for, or the slot a deletion cuts at
};

struct NameLetter {
  float x = 0, y = 0, vx = 0, vy = 0;
  int slot = 0;
  char letter = ' ';
};

// Trails (kind 1) and bursts (kind 3): a delay, then eight animation frames of three frames.
struct NameEffect {
  float x = 0, y = 0, vx = 0, vy = 0;
  int kind = 0;
  int delay = 0;
  int frame = 0;
  int tick = 0;
};

// Sounds a step asks for.
struct NameSounds {
  bool shotFired = false;  // effect 11
  bool arrived = false;    // effect 13
  bool ended = false;      // effect 1
};

struct NameEntry {
  int rank = 0;
  RankingName name{' ', ' ', ' ', ' ', ' ', ' '};
  int letters = 0;    // written into the name
  int requested = 0;  // written, flying or still to be shot
  bool deletionPending = false;
  bool ended = false;  // the end key's shot has arrived
  bool previousFire = false;
  NameShot shots[kNameShotCapacity];
  int shotCount = 0;
  NameLetter flying[kFlyingLetterCapacity];
  int flyingCount = 0;
  NameEffect effects[kNameEffectCapacity];
  int effectCount = 0;
};

// Where cell `index` (or the end key) lies: its top-left corner on the screen.
void NameCellCorner(int index, float& x, float& y);

NameTarget NameTargetAt(const NameEntry& entry, float x, float y);

// One frame of writing with the cursor at (x, y) in design units. Stops changing the name
// once the end key's shot has arrived (`ended`).
NameSounds StepNameWriting(NameEntry& entry, float x, float y, bool fire1);

}  // namespace dusk
