/*
 * Works out how many logic frames a watched replay runs for each drawn frame. The pause state,
 * speed and tick count live in the caller's PlaybackControl, so PlaybackLogicFrames must be called
 * once per drawn frame.
 */
#include "game/shell/playback_control.h"

#include <algorithm>

namespace dusk {
namespace {

// Logic frames per drawn frame, as a fraction: speeds below 1x run one logic frame every
// `drawnFrames` drawn frames.
struct Speed {
  int logicFrames;
  int drawnFrames;
  const char* text;
};
constexpr Speed kSpeeds[kPlaybackSpeedCount] = {
    {1, 4, "1/4"}, {1, 2, "1/2"}, {1, 1, "1"}, {2, 1, "2"}, {4, 1, "4"}, {8, 1, "8"}};

int ClampedSpeed(int32_t speed) { return std::clamp<int32_t>(speed, 0, kPlaybackSpeedCount - 1); }

}  // namespace

int PlaybackLogicFrames(PlaybackControl& control, uint32_t keys) {
  if (keys & kPlaybackFasterKey) control.speed = ClampedSpeed(control.speed + 1);
  if (keys & kPlaybackSlowerKey) control.speed = ClampedSpeed(control.speed - 1);
  if (keys & kPlaybackPauseKey) {
    control.paused = !control.paused;
    control.slowTicks = 0;
  }
  // Speed keys handled above still count while paused; the new speed applies on resuming.
  if (control.paused) return (keys & kPlaybackStepKey) ? 1 : 0;
  const Speed& speed = kSpeeds[ClampedSpeed(control.speed)];
  // At 1/4 four calls return 0, 0, 0, 1. From 1x up drawnFrames is 1, so no call is held back.
  if (++control.slowTicks < speed.drawnFrames) return 0;
  control.slowTicks = 0;
  return speed.logicFrames;
}

const char* PlaybackSpeedText(const PlaybackControl& control) {
  return kSpeeds[ClampedSpeed(control.speed)].text;
}

}  // namespace dusk
