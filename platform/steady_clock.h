#pragma once
// The real clock: a monotonic high-resolution counter and the thread's sleep.

#include "platform/clock.h"

namespace dusk {

class SteadyClock final : public Clock {
 public:
  std::uint32_t NowMs() override;
  void SleepMs(std::uint32_t ms) override;
  void SleepUntilMs(std::uint32_t stamp) override;
};

}  // namespace dusk
