#pragma once
// The 60 Hz frame pacer: millisecond stamps, the number of logic frames a drawn frame
// stands for, and the wait that puts the next draw back on the 16, 17, 17 ms grid.

#include <array>
#include <cstdint>

#include "platform/clock.h"

namespace dusk {

// Three frames are always 50 ms: the frame durations repeat 16, 17, 17.
inline constexpr std::array<std::uint32_t, 3> kFrameCycleMs = {16, 17, 17};
// At most this many logic frames run for one drawn frame; a longer stall slows the game.
inline constexpr int kMaxFramesPerDraw = 10;

struct FramePacer {
  Clock* clock = nullptr;
  std::uint32_t baseStamp = 0;  // time of the last drawn frame; waits count from it
  int cyclePosition = 0;        // 0..2 in kFrameCycleMs, kept for the whole run
};

// Milliseconds since `stamp`; stores the current time in `stamp`.
std::uint32_t TimerRead(FramePacer& pacer, std::uint32_t& stamp);

// Logic frames for a drawn frame that took `elapsedMs`: 1 up to 16 ms, 2 up to 33 ms, ...
// and never more than kMaxFramesPerDraw.
int FramesForElapsed(std::uint32_t elapsedMs);

// The time the next `count` frames end at, counted from the base stamp; advances the cycle.
std::uint32_t NextFrameTarget(FramePacer& pacer, int count);

// Waits until the base stamp plus the next `count` frame durations, asleep: a paced loop
// keeps no core busy. The base stamp itself is not changed; the caller restamps it afterwards.
void WaitFrames(FramePacer& pacer, int count);

}  // namespace dusk
