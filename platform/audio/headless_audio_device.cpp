#include "platform/audio/headless_audio_device.h"

#include <algorithm>

namespace dusk {

namespace {
constexpr std::int64_t kScratchFrames = 4096;
}  // namespace

void HeadlessAudioDevice::Advance(std::chrono::microseconds elapsed) {
  if (elapsed.count() <= 0) return;
  elapsedMicroseconds_ += elapsed.count();
  const std::int64_t target = elapsedMicroseconds_ * kDeviceFormat.sampleRate / 1'000'000;
  scratch_.resize(2 * kScratchFrames);
  while (framesPlayed_ < target) {
    const auto frames = static_cast<int>(std::min(target - framesPlayed_, kScratchFrames));
    mixer_.Mix(scratch_.data(), frames);
    framesPlayed_ += frames;
  }
}

void HeadlessAudioDevice::FollowClockMs(std::uint32_t nowMs) {
  if (clockSeen_) {
    // Unsigned difference, so a wrap of the clock counts as the short step it is.
    const std::uint32_t step = nowMs - lastClockMs_;
    Advance(std::chrono::milliseconds(step));
  }
  clockSeen_ = true;
  lastClockMs_ = nowMs;
}

}  // namespace dusk
