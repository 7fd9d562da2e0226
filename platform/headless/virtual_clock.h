#pragma once
// A clock that only moves when it is waited on: sleeps advance it by their length, or to the
// start of their target millisecond, so paced loops run at full speed in tests while every
// wait still ends at its exact target time.

#include <atomic>

#include "platform/clock.h"

namespace dusk {

class VirtualClock final : public Clock {
 public:
  std::uint32_t NowMs() override { return static_cast<std::uint32_t>(micros_ / 1000); }
  void SleepMs(std::uint32_t ms) override {
    micros_ += std::uint64_t{ms} * 1000;
    slept_ += ms;
  }
  void SleepUntilMs(std::uint32_t stamp) override {
    const auto remaining = static_cast<std::int32_t>(stamp - NowMs());
    if (remaining <= 0) return;
    micros_ = (micros_ / 1000 + static_cast<std::uint64_t>(remaining)) * 1000;
    slept_ += static_cast<std::uint64_t>(remaining);
    ++sleeps_;
  }

  // Moves time on, as if the work of a frame had taken `ms`.
  void Advance(std::uint32_t ms) { micros_ += std::uint64_t{ms} * 1000; }
  void AdvanceMicros(std::uint64_t micros) { micros_ += micros; }
  void SetMs(std::uint32_t ms) { micros_ = std::uint64_t{ms} * 1000; }
  std::uint64_t sleptMs() const { return slept_; }
  // Calls of SleepUntilMs that slept.
  std::uint64_t sleepsUntil() const { return sleeps_; }

 private:
  // Atomic: the start-up loader thread and the main thread may both read the time.
  std::atomic<std::uint64_t> micros_{0};
  std::atomic<std::uint64_t> slept_{0};
  std::atomic<std::uint64_t> sleeps_{0};
};

}  // namespace dusk
