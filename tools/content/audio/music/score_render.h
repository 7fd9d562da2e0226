#pragma once
// Plays a score through FluidSynth with a General MIDI soundfont.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/audio/music/score.h"

namespace dusk {

// Interleaved stereo samples (left, right), full scale = 1.0.
struct StereoAudio {
  std::vector<float> samples;
  int64_t Frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

// The score rendered as intro + body + the body once more, long enough to cut a seamless loop
// out of it. The second pass of the body hears the first pass's ringing notes and reverb, just
// as every later repeat in the game does.
struct RenderedScore {
  StereoAudio audio;
  int64_t bodyStart = 0;   // frame where the first pass of the body begins
  int64_t bodyLength = 0;  // frames of one pass of the body
};

// Sample frames per score tick at the score's tempo, rounded to whole frames so every pass of
// the body is exactly as long as the first.
int64_t FramesPerTick(const Score& score);

// The frame where the first pass of the body begins (after a short silent lead and the intro).
int64_t BodyStartFrame(const Score& score);

// Renders `frames` frames in total. On a fault (soundfont not loadable) returns false with a
// message in `error`.
bool RenderScore(const Score& score, const std::string& soundfontPath, int64_t frames,
                 RenderedScore& out, std::string& error);

}  // namespace dusk
