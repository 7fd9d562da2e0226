#pragma once
// Flight by thrust toward the cursor: the planner tries each thrust heading (and coasting) on
// a copy of the ship for a short horizon, with the game's own ship physics, and keeps the one
// that ends lowest on the route potential without crashing, racing or wasting fuel. When
// shots or enemies are near, the best few are checked again on a copy of the whole mission,
// so the ship also dodges.

#include <cstdint>
#include <memory>

#include "game/pilot/route_field.h"

#include <vector>

namespace dusk {

struct PlayState;
struct Glimpse;

inline constexpr int32_t kFlightHeadings = 16;

struct FlightAction {
  float heading = 180.0f;  // 0 down, 90 right, 180 up
  bool thrust = false;
};

struct FlightPlanner {
  std::unique_ptr<PlayState> shipOnly;   // the map and the ship, nothing else
  std::unique_ptr<PlayState> lookahead;  // a whole copy of the mission
  int32_t horizon = 18;                  // frames each candidate is flown
  int32_t dodgeChecks = 5;               // candidates checked against the whole mission
  int32_t fullChecks = 0;                // statistics: whole-mission lookaheads run
  std::vector<float> trackX, trackY;     // the ship's course under each candidate (human pilots)
};

// Prepares the planner for the mission in `state` (copies its terrain); the horizon and the
// dodge checks are the pilot's look-ahead.
void ResetFlight(FlightPlanner& planner, const PlayState& state, int32_t horizon,
                 int32_t dodgeChecks);

// The action for the next frames. `threatNear` asks for the whole-mission check.
FlightAction PlanFlight(FlightPlanner& planner, const PlayState& state, const RouteField& field,
                        bool threatNear);

// A person's version: the dodge check judges the best few against what was seen `delay`
// frames ago (SeenDamage), never against the mission's own future.
FlightAction PlanFlightSeen(FlightPlanner& planner, const PlayState& state,
                            const RouteField& field, const Glimpse& glimpse, int32_t delay);

// Cursor position (window pixels) that points the ship along `heading`.
void CursorForHeading(const PlayState& state, float heading, int32_t& cursorX, int32_t& cursorY);

}  // namespace dusk
