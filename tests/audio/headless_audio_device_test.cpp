#include "platform/audio/headless_audio_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace dusk {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

class TagCounter final : public BufferNotifySink {
 public:
  void OnBufferNotification(int tag) override { tag == 0 ? ++pieces : ++stops; }
  int pieces = 0;
  int stops = 0;
};

TEST(HeadlessAudioDeviceTest, FramesFollowTheClockWithoutDrift) {
  HeadlessAudioDevice device;
  device.Advance(milliseconds(1000));
  EXPECT_EQ(device.FramesPlayed(), 44100);
  // Sixty frames of 16,667 us each add up to the frames of their sum, not 60 rounded steps.
  HeadlessAudioDevice stepped;
  for (int i = 0; i < 60; ++i) stepped.Advance(microseconds(16667));
  EXPECT_EQ(stepped.FramesPlayed(), 1000020LL * 44100 / 1000000);
  stepped.Advance(microseconds(-5));
  EXPECT_EQ(stepped.FramesPlayed(), 1000020LL * 44100 / 1000000);
}

TEST(HeadlessAudioDeviceTest, FollowsAWrappingMillisecondClock) {
  HeadlessAudioDevice device;
  device.FollowClockMs(0xFFFFFF00u);
  EXPECT_EQ(device.FramesPlayed(), 0);  // the first reading only sets the start
  device.FollowClockMs(0x00000064u);    // 356 ms later, across the wrap
  EXPECT_EQ(device.FramesPlayed(), 356 * 441 / 10);
}

TEST(HeadlessAudioDeviceTest, PositionsAndNotificationsAdvanceWithTheClock) {
  HeadlessAudioDevice device;
  Mixer& mixer = device.GetMixer();
  TagCounter sink;
  // A second of looping sound with a notification every quarter second.
  const SoundBufferId looped = mixer.CreateBuffer(kDeviceFormat, 176400);
  const BufferNotification quarters[] = {{0, 0}, {44100, 0}, {88200, 0}, {132300, 0}};
  ASSERT_TRUE(mixer.SetNotifications(looped, quarters, &sink));
  // A tenth of a second played once.
  const SoundBufferId once = mixer.CreateBuffer(kDeviceFormat, 17640);
  const BufferNotification stop[] = {{kNotifyOnStop, 1}};
  ASSERT_TRUE(mixer.SetNotifications(once, stop, &sink));
  mixer.Play(looped, true);
  mixer.Play(once, false);

  device.Advance(milliseconds(50));
  EXPECT_EQ(mixer.GetCurrentPosition(looped), 8820);
  EXPECT_EQ(mixer.GetCurrentPosition(once), 8820);
  EXPECT_EQ(sink.pieces, 0);

  device.Advance(milliseconds(200));
  EXPECT_EQ(mixer.GetCurrentPosition(looped), 44100);
  EXPECT_EQ(sink.pieces, 1);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_EQ(sink.stops, 1);

  device.Advance(milliseconds(2000));
  EXPECT_EQ(mixer.GetCurrentPosition(looped), 44100);
  EXPECT_EQ(sink.pieces, 9);
}

}  // namespace
}  // namespace dusk
