// Cutting the loop: the loop is one body long, starts after the intro's tail, and the samples
// on both sides of the jump belong together.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/content/audio/music/seamless_loop.h"

namespace dusk {
namespace {

// A rendering whose body is a tone that changes pitch once per pass boundary would show a
// jump; here the body repeats every `period` frames plus a slowly drifting part (like a
// modulated reverb) that does not, so only the blend can make the seam smooth.
RenderedScore MakeRendering(int64_t bodyStart, int64_t bodyLength, int64_t frames) {
  RenderedScore r;
  r.bodyStart = bodyStart;
  r.bodyLength = bodyLength;
  r.audio.samples.resize(static_cast<size_t>(frames) * 2);
  for (int64_t f = 0; f < frames; ++f) {
    const double periodic = 0.5 * std::sin(2 * M_PI * static_cast<double>(f % bodyLength) / 200.0);
    const double drift = 0.05 * std::sin(2 * M_PI * static_cast<double>(f) / 7919.0);
    r.audio.samples[static_cast<size_t>(f * 2)] = static_cast<float>(periodic + drift);
    r.audio.samples[static_cast<size_t>(f * 2 + 1)] = static_cast<float>(periodic - drift);
  }
  return r;
}

TEST(SeamlessLoop, LoopSpansOneBodyAfterTheTail) {
  const int64_t start = 10000, body = 40000, tail = 5000;
  const RenderedScore r = MakeRendering(start, body, FramesNeededForLoop(start, body, tail));
  const LoopedTrack t = CutSeamlessLoop(r, tail);
  EXPECT_EQ(t.loopStart, start + tail);
  EXPECT_EQ(t.loopLength, body);
  ASSERT_GT(t.audio.Frames(), t.loopStart + t.loopLength);
  // Up to the blend the track is the rendering itself.
  for (int64_t f = 0; f < t.loopStart + t.loopLength - 4096; f += 997)
    EXPECT_EQ(t.audio.samples[static_cast<size_t>(f * 2)], r.audio.samples[static_cast<size_t>(f * 2)]);
}

TEST(SeamlessLoop, JumpJoinsLikeNeighbouringSamples) {
  const int64_t start = 10000, body = 40000, tail = 5000;
  const RenderedScore r = MakeRendering(start, body, FramesNeededForLoop(start, body, tail));
  const LoopedTrack t = CutSeamlessLoop(r, tail);
  const auto& s = t.audio.samples;
  const int64_t end = t.loopStart + t.loopLength;
  for (int c = 0; c < 2; ++c) {
    // Played in the game: frame end-1, then frame loopStart. It must be the sample that
    // follows frame loopStart-1 in the file, up to one ordinary step of the wave.
    const float last = s[static_cast<size_t>((end - 1) * 2 + c)];
    const float beforeStart = s[static_cast<size_t>((t.loopStart - 1) * 2 + c)];
    EXPECT_NEAR(last, beforeStart, 1e-6);
    // And the file runs on past the loop end with the loop's beginning.
    for (int64_t k = 0; k < 100; ++k)
      EXPECT_EQ(s[static_cast<size_t>((end + k) * 2 + c)], s[static_cast<size_t>((t.loopStart + k) * 2 + c)]);
  }
}

TEST(SeamlessLoop, AlignedTailPutsTheLoopStartOnTheEncoderGrid) {
  EXPECT_EQ(AlignedTail(1024, 1024), 1024);
  EXPECT_EQ(AlignedTail(1024, 1025), 3072);
  EXPECT_EQ((1000 + AlignedTail(1000, 176400)) % 2048, 0);
  EXPECT_GE(AlignedTail(1000, 176400), 176400);
}

TEST(SeamlessLoop, LevelMeetsTheCeiling) {
  StereoAudio a;
  a.samples = {0.0f, 0.9f, -0.2f, 0.1f, 0.05f, -0.05f};
  SetTrackLevel(a, +40.0, -1.5);  // asks for far too much loudness
  float peak = 0;
  for (float v : a.samples) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, std::pow(10.0f, -1.5f / 20.0f), 1e-5);
}

}  // namespace
}  // namespace dusk
