#pragma once
// Where the world lies on the screen: the camera is the ship, always shown at the design
// centre (512, 384), and the world wraps on both axes.

#include "game/play/play_state.h"

namespace dusk {

inline constexpr float kViewCentreX = 512.0f;
inline constexpr float kViewCentreY = 384.0f;
inline constexpr float kViewWidth = 1024.0f;
inline constexpr float kViewHeight = 768.0f;

struct WorldView {
  float cameraX = 0, cameraY = 0;
  float worldWidth = 32, worldHeight = 32;
};

WorldView ViewOf(const PlayState& play);

// Which of the layers' two wrap tests: enemy shots count a point on the wrap edge as wrapped.
enum class WrapEdge { kExclusive, kInclusive };

// Screen point of world point (x, y): the nearest copy across the wrap, for objects reaching
// `margin` pixels beyond their centre.
void WorldToScreen(const WorldView& view, float x, float y, float margin, WrapEdge edge,
                   float& screenX, float& screenY);

// A layer draws an object only when its screen point lies strictly within the screen grown
// by `visibility` on every side.
inline bool Visible(float screenX, float screenY, float visibility) {
  return screenX > -visibility && screenX < kViewWidth + visibility && screenY > -visibility &&
         screenY < kViewHeight + visibility;
}

// The sprite angle that makes a picture drawn facing down face heading `degrees`.
inline float FacingAngle(float degrees) { return 360.0f - degrees + 180.0f; }

// Alpha of a blinking warning from its 0..59 counter: dim at 0 and 59, full at 30.
inline int BlinkAlpha(int counter) {
  const int distance = counter > 30 ? counter - 30 : 30 - counter;
  return 255 - 8 * distance;
}

}  // namespace dusk
