/*
 * Reads the page's time as a wrapping 32-bit millisecond count and turns waits into yields to the
 * browser.
 */
#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <cmath>

#include "platform/web/page_bridge.h"

namespace dusk {

std::uint32_t WebClock::NowMs() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::floor(emscripten_get_now())));
}

void WebClock::SleepMs(std::uint32_t ms) { page::Yield(ms); }

void WebClock::SleepUntilMs(std::uint32_t stamp) {
  // The signed difference survives the wrap: stamp 5 at now 4294967290 leaves 11 ms.
  const auto remaining = static_cast<std::int32_t>(stamp - NowMs());
  if (remaining > 0) page::Yield(static_cast<std::uint32_t>(remaining));
}

}  // namespace dusk
