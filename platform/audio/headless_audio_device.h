#pragma once
// A silent audio device. Nothing is heard; the mixer runs as the clock advances, so play
// positions move, buffers that reach their end stop and notifications fire exactly as they
// would on a sound card.

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_device.h"

namespace dusk {

class HeadlessAudioDevice final : public AudioDevice {
 public:
  Mixer& GetMixer() override { return mixer_; }

  // Plays `elapsed` of virtual time. Frames are counted from the device's start, so many
  // small steps add up to the same number of frames as one large step.
  void Advance(std::chrono::microseconds elapsed);
  // Follows a millisecond clock that wraps at 2^32: plays the time since the last call
  // (nothing on the first call).
  void FollowClockMs(std::uint32_t nowMs);
  // Device frames played so far.
  std::int64_t FramesPlayed() const { return framesPlayed_; }

 private:
  Mixer mixer_;
  std::int64_t elapsedMicroseconds_ = 0;
  std::int64_t framesPlayed_ = 0;
  bool clockSeen_ = false;
  std::uint32_t lastClockMs_ = 0;
  std::vector<std::int16_t> scratch_;
};

}  // namespace dusk
