/*
 * Runs the name entry as a chain of flights: a fresh press picks a target and fires a shot, the
 * arriving shot launches a letter, cuts the name or ends the entry, and a letter joins the name
 * when it lands. Two counters follow this: requested changes as soon as a shot is asked for,
 * letters only on a landing or a cut. Each step handles the press first, then shots, letters and
 * effects, so a new flight already moves in the frame it starts.
 */
#include "game/frontend/name_entry.h"

#include <cmath>
#include <cstdlib>

#include "game/play/fast_math.h"

namespace dusk {
namespace {

constexpr float kCellSpacing = 64.0f;
constexpr float kCellSize = 32.0f;
constexpr float kShotSpeedGrowth = 1.02f;
constexpr float kShotTopSpeed = 10.0f;
// The arrival box is 32 wide and a shot moves at most 10 per axis in a frame, so it cannot jump
// across its target.
constexpr float kArrivalDistance = 16.0f;
constexpr float kLandingDistance = 8.0f;
constexpr float kLetterSpeed = 5.0f;
constexpr int kTrailKind = 1;
constexpr int kBurstKind = 3;
constexpr int kBurstCount = 8;
constexpr int kBurstDelayStep = 3;
constexpr int kEffectFrames = 8;
constexpr int kEffectTicksPerFrame = 3;

// Borders count as outside, so a point exactly between two name slots hits neither.
bool Inside(float x, float y, float left, float top) {
  return x > left && x < left + kCellSize && y > top && y < top + kCellSize;
}

void UnitToward(float fromX, float fromY, float toX, float toY, float& ux, float& uy) {
  const float a = HeadingDegrees(toX, fromX, toY, fromY) * kRadiansPerDegree;
  ux = FastSin(a);
  uy = FastCos(a);
}

void AddEffect(NameEntry& entry, const NameEffect& effect) {
  if (entry.effectCount < kNameEffectCapacity) entry.effects[entry.effectCount++] = effect;
}

void FireShot(NameEntry& entry, int cell, int slot, float targetX, float targetY) {
  if (entry.shotCount >= kNameShotCapacity) return;
  NameShot& shot = entry.shots[entry.shotCount++];
  shot = NameShot{kNameShipX, kNameShipY, 0, 0, targetX, targetY, cell, slot};
  // The unit vector is the starting velocity, one unit per frame, which MoveShots then grows by 2
  // percent a frame.
  UnitToward(kNameShipX, kNameShipY, targetX, targetY, shot.vx, shot.vy);
}

void Press(NameEntry& entry, const NameTarget& target, NameSounds& sounds) {
  if (entry.deletionPending || target.kind == NameTarget::kNone) return;
  if (target.kind == NameTarget::kCell) {
    // Counting requests instead of landed letters reserves places for those in flight: with four
    // written and two flying, another letter is refused, while the end key still works.
    if (entry.requested >= kRankingNameLength && target.index != kNameEndKey) return;
    float x = 0, y = 0;
    NameCellCorner(target.index, x, y);
    FireShot(entry, target.index, entry.requested, x + kCellSize / 2, y + kCellSize / 2);
    ++entry.requested;
  } else {
    if (entry.requested == 0) return;
    entry.deletionPending = true;
    FireShot(entry, kDeletionShot, target.index, kNameSlotX + kCellSize * target.index + 16,
             kNameSlotY + 16);
    // The count falls back at once, so after a cut at slot 1 the next letter is aimed at slot 1.
    entry.requested = target.index;
  }
  sounds.shotFired = true;
}

void Burst(NameEntry& entry, float x, float y) {
  for (int i = 0; i < kBurstCount; ++i) {
    NameEffect burst;
    burst.x = x + static_cast<float>(std::rand() % 64 - 32);
    burst.y = y + static_cast<float>(std::rand() % 64 - 32);
    burst.kind = kBurstKind;
    // Delays of 0, 3 and so on up to 21 make the eight bursts go off one after another.
    burst.delay = i * kBurstDelayStep;
    AddEffect(entry, burst);
  }
}

void Arrive(NameEntry& entry, const NameShot& shot, NameSounds& sounds) {
  Burst(entry, shot.targetX, shot.targetY);
  sounds.arrived = true;
  if (shot.cell == kDeletionShot) {
    for (int k = shot.slot; k < kRankingNameLength; ++k) entry.name[k] = ' ';
    if (entry.letters > shot.slot) entry.letters = shot.slot;
    entry.deletionPending = false;
  } else if (shot.cell == kNameEndKey) {
    sounds.ended = true;
    entry.ended = true;
  } else if (entry.flyingCount < kFlyingLetterCapacity) {
    NameLetter& letter = entry.flying[entry.flyingCount++];
    float x = 0, y = 0;
    NameCellCorner(shot.cell, x, y);
    const float slotX = kNameSlotX + kCellSize * static_cast<float>(shot.slot);
    float ux = 0, uy = 0;
    UnitToward(x, y, slotX, kNameSlotY, ux, uy);
    letter = NameLetter{x, y, ux * kLetterSpeed, uy * kLetterSpeed, shot.slot,
                          kNameCharacters[shot.cell]};
  }
}

void MoveShots(NameEntry& entry, NameSounds& sounds) {
  int kept = 0;
  for (int i = 0; i < entry.shotCount && !entry.ended; ++i) {
    NameShot shot = entry.shots[i];
    shot.vx *= kShotSpeedGrowth;
    shot.vy *= kShotSpeedGrowth;
    // If either component passes the limit, both are scaled back, which keeps the direction
    // towards the target.
    if (shot.vx > kShotTopSpeed || shot.vy > kShotTopSpeed || shot.vx < -kShotTopSpeed ||
        shot.vy < -kShotTopSpeed) {
      shot.vx /= kShotSpeedGrowth;
      shot.vy /= kShotSpeedGrowth;
    }
    shot.x += shot.vx;
    shot.y += shot.vy;
    NameEffect trail;
    trail.x = shot.x - 2 * shot.vx;
    trail.y = shot.y - 2 * shot.vy;
    trail.vx = -shot.vx;
    trail.vy = -shot.vy;
    trail.kind = kTrailKind;
    AddEffect(entry, trail);
    if (std::fabs(shot.x - shot.targetX) < kArrivalDistance &&
        std::fabs(shot.y - shot.targetY) < kArrivalDistance) {
      Arrive(entry, shot, sounds);
    } else {
      // Shots still flying move down within the same array; kept never passes i, so no unread shot
      // is overwritten.
      entry.shots[kept++] = shot;
    }
  }
  entry.shotCount = entry.ended ? 0 : kept;
}

void MoveLetters(NameEntry& entry) {
  int kept = 0;
  for (int i = 0; i < entry.flyingCount; ++i) {
    NameLetter letter = entry.flying[i];
    letter.x += letter.vx;
    letter.y += letter.vy;
    const float slotX = kNameSlotX + kCellSize * static_cast<float>(letter.slot);
    if (std::fabs(letter.x - slotX) < kLandingDistance &&
        std::fabs(letter.y - kNameSlotY) < kLandingDistance) {
      // Lands at the next free place; a name already full (a deletion cut it while this
      // letter was flying, and others landed first) has no room left for it.
      if (entry.letters < kRankingNameLength) entry.name[entry.letters++] = letter.letter;
    } else {
      entry.flying[kept++] = letter;
    }
  }
  entry.flyingCount = kept;
}

void StepEffects(NameEntry& entry) {
  int kept = 0;
  for (int i = 0; i < entry.effectCount; ++i) {
    NameEffect effect = entry.effects[i];
    if (effect.delay > 0) {
      --effect.delay;
    } else {
      effect.x += effect.vx;
      effect.y += effect.vy;
      // Eight frames of three ticks last 24 steps, so a burst delayed by 21 is gone at its 45th
      // step.
      if (++effect.tick % kEffectTicksPerFrame == 0) ++effect.frame;
      if (effect.frame >= kEffectFrames) continue;
    }
    entry.effects[kept++] = effect;
  }
  entry.effectCount = kept;
}

}  // namespace

void NameCellCorner(int index, float& x, float& y) {
  // The end key needs its own case: index 48 would give row 3, past the last row at 2. For a grid
  // cell, index 17 is column 1 of row 1, at (80, 288).
  if (index == kNameEndKey) {
    x = kNameEndKeyX;
    y = kNameEndKeyY;
    return;
  }
  x = kCellSpacing * static_cast<float>(index % kNameGridColumns) + kNameGridX;
  y = kNameGridRowY[index / kNameGridColumns];
}

NameTarget NameTargetAt(const NameEntry& entry, float x, float y) {
  for (int index = 0; index <= kNameEndKey; ++index) {
    float left = 0, top = 0;
    NameCellCorner(index, left, top);
    if (Inside(x, y, left, top)) return {NameTarget::kCell, index};
  }
  for (int slot = 0; slot < entry.letters; ++slot)
    if (Inside(x, y, kNameSlotX + kCellSize * static_cast<float>(slot), kNameSlotY))
      return {NameTarget::kSlot, slot};
  return {};
}

NameSounds StepNameWriting(NameEntry& entry, float x, float y, bool fire1) {
  NameSounds sounds;
  // Nothing moves after the frame that ended the entry, so letters still in flight then never
  // reach the name.
  if (entry.ended) return sounds;
  // Only the change from up to down counts, so a held button fires one shot.
  if (fire1 && !entry.previousFire) Press(entry, NameTargetAt(entry, x, y), sounds);
  entry.previousFire = fire1;
  MoveShots(entry, sounds);
  MoveLetters(entry);
  StepEffects(entry);
  return sounds;
}

}  // namespace dusk
