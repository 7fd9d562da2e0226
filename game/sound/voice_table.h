#pragma once
// Which buffer slots play each effect id. Voice 1 of id n is slot n; the busier effects have
// up to three more voices, copies of voice 1 in slots 40 to 86, so that they can overlap.

#include <array>

namespace dusk {

// Ids 0 to 35 have voices; the name and rotor arrays have room for 90.
inline constexpr int kVoiceTableIds = 36;
inline constexpr int kMaxVoices = 4;

struct EffectVoices {
  int count = 0;                       // 0 for ids outside the table
  std::array<int, kMaxVoices> slots{};  // slot of voice 1, 2, 3, 4
};

EffectVoices VoicesOf(int id);

// Moves the id's rotor on to its next voice and returns that voice's slot: a single-voice id
// always gets its own slot, a four-voice id cycles through voices 2, 3, 4, 1, 2, ...
// -1 for an id without voices (the rotor is left alone).
int NextVoiceSlot(int id, int& rotor);

}  // namespace dusk
