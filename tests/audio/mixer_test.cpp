#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {
namespace {

// Counts notifications by tag.
class CountingSink final : public BufferNotifySink {
 public:
  void OnBufferNotification(int tag) override { ++counts[tag]; }
  int counts[4] = {};
};

// A 16-bit stereo buffer whose every frame holds (left, right).
SoundBufferId MakeConstantBuffer(Mixer& mixer, int frames, std::int16_t left,
                                 std::int16_t right) {
  const SoundBufferId id = mixer.CreateBuffer(kDeviceFormat, frames * 4);
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < frames; ++i) {
    for (std::int16_t v : {left, right}) {
      bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  }
  mixer.WriteBuffer(id, 0, bytes);
  return id;
}

std::vector<std::int16_t> MixFrames(Mixer& mixer, int frames) {
  std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(MixerTest, RefusesFormatsAndSizesItCannotPlay) {
  Mixer mixer;
  EXPECT_EQ(mixer.CreateBuffer(PcmFormat{3, 44100, 16}, 600), kNoSoundBuffer);
  EXPECT_EQ(mixer.CreateBuffer(PcmFormat{2, 44100, 24}, 600), kNoSoundBuffer);
  EXPECT_EQ(mixer.CreateBuffer(PcmFormat{2, 0, 16}, 600), kNoSoundBuffer);
  EXPECT_EQ(mixer.CreateBuffer(kDeviceFormat, 0), kNoSoundBuffer);
  EXPECT_EQ(mixer.CreateBuffer(kDeviceFormat, 3), kNoSoundBuffer);  // less than one frame
  const SoundBufferId id = mixer.CreateBuffer(kDeviceFormat, 10);
  EXPECT_EQ(mixer.BufferBytes(id), 8);  // whole frames only
}

TEST(MixerTest, StaleIdsAreHarmless) {
  Mixer mixer;
  const SoundBufferId id = MakeConstantBuffer(mixer, 16, 1000, 1000);
  mixer.ReleaseBuffer(id);
  EXPECT_FALSE(mixer.Exists(id));
  EXPECT_FALSE(mixer.Play(id, false));
  EXPECT_EQ(mixer.GetCurrentPosition(id), -1);
  const SoundBufferId next = MakeConstantBuffer(mixer, 16, 1000, 1000);
  EXPECT_NE(next, id);  // ids are never reused
}

TEST(MixerTest, BufferPlaysToItsEndThenStopsRewindsAndNotifies) {
  Mixer mixer;
  CountingSink sink;
  const SoundBufferId id = MakeConstantBuffer(mixer, 100, 3000, -3000);
  const BufferNotification notifications[] = {{200, 0}, {kNotifyOnStop, 1}};
  ASSERT_TRUE(mixer.SetNotifications(id, notifications, &sink));
  mixer.Play(id, false);

  std::vector<std::int16_t> out = MixFrames(mixer, 60);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out[1], -3000);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 240);
  EXPECT_EQ(sink.counts[0], 1);  // offset 200 passed
  EXPECT_EQ(sink.counts[1], 0);

  out = MixFrames(mixer, 60);
  EXPECT_EQ(out[2 * 39], 3000);  // the buffer's last frame
  EXPECT_EQ(out[2 * 40], 0);     // silence after it
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_EQ(mixer.GetCurrentPosition(id), 0);
  EXPECT_EQ(sink.counts[1], 1);
  EXPECT_EQ(sink.counts[0], 1);
}

TEST(MixerTest, LoopingBufferWrapsAndNotifiesOnEveryPass) {
  Mixer mixer;
  CountingSink sink;
  const SoundBufferId id = MakeConstantBuffer(mixer, 100, 1, 1);  // 400 bytes
  const BufferNotification notifications[] = {{0, 0}, {100, 1}, {396, 2}};
  ASSERT_TRUE(mixer.SetNotifications(id, notifications, &sink));
  mixer.Play(id, true);
  MixFrames(mixer, 1050);  // ten and a half passes, in several mixing slices
  EXPECT_TRUE(mixer.IsPlaying(id));
  EXPECT_EQ(mixer.GetCurrentPosition(id), 200);
  EXPECT_EQ(sink.counts[0], 10);  // offset 0 is reached at each wrap, not at the start
  EXPECT_EQ(sink.counts[1], 11);
  EXPECT_EQ(sink.counts[2], 10);
}

