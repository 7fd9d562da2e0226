#pragma once
// The hand on the mouse of a human pilot. The one cursor both steers the thrust and aims the
// guns (each points from the ship, at the window's centre, toward it), and a hand moves it at
// a person's speed: it swings round the ship by a limited angle per frame, so the cursor can
// never be on the target for the frame a shot leaves and back on the flight heading the next.

#include <cstdint>

namespace dusk {

struct Hand {
  float x = 0, y = 0;   // cursor offset from the window centre
  bool placed = false;  // false until the first move (the cursor starts where it is wanted)
};

// Moves the cursor toward (wantX, wantY) (window pixels) by at most `turnDegrees` round the
// centre and `reachPixels` toward or away from it, and returns where it now is.
void MoveHand(Hand& hand, int32_t windowWidth, int32_t windowHeight, int32_t wantX, int32_t wantY,
              float turnDegrees, float reachPixels, int32_t& cursorX, int32_t& cursorY);

// The angle (degrees, 0 to 180) between where the cursor points and `heading` (0 down, 90
// right, 180 up).
float HandOffHeading(const Hand& hand, float heading);

}  // namespace dusk
