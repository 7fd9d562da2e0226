/*
 * Splits the cursor's offset from the window centre into a heading and a radius, limits the change
 * in each separately, then turns the result back into a pixel. The Hand carries that offset from
 * one call to the next, so the limits hold per call, and HandOffHeading measures from wherever the
 * last move left it.
 */
#include "game/pilot/hand.h"

#include <algorithm>
#include <cmath>

namespace dusk {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// Heading of an offset from the centre: 0 down, 90 right, 180 up (as the ship's aim).
float HeadingOf(float dx, float dy) {
  // With x as the first argument, zero lies along positive y, which is down in window pixels: (10,
  // 0) gives 90, and (-10, 0) gives -90, lifted to 270.
  float heading = std::atan2(dx, dy) * kRadiansToDegrees;
  if (heading < 0.0f) heading += 360.0f;
  return heading;
}

// The signed turn from heading `from` to heading `to`, -180 to 180.
float Turn(float from, float to) {
  // fmod keeps the sign of the difference, so both corrections are needed: 350 to 10 leaves -340,
  // which becomes a turn of 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace

void MoveHand(Hand& hand, int32_t windowWidth, int32_t windowHeight, int32_t wantX, int32_t wantY,
              float turnDegrees, float reachPixels, int32_t& cursorX, int32_t& cursorY) {
  const float cx = static_cast<float>(windowWidth) / 2.0f;
  const float cy = static_cast<float>(windowHeight) / 2.0f;
  const float wx = static_cast<float>(wantX) - cx, wy = static_cast<float>(wantY) - cy;
  if (!hand.placed) {
    hand.x = wx;
    hand.y = wy;
    hand.placed = true;
  } else {
    const float radius = std::sqrt(hand.x * hand.x + hand.y * hand.y);
    const float wantRadius = std::sqrt(wx * wx + wy * wy);
    const float from = HeadingOf(hand.x, hand.y);
    const float turn = std::clamp(Turn(from, HeadingOf(wx, wy)), -turnDegrees, turnDegrees);
    const float heading = (from + turn) / kRadiansToDegrees;
    // The one-pixel floor keeps a move from ending on the centre, where the offset has no
    // direction and the next turn would start from heading 0.
    const float reach =
        std::max(1.0f, radius + std::clamp(wantRadius - radius, -reachPixels, reachPixels));
    hand.x = reach * std::sin(heading);
    hand.y = reach * std::cos(heading);
  }
  cursorX = std::clamp(static_cast<int32_t>(std::lround(cx + hand.x)), 0, windowWidth - 1);
  cursorY = std::clamp(static_cast<int32_t>(std::lround(cy + hand.y)), 0, windowHeight - 1);
  hand.x = static_cast<float>(cursorX) - cx;  // the window's edge stops the mouse
  hand.y = static_cast<float>(cursorY) - cy;
}

float HandOffHeading(const Hand& hand, float heading) {
  return std::fabs(Turn(HeadingOf(hand.x, hand.y), heading));
}

}  // namespace dusk
