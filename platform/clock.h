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
  // One short step of a busy wait (a fraction of a millisecond).
  virtual void Relax() = 0;
};

}  // namespace dusk
