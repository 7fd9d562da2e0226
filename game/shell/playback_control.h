#pragma once
// Control of a replay or attract demo being watched: pause and resume, one frame at a time
// while paused, and speeds from 1/4 to 8 times (logic frames per drawn frame; drawing stays
// at 60 Hz). Nothing here touches the simulation: it only says how many of its frames run.

#include <cstdint>

namespace dusk {

// The keys of one frame that went down (bits of InputSnapshot::playbackKeys).
enum PlaybackKey : uint32_t {
  kPlaybackPauseKey = 1u << 0,   // P or Pause: pause / resume
  kPlaybackStepKey = 1u << 1,    // Right arrow or ".": one frame while paused
  kPlaybackFasterKey = 1u << 2,  // Up arrow or "+": the next speed up
  kPlaybackSlowerKey = 1u << 3,  // Down arrow or "-": the next speed down
};

inline constexpr int kPlaybackSpeedCount = 6;       // 1/4, 1/2, 1, 2, 4, 8
inline constexpr int kPlaybackNormalSpeed = 2;      // index of 1x

struct PlaybackControl {
  int32_t paused = 0;
  int32_t speed = kPlaybackNormalSpeed;  // index into the speeds
  int32_t slowTicks = 0;                 // drawn frames since the last logic frame (below 1x)
};

// The control as a watch starts: running at 1x.
inline void ResetPlayback(PlaybackControl& control) { control = PlaybackControl{}; }

// Applies this frame's keys and answers how many logic frames run before the next drawn
// frame: 0 while paused (1 on a step), one every 4th or 2nd drawn frame below 1x, 1 to 8 at
// and above it.
int PlaybackLogicFrames(PlaybackControl& control, uint32_t keys);

// The speed as the HUD shows it: "1/4", "1/2", "1", "2", "4", "8".
const char* PlaybackSpeedText(const PlaybackControl& control);

}  // namespace dusk
