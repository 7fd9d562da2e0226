#include "platform/steady_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dusk {
namespace {

TEST(SteadyClockTest, SleepUntilWakesNoEarlierThanItsStamp) {
  SteadyClock clock;
  for (std::uint32_t ahead : {1u, 2u, 5u}) {
    const std::uint32_t target = clock.NowMs() + ahead;
    clock.SleepUntilMs(target);
    EXPECT_GE(static_cast<std::int32_t>(clock.NowMs() - target), 0) << ahead << " ms ahead";
  }
}

TEST(SteadyClockTest, StampAlreadyReachedDoesNotSleep) {
  SteadyClock clock;
  const std::uint32_t before = clock.NowMs();
  // A stamp far in the past; read as unsigned it would be a wait of about 49 days.
  clock.SleepUntilMs(before - 1000);
  clock.SleepUntilMs(before);
  EXPECT_LT(clock.NowMs() - before, 1000u);
}

}  // namespace
}  // namespace dusk
