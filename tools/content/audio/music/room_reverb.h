#pragma once
// The music's room reverb. FluidSynth's own reverb sweeps its delay lines, so two passes of the
// same music would come out slightly different; this one is fixed in time, which lets every
// pass of a loop sound identical.

#include <vector>

namespace dusk {

struct RoomReverbSettings {
  float roomSize = 0.78f;  // 0..1, longer tail as it grows
  float damping = 0.35f;   // 0..1, duller tail as it grows
  float width = 0.9f;      // 0..1, stereo spread of the tail
  float wet = 2.5f;        // level of the tail added to the music
};

// Adds the reverb of the mono `send` signal to interleaved stereo `music` (same frame count).
void AddRoomReverb(const std::vector<float>& send, const RoomReverbSettings& settings,
                   std::vector<float>& music);

}  // namespace dusk
