/*
 * Feeds one mono signal through two independent filter chains and mixes their outputs into the
 * stereo music. In each Side, the comb outputs are summed and the sum then passes through the
 * all-pass filters in turn.
 */
#include "tools/content/audio/music/room_reverb.h"

#include <array>
#include <cstddef>

namespace dusk {
namespace {

// Parallel comb filters with a low-pass in their feedback, then series all-pass filters: the
// classic Schroeder-Moorer arrangement. Delay lengths (in frames at 44,100 Hz) are mutually
// prime so their echoes do not pile up; the right side is a little longer for width.
constexpr std::array<int, 8> kCombFrames = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassFrames = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
// Eight recirculating combs add up, so the input is scaled down first.
constexpr float kInputGain = 0.015f;
constexpr float kAllpassFeedback = 0.5f;

// line is a circular buffer: the oldest sample is read before being overwritten, so its length is
// the delay. It must not be empty.
struct Comb {
  std::vector<float> line;
  size_t at = 0;
  float store = 0;
  float Process(float in, float feedback, float damp) {
    const float out = line[at];
    // The weights sum to 1; a higher damp leans on the previous value and dulls each echo.
    store = out * (1.0f - damp) + store * damp;
    line[at] = in + store * feedback;
    if (++at == line.size()) at = 0;
    return out;
  }
};

struct Allpass {
  std::vector<float> line;
  size_t at = 0;
  float Process(float in) {
    const float delayed = line[at];
    line[at] = in + delayed * kAllpassFeedback;
    if (++at == line.size()) at = 0;
    return delayed - in;
  }
};

struct Side {
  std::array<Comb, 8> combs;
  std::array<Allpass, 4> allpasses;
  explicit Side(int spread) {
    for (size_t i = 0; i < combs.size(); ++i) combs[i].line.assign(static_cast<size_t>(kCombFrames[i] + spread), 0.0f);
    for (size_t i = 0; i < allpasses.size(); ++i)
      allpasses[i].line.assign(static_cast<size_t>(kAllpassFrames[i] + spread), 0.0f);
  }
  float Process(float in, float feedback, float damp) {
    float sum = 0;
    for (Comb& c : combs) sum += c.Process(in, feedback, damp);
    for (Allpass& a : allpasses) sum = a.Process(sum);
    return sum;
  }
};

}  // namespace

void AddRoomReverb(const std::vector<float>& send, const RoomReverbSettings& settings,
                   std::vector<float>& music) {
  Side left(0), right(kStereoSpread);
  // For roomSize in 0..1 this spans 0.70 to 0.98, staying below 1 so the tail dies away.
  const float feedback = 0.7f + 0.28f * settings.roomSize;
  const float damp = 0.4f * settings.damping;
  // The defaults, width 0.9 and wet 2.5, give same 2.375 and cross 0.125; width 0 makes both
  // equal, a mono tail.
  const float same = settings.wet * (0.5f + 0.5f * settings.width);
  const float cross = settings.wet * (0.5f - 0.5f * settings.width);
  // The tail ends with the shorter buffer, so ringing out needs silent frames at the end of send.
  const size_t frames = std::min(send.size(), music.size() / 2);
  for (size_t f = 0; f < frames; ++f) {
    const float in = send[f] * kInputGain;
    const float l = left.Process(in, feedback, damp);
    const float r = right.Process(in, feedback, damp);
    music[2 * f] += l * same + r * cross;
    music[2 * f + 1] += r * same + l * cross;
  }
}

}  // namespace dusk