TEST(MixerTest, StopKeepsThePositionAndNotifiesOnlyAPlayingBuffer) {
  Mixer mixer;
  CountingSink sink;
  const SoundBufferId id = MakeConstantBuffer(mixer, 100, 1, 1);
  const BufferNotification notifications[] = {{kNotifyOnStop, 3}};
  ASSERT_TRUE(mixer.SetNotifications(id, notifications, &sink));
  mixer.Stop(id);
  EXPECT_EQ(sink.counts[3], 0);
  mixer.Play(id, true);
  MixFrames(mixer, 30);
  mixer.Stop(id);
  EXPECT_EQ(sink.counts[3], 1);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 120);
  MixFrames(mixer, 30);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 120);
}

TEST(MixerTest, NotificationsOutsideTheBufferAreRefused) {
  Mixer mixer;
  CountingSink sink;
  const SoundBufferId id = MakeConstantBuffer(mixer, 100, 1, 1);
  const BufferNotification beyond[] = {{400, 0}};
  const BufferNotification negative[] = {{-5, 0}};
  EXPECT_FALSE(mixer.SetNotifications(id, beyond, &sink));
  EXPECT_FALSE(mixer.SetNotifications(id, negative, &sink));
}

TEST(MixerTest, DuplicatesShareSamplesButNotPositions) {
  Mixer mixer;
  const SoundBufferId original = MakeConstantBuffer(mixer, 100, 0, 0);
  const SoundBufferId copy = mixer.DuplicateBuffer(original);
  ASSERT_NE(copy, kNoSoundBuffer);
  const std::vector<std::uint8_t> frame = {0x10, 0x00, 0x20, 0x00};
  for (int at = 0; at < 400; at += 4) mixer.WriteBuffer(original, at, frame);
  mixer.Play(copy, false);
  const std::vector<std::int16_t> out = MixFrames(mixer, 10);
  EXPECT_EQ(out[0], 0x10);
  EXPECT_EQ(out[1], 0x20);
  EXPECT_EQ(mixer.GetCurrentPosition(copy), 40);
  EXPECT_EQ(mixer.GetCurrentPosition(original), 0);
  mixer.ReleaseBuffer(original);  // the copy keeps the samples alive
  EXPECT_EQ(MixFrames(mixer, 1)[0], 0x10);
}

struct LevelCase {
  int volume;
  int pan;
  int left;   // expected output for a full-level input of 16,000
  int right;
};

class MixerLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MixerLevelTest, VolumeAndPanInHundredthsOfADecibel) {
  const LevelCase c = GetParam();
  Mixer mixer;
  const SoundBufferId id = MakeConstantBuffer(mixer, 64, 16000, 16000);
  mixer.SetVolume(id, c.volume);
  mixer.SetPan(id, c.pan);
  mixer.Play(id, true);
  const std::vector<std::int16_t> out = MixFrames(mixer, 8);
  EXPECT_NEAR(out[0], c.left, 1);
  EXPECT_NEAR(out[1], c.right, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MixerLevelTest,
    ::testing::Values(LevelCase{0, 0, 16000, 16000},
                      LevelCase{-600, 0, 8018, 8018},       // -6 dB: about half
                      LevelCase{-1280, 0, 3665, 3665},      // the quietest volume setting
                      LevelCase{-10000, 0, 0, 0},           // silence
                      LevelCase{-20000, 0, 0, 0},           // clamped to silence
                      LevelCase{500, 0, 16000, 16000},      // clamped to full level
                      LevelCase{0, 2000, 1600, 16000},      // right: left loses 20 dB
                      LevelCase{0, -2000, 16000, 1600},     // left: right loses 20 dB
                      LevelCase{0, 10000, 0, 16000},        // right only
                      LevelCase{0, -30000, 16000, 0},       // clamped to left only
                      LevelCase{-600, 600, 4018, 8018}));

TEST(MixerTest, OverlappingBuffersAddAndClip) {
  Mixer mixer;
  const SoundBufferId a = MakeConstantBuffer(mixer, 64, 20000, -20000);
  const SoundBufferId b = MakeConstantBuffer(mixer, 64, 20000, 1000);
  mixer.Play(a, true);
  mixer.Play(b, true);
  const std::vector<std::int16_t> out = MixFrames(mixer, 4);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -19000);
}

