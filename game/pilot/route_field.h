#pragma once
// The autopilot's map of the cave: which chip cells the ship can fly through, how close each
// is to rock, and a cost-to-go field from a set of goal cells over the wrap-around grid. The
// field, sampled between cell centres, is the potential the flight planner descends.

#include <cstdint>
#include <vector>

namespace dusk {

struct PlayState;

// A goal cell with the cost it starts from (lower is preferred).
struct RouteSeed {
  int32_t cellX = 0, cellY = 0;
  float cost = 0.0f;
};

struct RouteField {
  int32_t width = 0, height = 0;  // in cells
  std::vector<uint8_t> open;      // open chip: the ship passes freely
  std::vector<float> stepCost;    // cost of entering a cell (higher beside rock)
  std::vector<float> cost;        // cost to go; kUnreached where no route leads
};

inline constexpr float kUnreached = 1.0e9f;

// Reads the terrain of the mission's map (once per mission: the terrain never changes).
void BuildRouteGrid(const PlayState& state, RouteField& field);

// Fills `field.cost` from the seeds (8-connected, no corner cutting past rock).
void SolveRoute(RouteField& field, const RouteSeed* seeds, int32_t seedCount);

// Cost to go at a world position, interpolated between cell centres; rock cells count as their
// cheapest open neighbour plus a wall margin, so the potential also pushes away from walls.
float RouteCostAt(const RouteField& field, float x, float y);

// Cost to go of the cell holding a world position.
float RouteCostOfCell(const RouteField& field, int32_t cellX, int32_t cellY);

// Whether a shot could fly straight from one world point to another (through the wrap),
// looking only up to `stopShort` pixels before the end: a shot strikes an enemy from 16
// pixels away, so one standing in a slope's cell can still be hit.
bool ClearLine(const PlayState& state, float x0, float y0, float x1, float y1,
               float stopShort = 0.0f);

// The first point of rock on the straight line (looking as ClearLine does); false when the
// line is clear.
bool FirstRock(const PlayState& state, float x0, float y0, float x1, float y1, float stopShort,
               float& blockedX, float& blockedY);

// Whether a missile flown from (x0, y0) straight at an enemy at (x1, y1) would burst on rock
// close enough for its blast to reach the enemy (a unit that has crawled into rock).
bool BlastReaches(const PlayState& state, float x0, float y0, float x1, float y1);

}  // namespace dusk
