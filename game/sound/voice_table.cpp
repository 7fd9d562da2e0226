/*
 * Looks voices up in a constant table and cycles through them with a rotor that the caller keeps
 * for each id, so nothing here holds state.
 */
#include "game/sound/voice_table.h"

namespace dusk {

namespace {

struct ExtraVoices {
  int id;
  int count;
  std::array<int, kMaxVoices - 1> slots;
};

// The ids with more than one voice; every other id in the table has one.
constexpr std::array<ExtraVoices, 17> kExtraVoices = {{
    {13, 4, {40, 41, 42}}, {14, 4, {43, 44, 45}}, {17, 4, {46, 47, 48}},
    {19, 2, {49, 0, 0}},   {20, 4, {50, 51, 52}}, {21, 4, {53, 54, 55}},
    {22, 4, {56, 57, 58}}, {24, 4, {59, 60, 61}}, {25, 4, {62, 63, 64}},
    {26, 4, {65, 66, 67}}, {27, 4, {68, 69, 70}}, {28, 4, {71, 72, 73}},
    {29, 4, {74, 75, 76}}, {30, 3, {77, 78, 0}},  {31, 3, {79, 80, 0}},
    {32, 4, {81, 82, 83}}, {34, 4, {84, 85, 86}},
}};

}  // namespace

EffectVoices VoicesOf(int id) {
  EffectVoices voices;
  if (id < 0 || id >= kVoiceTableIds) return voices;
  voices.count = 1;
  voices.slots[0] = id;
  for (const ExtraVoices& extra : kExtraVoices) {
    if (extra.id != id) continue;
    voices.count = extra.count;
    // Voice 1 is already in slots[0], so the extras shift up by one: id 30 gets 30, 77, 78, and
    // the table's filler 0 is not copied.
    for (int i = 1; i < extra.count; ++i) voices.slots[i] = extra.slots[i - 1];
  }
  return voices;
}

int NextVoiceSlot(int id, int& rotor) {
  const EffectVoices voices = VoicesOf(id);
  if (voices.count == 0) return -1;
  rotor = (rotor + 1) % voices.count;
  // The remainder keeps the sign of a negative rotor, which must not index the array.
  if (rotor < 0) rotor = 0;
  return voices.slots[rotor];
}

}  // namespace dusk
