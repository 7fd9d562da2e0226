#pragma once
// The simulation's own random numbers: a linear congruential generator held in the play
// state, so a mission started with the same seed and fed the same input plays out exactly
// the same way (replays depend on it).

#include <cstdint>

namespace dusk {

struct PlayRandom {
  uint32_t state = 1;
};

inline void SeedPlayRandom(PlayRandom& random, uint32_t seed) { random.state = seed; }

// 0..32767, like the C library's rand().
inline int32_t NextRandom(PlayRandom& random) {
  random.state = random.state * 214013u + 2531011u;
  return static_cast<int32_t>((random.state >> 16) & 0x7FFFu);
}

}  // namespace dusk
