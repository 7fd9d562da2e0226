#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace dusk {
namespace {

// Collects the notification tags in order and wakes the test when the stop tag comes.
class WaitingSink final : public BufferNotifySink {
 public:
  static constexpr int kHalfway = 1;
  static constexpr int kStopped = 2;

  void OnBufferNotification(int tag) override {
    std::lock_guard lock(mutex_);
    tags_.push_back(tag);
    if (tag == kStopped) stopped_.notify_all();
  }
  // Waits for the stop notification: the test ends when the device's own thread has played
  // the buffer to its end, however long the machine takes (a device that never calls back
  // is caught by the test runner's timeout).
  std::vector<int> WaitForStop() {
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return !tags_.empty() && tags_.back() == kStopped; });
    return tags_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  std::vector<int> tags_;
};

// SDL's dummy driver runs the callback on its own thread without a sound card: a short one-shot
// buffer is pulled through the mixer by that thread alone, passes its middle once, then stops
// and rewinds.
TEST(SdlAudioDeviceTest, CallbackPlaysAOneShotBufferToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  WaitingSink sink;  // outlives the device, whose thread calls it
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&error);
  ASSERT_NE(device, nullptr) << error;
  Mixer& mixer = device->GetMixer();
  constexpr int kFrames = 4410;  // 0.1 s
  const SoundBufferId id = mixer.CreateBuffer(kDeviceFormat, kFrames * 4);
  const BufferNotification notifications[] = {{kFrames * 2, WaitingSink::kHalfway},
                                              {kNotifyOnStop, WaitingSink::kStopped}};
  ASSERT_TRUE(mixer.SetNotifications(id, notifications, &sink));
  ASSERT_TRUE(mixer.Play(id, false));

  const std::vector<int> tags = sink.WaitForStop();
  EXPECT_EQ(tags, (std::vector<int>{WaitingSink::kHalfway, WaitingSink::kStopped}));
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_EQ(mixer.GetCurrentPosition(id), 0);
  device.reset();  // closing waits for the callback; the mixer is not touched afterwards
}

}  // namespace
}  // namespace dusk
