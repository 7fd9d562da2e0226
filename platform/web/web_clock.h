#pragma once
// The clock in the browser: the page's high-resolution time; every wait hands the main thread
// to the browser (ASYNCIFY keeps the game's loop where it was) and runs the main-loop tasks.

#include "platform/clock.h"

namespace dusk {

class WebClock final : public Clock {
 public:
  std::uint32_t NowMs() override;
  void SleepMs(std::uint32_t ms) override;
  void SleepUntilMs(std::uint32_t stamp) override;
};

}  // namespace dusk