TEST(MixerTest, OtherRatesAndSampleSizesPlayAtTheirOwnSpeed) {
  Mixer mixer;
  // 8-bit mono at half the device rate: 50 frames last 100 device frames.
  const SoundBufferId id = mixer.CreateBuffer(PcmFormat{1, 22050, 8}, 50);
  const std::vector<std::uint8_t> samples(50, 192);  // +0.5
  mixer.WriteBuffer(id, 0, samples);
  mixer.Play(id, false);
  const std::vector<std::int16_t> out = MixFrames(mixer, 120);
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(out[1], 16384);  // mono plays on both sides
  EXPECT_EQ(out[2 * 99], 16384);
  EXPECT_EQ(out[2 * 100], 0);
  EXPECT_FALSE(mixer.IsPlaying(id));
}

// A looping buffer at a rate above the device's moves more than one of its frames per device
// frame: a loop shorter than that step is refused, and a loop that fits stays inside its
// buffer for ever (AddressSanitizer checks the reads).
TEST(MixerTest, LoopsShorterThanOneStepAreRefusedAndOthersStayInside) {
  struct Case { int rate; int frames; bool loops; };
  const Case cases[] = {
      {96000, 1, false}, {200000, 1, false}, {96000, 2, false}, {200000, 4, false},
      {96000, 3, true},  {200000, 5, true},  {44100, 1, true},  {22050, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.frames << " frames");
    Mixer mixer;
    const SoundBufferId id = mixer.CreateBuffer(PcmFormat{1, c.rate, 16}, 2 * c.frames);
    const std::vector<std::uint8_t> samples(2 * static_cast<std::size_t>(c.frames), 0x10);
    mixer.WriteBuffer(id, 0, samples);
    EXPECT_EQ(mixer.Play(id, true), c.loops);
    if (!c.loops) continue;
    const std::vector<std::int16_t> out = MixFrames(mixer, 3000);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_EQ(out[2 * 2999], 0x1010);
    EXPECT_LT(mixer.GetCurrentPosition(id), 2 * c.frames);
  }
}

// A ramp 0, 1000, 2000, 3000 (16-bit mono) at a slower rate than the device's: the frames
// between two samples are interpolated in a straight line, and past the last sample a looping
// buffer heads back toward its first one, while a one-shot holds its last sample.
struct RampCase {
  const char* name;
  int sampleRate;
  bool looping;
  std::vector<std::int16_t> expected;  // left channel, device frame by frame
};

class MixerRampTest : public ::testing::TestWithParam<RampCase> {};

TEST_P(MixerRampTest, InterpolatesBetweenSamples) {
  const RampCase& c = GetParam();
  Mixer mixer;
  const SoundBufferId id = mixer.CreateBuffer(PcmFormat{1, c.sampleRate, 16}, 8);
  const std::vector<std::uint8_t> ramp = {0x00, 0x00, 0xE8, 0x03, 0xD0, 0x07, 0xB8, 0x0B};
  mixer.WriteBuffer(id, 0, ramp);
  mixer.Play(id, c.looping);
  const int frames = static_cast<int>(c.expected.size());
  const std::vector<std::int16_t> out = MixFrames(mixer, frames);
  for (int i = 0; i < frames; ++i) {
    EXPECT_EQ(out[2 * i], c.expected[i]) << "frame " << i;
    EXPECT_EQ(out[2 * i + 1], c.expected[i]) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, MixerRampTest,
    ::testing::Values(
        // Half the device rate: every other frame lies halfway between two samples.
        RampCase{"half_rate_looping", 22050, true,
                 {0, 500, 1000, 1500, 2000, 2500, 3000, 1500, 0, 500}},
        RampCase{"half_rate_once", 22050, false,
                 {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0}},
        // Three quarters: positions 0, 0.75, 1.5, 2.25, 3, 3.75, then 0.5, 1.25 ... after the wrap.
        RampCase{"three_quarter_rate_looping", 33075, true,
                 {0, 750, 1500, 2250, 3000, 750, 500, 1250, 2000, 2750}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixerTest, PositionIsSetOnWholeFramesInsideTheBuffer) {
  Mixer mixer;
  const SoundBufferId id = MakeConstantBuffer(mixer, 100, 1, 1);
  mixer.SetCurrentPosition(id, 13);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 12);
  mixer.SetCurrentPosition(id, 5000);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 396);
  mixer.SetCurrentPosition(id, -8);
  EXPECT_EQ(mixer.GetCurrentPosition(id), 0);
}

}  // namespace
}  // namespace dusk
