#include "platform/steady_clock.h"

#include <chrono>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace dusk {

std::uint32_t SteadyClock::NowMs() {
  auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  // Truncated to 32 bits on purpose: stamps are compared by unsigned difference.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void SteadyClock::SleepMs(std::uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SteadyClock::Relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

}  // namespace dusk
