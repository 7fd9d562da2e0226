#include "platform/steady_clock.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace dusk {

namespace {

using Milliseconds = std::chrono::milliseconds;

Milliseconds SinceStart(std::chrono::steady_clock::time_point time) {
  return std::chrono::duration_cast<Milliseconds>(time.time_since_epoch());
}

}  // namespace

std::uint32_t SteadyClock::NowMs() {
  // Truncated to 32 bits on purpose: stamps are compared by unsigned difference.
  return static_cast<std::uint32_t>(SinceStart(std::chrono::steady_clock::now()).count());
}

void SteadyClock::SleepMs(std::uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SteadyClock::SleepUntilMs(std::uint32_t stamp) {
  const Milliseconds now = SinceStart(std::chrono::steady_clock::now());
  const auto remaining =
      static_cast<std::int32_t>(stamp - static_cast<std::uint32_t>(now.count()));
  if (remaining <= 0) return;
  // One sleep to the exact instant the stamp's millisecond begins: the thread does not wake
  // before it, and the timer's slack (tens of microseconds) keeps it within that millisecond.
  const std::chrono::steady_clock::time_point wake(now + Milliseconds(remaining));
  std::this_thread::sleep_until(wake);
}

}  // namespace dusk
