#pragma once
// Pacing of a mission as a player meets it: how much of the flight passes with nothing on
// screen to shoot, dodge or pick up, and how often the ship is hit. Fed one frame at a time
// by whoever runs the mission (the campaign check, the tests).

#include <cstdint>

namespace dusk {

struct PlayState;

struct PacingMeter {
  int32_t playFrames = 0;    // frames of live play counted
  int32_t emptyFrames = 0;   // of those, with nothing on screen
  int32_t emptyRun = 0;      // the current stretch of empty frames
  int32_t longestEmpty = 0;  // the longest stretch so far
  int32_t hitsTaken = 0;     // frames in which the ship lost hit points
  int32_t lastHitPoints = -1;
};

// Counts the frame just simulated; frames outside live play (banners, the result screen,
// the ship gone) are left out.
void CountPacingFrame(PacingMeter& meter, const PlayState& state);

// Whether a live enemy, an item or an enemy shot is on the screen around the ship.
bool SomethingOnScreen(const PlayState& state);

// Share of the counted frames that were empty, 0..1.
float EmptyShare(const PacingMeter& meter);
float LongestEmptySeconds(const PacingMeter& meter);
float HitsPerMinute(const PacingMeter& meter);

}  // namespace dusk
