#include "game/shell/frame_pacer.h"

namespace dusk {

std::uint32_t TimerRead(FramePacer& pacer, std::uint32_t& stamp) {
  const std::uint32_t now = pacer.clock->NowMs();
  const std::uint32_t elapsed = now - stamp;
  stamp = now;
  return elapsed;
}

int FramesForElapsed(std::uint32_t elapsedMs) {
  // Upper bounds of 1..9 frames: the cycle's running sums, truncated to whole milliseconds.
  static constexpr std::uint32_t kBounds[] = {16, 33, 50, 66, 83, 100, 116, 133, 150};
  int frames = 1;
  for (std::uint32_t bound : kBounds) {
    if (elapsedMs <= bound) return frames;
    ++frames;
  }
  return kMaxFramesPerDraw;
}

std::uint32_t NextFrameTarget(FramePacer& pacer, int count) {
  std::uint32_t total = 0;
  for (int i = 0; i < count; ++i) {
    total += kFrameCycleMs[pacer.cyclePosition];
    pacer.cyclePosition = (pacer.cyclePosition + 1) % static_cast<int>(kFrameCycleMs.size());
  }
  return pacer.baseStamp + total;
}

void WaitFrames(FramePacer& pacer, int count) {
  const std::uint32_t target = NextFrameTarget(pacer, count);
  Clock& clock = *pacer.clock;
  // Signed difference: stamps wrap at 2^32, and a late frame has a negative remainder. The
  // loop only matters if a sleep ever ends early.
  while (static_cast<std::int32_t>(target - clock.NowMs()) > 0) clock.SleepUntilMs(target);
}

}  // namespace dusk
