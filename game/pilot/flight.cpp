/*
 * Chooses a heading and thrust by simulating each candidate action over a short horizon and taking
 * the lowest cost. ResetFlight must come first, since it allocates the scratch states and copies
 * the terrain into one of them. Both planners rank the candidates by flying the ship alone, then
 * may recheck the leading ones for damage. PlanFlight does so by stepping a full copy of the
 * mission, and PlanFlightSeen by comparing the recorded courses with a glimpse. The live state is
 * read but not changed; the caller receives an action, which CursorForHeading can turn into a
 * cursor position.
 */
#include "game/pilot/flight.h"

#include "game/pilot/perception.h"

#include <algorithm>
#include <cmath>

#include "game/play/mission.h"
#include "game/play/play_state.h"
#include "game/play/play_steps.h"
#include "game/play/world.h"

namespace dusk {

namespace {

// Index 16 is the coasting candidate; the arrays and the limit on dodge checks depend on this
// count.
constexpr int32_t kCandidates = kFlightHeadings + 1;  // the headings, then coasting
constexpr float kCursorReach = 240.0f;
// Scores, in units of the route potential (about one pixel of open route).
constexpr float kHitPointCost = 600.0f;     // a point of damage
constexpr float kContactCost = 6.0f;        // a frame scraping rock
constexpr float kThrustCost = 0.6f;         // a frame of fuel
constexpr float kSafeSpeed = 3.4f;          // crashes hurt above 4: keep a margin
constexpr float kOverspeedCost = 120.0f;    // per pixel/frame above the safe speed

// A lower score is better; it adds route potential and penalties in the same unit.
struct Candidate {
  FlightAction action;
  float score = 0.0f;
};

FlightAction ActionOf(int32_t index) {
  FlightAction action;
  // Headings are 22.5 degrees apart, so index 4 is 90, to the right. Index 16 skips this block and
  // keeps the default action, heading 180 without thrust.
  if (index < kFlightHeadings) {
    action.heading = 360.0f * static_cast<float>(index) / kFlightHeadings;
    action.thrust = true;
  }
  return action;
}

// The cursor steers and fire2 thrusts. Clearing fire1 keeps a trigger held in the copied input out
// of the simulated flight.
void SetInput(PlayState& state, const FlightAction& action) {
  CursorForHeading(state, action.heading, state.input.cursorWindowX, state.input.cursorWindowY);
  state.input.cursorDesignX = static_cast<float>(state.input.cursorWindowX);
  state.input.cursorDesignY = static_cast<float>(state.input.cursorWindowY);
  state.input.fire1 = 0;
  state.input.fire2 = action.thrust ? 1 : 0;
}

float SpeedPenalty(const PlayerShip& ship) {
  const float speed = std::sqrt(ship.vx * ship.vx + ship.vy * ship.vy);
  // A speed of 4.4 is 1.0 over the limit and costs 120.
  return speed > kSafeSpeed ? (speed - kSafeSpeed) * kOverspeedCost : 0.0f;
}

// Flies the ship alone (no enemies, no shots) under `action` and scores where it ends; with
// `trackX/Y` also notes where it is each frame.
float ScoreShipOnly(PlayState& scratch, const PlayState& state, const RouteField& field,
                    const FlightAction& action, int32_t horizon, float* trackX = nullptr,
                    float* trackY = nullptr) {
  // Each candidate must start from the live ship, not from where the previous one ended. The
  // terrain stays as ResetFlight copied it, which avoids copying the whole state for every
  // candidate.
  scratch.ship = state.ship;
  scratch.banner = state.banner;
  scratch.cheats = state.cheats;
  scratch.input = state.input;
  SetInput(scratch, action);
  const int32_t startHitPoints = scratch.ship.hitPoints;
  float score = 0.0f;
  for (int32_t frame = 0; frame < horizon; ++frame) {
    // Emptied every frame so that effects cannot pile up over the flight.
    scratch.effects.count = 0;
    UpdateShipPhysics(scratch);
    UpdateDamageFlash(scratch);
    if (trackX != nullptr) {
      trackX[frame] = scratch.ship.x;
      trackY[frame] = scratch.ship.y;
    }
    if (scratch.ship.touching) score += kContactCost;
    // Dividing by the horizon makes this an average over the flight, whereas rock contact above is
    // charged in full for each frame.
    score += SpeedPenalty(scratch.ship) / static_cast<float>(horizon);
  }
  // Over 18 frames thrust costs 10.8, so coasting wins unless thrusting improves the rest of the
  // score by more than that.
  if (action.thrust) score += kThrustCost * static_cast<float>(horizon);
  score += kHitPointCost * static_cast<float>(startHitPoints - scratch.ship.hitPoints);
  // Only the end point is rated on the route; the way there counts through the penalties.
  score += RouteCostAt(field, scratch.ship.x, scratch.ship.y);
  return score;
}

// Flies the whole mission under `action` and returns the hit points it would cost (a lost
// ship costs all of them and more).
float DamageInMission(PlayState& copy, const PlayState& state, const FlightAction& action,
                      int32_t horizon) {
  copy = state;
  // The copy brings the live sounds pointer along, so it is cleared after the assignment and
  // before the first step; otherwise the simulated mission would share it.
  copy.sounds = nullptr;
  const int32_t startHitPoints = copy.ship.hitPoints;
  for (int32_t frame = 0; frame < horizon; ++frame) {
    SetInput(copy, action);
    StepMission(copy);
    // Losing the ship ends the flight early and must cost more than any survivable damage: with 30
    // hit points at the start the result is 130.
    if (copy.ship.ended) return static_cast<float>(startHitPoints + 100);
  }
  return static_cast<float>(startHitPoints - copy.ship.hitPoints);
}

}  // namespace

void ResetFlight(FlightPlanner& planner, const PlayState& state, int32_t horizon,
                 int32_t dodgeChecks) {
  planner.horizon = horizon;
  // At least one candidate is checked, and the loops over the ranked candidates cannot run past
  // their end.
  planner.dodgeChecks = std::clamp(dodgeChecks, 1, kCandidates);
  // A later reset reuses both states instead of allocating them again.
  if (!planner.shipOnly) planner.shipOnly = std::make_unique<PlayState>();
  if (!planner.lookahead) planner.lookahead = std::make_unique<PlayState>();
  PlayState& scratch = *planner.shipOnly;
  scratch.setup = state.setup;
  scratch.map = state.map;
  scratch.worldWidth = state.worldWidth;
  scratch.worldHeight = state.worldHeight;
  scratch.worldWidthF = state.worldWidthF;
  scratch.worldHeightF = state.worldHeightF;
  // The ship-only state holds no enemies or shots, so its scores cover terrain, speed, fuel and
  // route alone.
  scratch.enemies.count = 0;
  scratch.playerShots.count = 0;
  scratch.enemyShots.count = 0;
  scratch.effects.count = 0;
  scratch.sounds = nullptr;
  scratch.replayMode = kReplayOff;
  planner.fullChecks = 0;
}

FlightAction PlanFlight(FlightPlanner& planner, const PlayState& state, const RouteField& field,
                        bool threatNear) {
  Candidate candidates[kCandidates];
  for (int32_t i = 0; i < kCandidates; ++i) {
    candidates[i].action = ActionOf(i);
    candidates[i].score =
        ScoreShipOnly(*planner.shipOnly, state, field, candidates[i].action, planner.horizon);
  }
  std::sort(candidates, candidates + kCandidates,
            [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  // Without a threat the costly copies of the whole mission are skipped.
  if (!threatNear) return candidates[0].action;
  // The best few again, with enemies and their shots: the first that costs nothing wins, else
  // the one whose damage and route score add up lowest.
  float bestTotal = kUnreached * 10.0f;
  // Stays the choice if no total falls below the starting limit.
  FlightAction best = candidates[0].action;
  for (int32_t i = 0; i < planner.dodgeChecks; ++i) {
    ++planner.fullChecks;
    const float damage =
        DamageInMission(*planner.lookahead, state, candidates[i].action, planner.horizon);
    const float total = candidates[i].score + damage * kHitPointCost;
    // The candidates are in order of score, so the first harmless one is also the best harmless
    // one among those checked. If none is harmless, 1 damage with score 100 totals 700 and beats 2
    // damage with score 50, which totals 1250.
    if (damage <= 0.0f) return candidates[i].action;
    if (total < bestTotal) {
      bestTotal = total;
      best = candidates[i].action;
    }
  }
  return best;
}

FlightAction PlanFlightSeen(FlightPlanner& planner, const PlayState& state,
                            const RouteField& field, const Glimpse& glimpse, int32_t delay) {
  const size_t horizon = static_cast<size_t>(planner.horizon);
  // One block of horizon entries per candidate: with a horizon of 18, candidate 2 owns entries 36
  // to 53.
  planner.trackX.resize(horizon * kCandidates);
  planner.trackY.resize(horizon * kCandidates);
  Candidate candidates[kCandidates];
  int32_t order[kCandidates];
  for (int32_t i = 0; i < kCandidates; ++i) {
    candidates[i].action = ActionOf(i);
    candidates[i].score =
        ScoreShipOnly(*planner.shipOnly, state, field, candidates[i].action, planner.horizon,
                      &planner.trackX[i * horizon], &planner.trackY[i * horizon]);
    order[i] = i;
  }
  // Sorts the indices and leaves the candidates in place, because each index also locates that
  // candidate's course in the track arrays.
  std::sort(order, order + kCandidates, [&](int32_t a, int32_t b) {
    return candidates[a].score < candidates[b].score;
  });
  float bestTotal = kUnreached * 10.0f;
  FlightAction best = candidates[order[0]].action;
  for (int32_t k = 0; k < planner.dodgeChecks; ++k) {
    const int32_t i = order[k];
    // Uses the course recorded during scoring, so no second simulation is needed.
    const float damage = SeenDamage(glimpse, delay, &planner.trackX[i * horizon],
                                    &planner.trackY[i * horizon], planner.horizon,
                                    state.worldWidthF, state.worldHeightF);
    if (damage <= 0.0f) return candidates[i].action;
    const float total = candidates[i].score + damage * kHitPointCost;
    if (total < bestTotal) {
      bestTotal = total;
      best = candidates[i].action;
    }
  }
  return best;
}

void CursorForHeading(const PlayState& state, float heading, int32_t& cursorX, int32_t& cursorY) {
  const float cx = static_cast<float>(state.input.windowWidth) / 2.0f;
  const float cy = static_cast<float>(state.input.windowHeight) / 2.0f;
  const float radians = heading * kDegreesToRadians;
  // Screen y grows downward, so heading 0 lies below the centre. In a 1024 by 768 window, heading
  // 90 gives (752, 384) and heading 180 gives (512, 144).
  cursorX = static_cast<int32_t>(std::lround(cx + kCursorReach * std::sin(radians)));
  cursorY = static_cast<int32_t>(std::lround(cy + kCursorReach * std::cos(radians)));
}

}  // namespace dusk
