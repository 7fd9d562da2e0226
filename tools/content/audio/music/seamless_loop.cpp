/*
 * Turns a rendered score into a looping track and sets its loudness. The tail from AlignedTail
 * must go unchanged to both FramesNeededForLoop, which sizes the rendering, and CutSeamlessLoop,
 * which reads that many frames. SetTrackLevel applies one gain to the whole track in place, so the
 * join stays continuous.
 */
#include "tools/content/audio/music/seamless_loop.h"

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

constexpr int64_t kBlendFrames = 4096;
constexpr int64_t kRunOnFrames = 22050;
constexpr double kMusicRmsDb = -17.0;
constexpr int64_t kEncoderBlockFrames = 2048;

}  // namespace

int64_t AlignedTail(int64_t bodyStart, int64_t minimumTail) {
  // Rounds the absolute start, not the tail: body start 1024 and minimum 3000 give 4024, raised to
  // 4096, so the tail is 3072.
  const int64_t start = bodyStart + minimumTail;
  const int64_t aligned = (start + kEncoderBlockFrames - 1) / kEncoderBlockFrames * kEncoderBlockFrames;
  return aligned - bodyStart;
}

int64_t FramesNeededForLoop(int64_t bodyStart, int64_t bodyLength, int64_t tailFrames) {
  return bodyStart + tailFrames + bodyLength;
}

LoopedTrack CutSeamlessLoop(const RenderedScore& rendered, int64_t tailFrames) {
  const std::vector<float>& in = rendered.audio.samples;
  LoopedTrack out;
  out.loopStart = rendered.bodyStart + tailFrames;
  out.loopLength = rendered.bodyLength;
  const int64_t loopEnd = out.loopStart + out.loopLength;
  const int64_t runOn = std::min(kRunOnFrames, out.loopLength);
  std::vector<float>& o = out.audio.samples;
  o.assign(in.begin(), in.begin() + loopEnd * 2);
  // Capped by the loop start so beforeStart cannot go below frame 0, and by the loop length so
  // only frames inside the loop change.
  const int64_t blend = std::min({kBlendFrames, out.loopStart, out.loopLength});
  for (int64_t k = 0; k < blend; ++k) {
    // Equal-gain blend: the two sources are nearly the same sound, so their sum keeps its level.
    const float w = static_cast<float>(k + 1) / static_cast<float>(blend);
    for (int c = 0; c < 2; ++c) {
      const size_t atEnd = static_cast<size_t>((loopEnd - blend + k) * 2 + c);
      const size_t beforeStart = static_cast<size_t>((out.loopStart - blend + k) * 2 + c);
      // At the last k the weight is exactly 1, so frame loopEnd - 1 becomes a copy of frame
      // loopStart - 1.
      o[atEnd] = (1.0f - w) * in[atEnd] + w * in[beforeStart];
    }
  }
  o.insert(o.end(), o.begin() + out.loopStart * 2, o.begin() + (out.loopStart + runOn) * 2);
  return out;
}

void SetTrackLevel(StereoAudio& audio, double levelDb, double ceilingDb) {
  double sum = 0, peak = 0;
  for (float v : audio.samples) {
    sum += static_cast<double>(v) * v;
    peak = std::max(peak, static_cast<double>(std::fabs(v)));
  }
  // Silence is left as it is, since the gains below divide by RMS and peak.
  if (audio.samples.empty() || peak == 0) return;
  const double rms = std::sqrt(sum / static_cast<double>(audio.samples.size()));
  double scale = std::pow(10.0, (kMusicRmsDb + levelDb) / 20.0) / rms;
  // The smaller gain wins: RMS 0.1, peak 0.8, levelDb 0 and ceilingDb -1 ask for 1.41 but get
  // 1.11.
  scale = std::min(scale, std::pow(10.0, ceilingDb / 20.0) / peak);
  for (float& v : audio.samples) v = static_cast<float>(v * scale);
}

}  // namespace dusk
