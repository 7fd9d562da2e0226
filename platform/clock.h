#pragma once
// The monotonic millisecond clock that frame pacing runs on. The real clock sleeps and reads
// a high-resolution counter; the headless clock is virtual and its waits return at once.

#include <cstdint>

namespace dusk {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps at 2^32 like every stamp compared against it.
  virtual std::uint32_t NowMs() = 0;
  // Gives the processor away for about `ms` milliseconds.
  virtual void SleepMs(std::uint32_t ms) = 0;
  // Gives the processor away until NowMs() reaches `stamp`, waking at the start of that
  // millisecond; returns at once when it has been reached already (stamps compared by signed
  // difference).
  virtual void SleepUntilMs(std::uint32_t stamp) = 0;
};

}  // namespace dusk
