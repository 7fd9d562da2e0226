#pragma once
// A clock that only moves when it is waited on: sleeps advance it by their length and each
// busy-wait step by a tenth of a millisecond, so paced loops run at full speed in tests
// while every wait still ends at its exact target time.

#include <atomic>

#include "platform/clock.h"

namespace dusk {

class VirtualClock final : public Clock {
 public:
  static constexpr std::uint64_t kRelaxMicros = 100;

  std::uint32_t NowMs() override { return static_cast<std::uint32_t>(micros_ / 1000); }
  void SleepMs(std::uint32_t ms) override {
    micros_ += std::uint64_t{ms} * 1000;
    slept_ += ms;
  }
  void Relax() override {
    micros_ += kRelaxMicros;
    ++relaxSteps_;
  }

  // Moves time on, as if the work of a frame had taken `ms`.
  void Advance(std::uint32_t ms) { micros_ += std::uint64_t{ms} * 1000; }
  void SetMs(std::uint32_t ms) { micros_ = std::uint64_t{ms} * 1000; }
  std::uint64_t sleptMs() const { return slept_; }
  std::uint64_t relaxSteps() const { return relaxSteps_; }

 private:
  // Atomic: the start-up loader thread and the main thread may both read the time.
  std::atomic<std::uint64_t> micros_{0};
  std::atomic<std::uint64_t> slept_{0};
  std::atomic<std::uint64_t> relaxSteps_{0};
};

}  // namespace dusk
