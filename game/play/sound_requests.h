#pragma once
// How the simulation asks for sound effects. The game connects this to its sound player;
// tests and dusksim record the requests instead. The simulation never touches a device.

#include "game/sound/sound_effect_id.h"

namespace dusk {

struct SoundRequests {
  // Plays effect `id` once; `pan` is in hundredths of a decibel (negative = left).
  virtual void Play(SoundEffectId id, int pan) = 0;

 protected:
  ~SoundRequests() = default;
};

}  // namespace dusk
