#include "game/pilot/pilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/pilot/flight.h"
#include "game/pilot/gunner.h"
#include "game/pilot/hand.h"
#include "game/pilot/perception.h"
#include "game/pilot/route_field.h"
#include "game/play/mission.h"
#include "game/play/play_state.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr int32_t kGoalReplanFrames = 30;
constexpr int32_t kVantageRadius = 6;        // cells around an enemy the ship may shoot from
constexpr float kVantageIdeal = 3.5f;        // preferred distance in cells
constexpr float kVantageOffIdealCost = 24.0f;
constexpr float kStrikeReach = 12.0f;
constexpr float kBlastVantageCells = 6.0f;   // missiles start slowly: fire them from close by
constexpr float kBlastVantageCost = 60.0f;
constexpr int32_t kGuidedSlow = 19, kGuidedFast = 20;  // enemy bullet numbers
constexpr float kGuidedMineReach = 140.0f;
constexpr float kMineBlastMargin = 120.0f;  // mines sink a little before they burst
constexpr float kThreatShotReach = 260.0f;
constexpr float kThreatEnemyReach = 120.0f;
constexpr int32_t kStuckFrames = 900;        // no progress for this long: try another goal
constexpr int32_t kShelveFrames = 1800;      // how long a shelved goal is left alone
constexpr float kNonTargetCost = 2500.0f;    // route cost added to enemies that are not targets
constexpr float kNeededSupplyBonus = 4000.0f;
constexpr float kNearbySupplyReach = 200.0f;
constexpr float kSameAimReach = 64.0f;   // an enemy this close to the last one needs no new look
constexpr float kHandReach = 60.0f;       // pixels a hand moves the cursor in or out per frame
constexpr float kFireTolerance = 15.0f;   // a person fires once the cursor is about on the aim
constexpr float kThrustTolerance = 30.0f; // and thrusts once it points about the right way

enum class GoalKind { kNone, kEnemy, kSupply };

struct Shelved {
  float x = 0, y = 0;
  int32_t until = 0;
};

}  // namespace

struct Pilot {
  SkillProfile skill = ProfileOf(PilotSkill::kExpert);
  uint32_t random = 1;
  Perception seen;            // what a human pilot has taken in, a reaction time late
  bool threatNoticed = false;
  int32_t aimEnemy = -1;      // the enemy the gunner has been following
  int32_t aimFrames = 0;      // for how long
  float aimX = 0, aimY = 0;   // where it was last seen
  float aimError = 0.0f;      // degrees, drawn anew for each shot
  Hand hand;                  // a human pilot's cursor
  bool aiming = false;        // the human's cursor is on a target (else on the flight heading)
  int32_t modeFrames = 0;     // frames left of the current aiming or flying burst
  RouteField field;
  FlightPlanner flight;
  GoalKind goal = GoalKind::kNone;
  float goalX = -1.0f, goalY = -1.0f;
  int32_t goalAge = 0;
  int32_t framesToGoalReplan = 0;
  int32_t framesToFlightReplan = 0;
  FlightAction action;
  int32_t weapon = 0;
  float bestCost = kUnreached;
  int32_t idleFrames = 0;
  int32_t lastScore = 0;
  int32_t frame = 0;
  std::vector<Shelved> shelved;
};

void PilotDeleter::operator()(Pilot* pilot) const { delete pilot; }

PilotPtr CreatePilot(PilotSkill skill, uint32_t seed) {
  PilotPtr pilot(new Pilot);
  pilot->skill = ProfileOf(skill);
  pilot->random = seed * 2654435761u + 0x9E3779B9u;
  if (pilot->random == 0) pilot->random = 1;
  return pilot;
}

namespace {

// xorshift32: the pilot's own chance, apart from the game's random numbers.
float Uniform(Pilot& pilot) {
  uint32_t x = pilot.random;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  pilot.random = x;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// About normally distributed, mean 0, standard deviation 1 (the sum of three uniforms).
float Normal(Pilot& pilot) {
  return (Uniform(pilot) + Uniform(pilot) + Uniform(pilot)) * 2.0f - 3.0f;
}

void CellOf(const PlayState& state, float x, float y, int32_t& cx, int32_t& cy) {
  CellFromPixelXY(state, x, y, cx, cy);
}

float Distance(const PlayState& state, float x0, float y0, float x1, float y1) {
  const float dx = WrappedDelta(x1 - x0, state.worldWidthF);
  const float dy = WrappedDelta(y1 - y0, state.worldHeightF);
  return std::sqrt(dx * dx + dy * dy);
}

bool IsShelved(const Pilot& pilot, const PlayState& state, float x, float y) {
  for (const Shelved& s : pilot.shelved)
    if (s.until > pilot.frame && Distance(state, s.x, s.y, x, y) < 64.0f) return true;
  return false;
}

// Cheapest route cost to any open cell around an enemy (ground units hug the rock).
float RouteCostNear(const PlayState& state, const RouteField& field, float x, float y) {
  int32_t cx = 0, cy = 0;
  CellOf(state, x, y, cx, cy);
  float best = kUnreached;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) best = std::min(best, RouteCostOfCell(field, cx + dx, cy + dy));
  return best;
}

// The cell holding a position and its neighbours (the ship may sit in a slope's cell, which the
// route grid counts as rock).
std::vector<RouteSeed> SeedsAround(const PlayState& state, float x, float y) {
  int32_t cx = 0, cy = 0;
  CellOf(state, x, y, cx, cy);
  std::vector<RouteSeed> seeds;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      seeds.push_back({cx + dx, cy + dy, (dx != 0 || dy != 0) ? 32.0f : 0.0f});
  return seeds;
}

bool SupplyNeeded(const PlayState& state, int32_t kind) {
  const PlayerShip& ship = state.ship;
  switch (kind) {
    case kPickupRepair: return ship.hitPoints < ship.maxHitPoints / 2;
    case kPickupEnergy: return ship.energy < 4000;
    case kPickupMissiles: return ship.stocks[kWeaponMissile] < 20;
    case kPickupHoming: return ship.stocks[kWeaponHomingGun] < 20;
    default: return false;
  }
}

bool SupplyUseful(const PlayState& state, int32_t kind) {
  const PlayerShip& ship = state.ship;
  switch (kind) {
    case kPickupRepair: return ship.hitPoints < ship.maxHitPoints;
    case kPickupEnergy: return ship.energy < 9000;
    case kPickupMissiles: return ship.stocks[kWeaponMissile] < 950;
    case kPickupHoming: return ship.stocks[kWeaponHomingGun] < 950;
    default: return false;
  }
}

// Chooses what to go for: a needed supply, the nearest clear target by route, another enemy
// when the targets are still hidden, or a useful supply close by.
void ChooseGoal(Pilot& pilot, const PlayState& state) {
  const std::vector<RouteSeed> from = SeedsAround(state, state.ship.x, state.ship.y);
  SolveRoute(pilot.field, from.data(), static_cast<int32_t>(from.size()));
  pilot.goal = GoalKind::kNone;
  float bestCost = kUnreached;
  bool anyTarget = false;
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    if (IsEnemyActive(e) && e.pickupKind == kPickupNone && e.defeatCode == 3) anyTarget = true;
  }
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    if (!IsEnemyActive(e) || IsShelved(pilot, state, e.x, e.y)) continue;
    const float route = RouteCostNear(state, pilot.field, e.x, e.y);
    if (route >= kUnreached) continue;
    float cost = route;
    GoalKind kind = GoalKind::kEnemy;
    if (e.pickupKind != kPickupNone) {
      if (e.pickupKind == kPickupInert || !SupplyUseful(state, e.pickupKind)) continue;
      if (SupplyNeeded(state, e.pickupKind))
        cost -= kNeededSupplyBonus;
      else if (route > kNearbySupplyReach)
        continue;
      kind = GoalKind::kSupply;
    } else {
      if (!WorthShooting(state, j)) continue;
      if (e.defeatCode != 3) {
        if (anyTarget) continue;
        cost += kNonTargetCost;
      }
    }
    if (cost < bestCost) {
      bestCost = cost;
      pilot.goal = kind;
      pilot.goalX = e.x;
      pilot.goalY = e.y;
    }
  }
}

// The route field toward the goal: a supply's own cell, or the cells with a clear shot at
// an enemy at a comfortable range.
void RouteToGoal(Pilot& pilot, const PlayState& state) {
  std::vector<RouteSeed> seeds;
  int32_t gx = 0, gy = 0;
  if (pilot.goal == GoalKind::kNone) {
    seeds = SeedsAround(state, state.ship.x, state.ship.y);
  } else {
    CellOf(state, pilot.goalX, pilot.goalY, gx, gy);
    seeds = SeedsAround(state, pilot.goalX, pilot.goalY);
    if (pilot.goal == GoalKind::kEnemy)
      for (RouteSeed& seed : seeds) seed.cost += 200.0f;
  }
  if (pilot.goal == GoalKind::kEnemy) {
    const bool missiles = state.ship.stocks[kWeaponMissile] > 0;
    for (int32_t dy = -kVantageRadius; dy <= kVantageRadius; ++dy)
      for (int32_t dx = -kVantageRadius; dx <= kVantageRadius; ++dx) {
        const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        if (d > kVantageRadius || d < 1.0f) continue;
        const float cx = static_cast<float>((gx + dx) * 32 + 16);
        const float cy = static_cast<float>((gy + dy) * 32 + 16);
        float cost = std::fabs(d - kVantageIdeal) * kVantageOffIdealCost;
        if (!ClearLine(state, cx, cy, pilot.goalX, pilot.goalY, kStrikeReach)) {
          if (!missiles || d > kBlastVantageCells ||
              !BlastReaches(state, cx, cy, pilot.goalX, pilot.goalY))
            continue;
          cost += kBlastVantageCost;
        }
        seeds.push_back({gx + dx, gy + dy, cost});
      }
  }
  SolveRoute(pilot.field, seeds.data(), static_cast<int32_t>(seeds.size()));
}

bool ThreatNear(const PlayState& state) {
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    const EnemyShot& shot = state.enemyShots.items[i];
    if (Distance(state, shot.x, shot.y, state.ship.x, state.ship.y) < kThreatShotReach) return true;
  }
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    if (e.pickupKind != kPickupNone || !IsEnemyActive(e)) continue;
    if (Distance(state, e.x, e.y, state.ship.x, state.ship.y) < kThreatEnemyReach) return true;
  }
  return false;
}

// A record that must not be destroyed close enough for a mine's blast to reach it.
bool ForbiddenNear(const PlayState& state) {
  for (int32_t j = 0; j < state.enemies.count; ++j) {
    const Enemy& e = state.enemies.items[j];
    if (e.pickupKind != kPickupNone || !IsEnemyActive(e)) continue;
    if ((e.defeatCode == 4 || e.defeatCode == 9) &&
        Distance(state, e.x, e.y, state.ship.x, state.ship.y) < kMineBlastMargin)
      return true;
  }
  return false;
}

bool GuidedMissileClose(const PlayState& state) {
  for (int32_t i = 0; i < state.enemyShots.count; ++i) {
    const EnemyShot& shot = state.enemyShots.items[i];
    if (shot.bullet != kGuidedSlow && shot.bullet != kGuidedFast) continue;
    if (Distance(state, shot.x, shot.y, state.ship.x, state.ship.y) < kGuidedMineReach) return true;
  }
  return false;
}

// Progress bookkeeping: a goal that brings no progress for too long is shelved for a while.
// Getting closer along the route counts, and so does damage dealt (the score rises).
void TrackProgress(Pilot& pilot, const PlayState& state) {
  const float cost = RouteCostAt(pilot.field, state.ship.x, state.ship.y);
  const bool scored = state.score > pilot.lastScore;
  pilot.lastScore = state.score;
  if (cost < pilot.bestCost - 16.0f || scored) {
    pilot.bestCost = std::min(cost, pilot.bestCost);
    pilot.idleFrames = 0;
    return;
  }
  if (++pilot.idleFrames < kStuckFrames) return;
  if (pilot.goal != GoalKind::kNone) pilot.shelved.push_back({pilot.goalX, pilot.goalY, pilot.frame + kShelveFrames});
  pilot.idleFrames = 0;
  pilot.framesToGoalReplan = 0;
}

bool IsHuman(const Pilot& pilot) { return pilot.skill.reactionFrames > 0; }

// Whether the pilot reacts to the threats around the ship at this flight decision. The expert
// sees them at once; a person sees the screen as it was a reaction time ago, and now and then
// not at all (looking elsewhere).
bool NoticesThreat(Pilot& pilot, const PlayState& state) {
  if (!IsHuman(pilot)) return ThreatNear(state);
  const Glimpse* glimpse = DelayedGlimpse(pilot.seen);
  if (glimpse == nullptr || !GlimpseThreat(*glimpse, kThreatShotReach, kThreatEnemyReach))
    return false;
  return Uniform(pilot) >= pilot.skill.missedThreatChance;
}

// The flight for the coming frames: the expert checks its dodges against the mission itself,
// a person against what they saw.
FlightAction DecideFlight(Pilot& pilot, const PlayState& state) {
  const Glimpse* glimpse = DelayedGlimpse(pilot.seen);
  if (!IsHuman(pilot) || !pilot.threatNoticed || glimpse == nullptr)
    return PlanFlight(pilot.flight, state, pilot.field, pilot.threatNoticed);
  return PlanFlightSeen(pilot.flight, state, pilot.field, *glimpse, pilot.seen.delay);
}

// Whether a guided missile close by calls for mines: the expert sees it at once, a person once
// it has been in view for the reaction time and they are looking.
bool GuidedMissileSeen(const Pilot& pilot, const PlayState& state) {
  if (!IsHuman(pilot)) return GuidedMissileClose(state);
  const Glimpse* glimpse = DelayedGlimpse(pilot.seen);
  return pilot.threatNoticed && glimpse != nullptr && GlimpseGuided(*glimpse, kGuidedMineReach);
}

// Whether the gunner has followed the enemy long enough to shoot it (a person needs the
// reaction time to bring the cursor onto a new target; one right beside the last needs none).
bool OnTarget(Pilot& pilot, const PlayState& state, int32_t enemy) {
  const Enemy& e = state.enemies.items[enemy];
  if (enemy != pilot.aimEnemy &&
      (pilot.aimEnemy < 0 || Distance(state, e.x, e.y, pilot.aimX, pilot.aimY) > kSameAimReach))
    pilot.aimFrames = 0;
  pilot.aimEnemy = enemy;
  pilot.aimX = e.x;
  pilot.aimY = e.y;
  return ++pilot.aimFrames > pilot.skill.reactionFrames;
}

// A person's aim error for a shot at `enemy` (degrees): wider for a fast target and a far one.
float DrawAimError(Pilot& pilot, const PlayState& state, int32_t enemy) {
  const SkillProfile& skill = pilot.skill;
  if (skill.aimErrorDegrees <= 0.0f) return 0.0f;
  const Enemy& e = state.enemies.items[enemy];
  const float speed = std::sqrt(e.vx * e.vx + e.vy * e.vy);
  const float distance = Distance(state, state.ship.x, state.ship.y, e.x, e.y);
  const float sigma = skill.aimErrorDegrees + skill.aimErrorPerSpeed * speed +
                      skill.aimErrorPerDistance * distance / 100.0f;
  return Normal(pilot) * sigma;
}

// Turns the aim (cursor offset from the window centre) by `errorDegrees`.
void TurnAim(const PlayState& state, float errorDegrees, int32_t& cursorX, int32_t& cursorY) {
  if (errorDegrees == 0.0f) return;
  const float angle = errorDegrees * kDegreesToRadians;
  const float cx = static_cast<float>(state.input.windowWidth) / 2.0f;
  const float cy = static_cast<float>(state.input.windowHeight) / 2.0f;
  const float dx = static_cast<float>(cursorX) - cx, dy = static_cast<float>(cursorY) - cy;
  cursorX = static_cast<int32_t>(std::lround(cx + dx * std::cos(angle) - dy * std::sin(angle)));
  cursorY = static_cast<int32_t>(std::lround(cy + dx * std::sin(angle) + dy * std::cos(angle)));
}

// The rest of a human pilot's frame: one cursor, moved by hand, either kept on a target for an
// aiming burst (firing once it is about there) or on the flight heading for a flying burst;
// thrust only while it points about the way the flight wants.
void DecideHuman(Pilot& pilot, const PlayState& state, PilotCommand& command) {
  const SkillProfile& skill = pilot.skill;
  int32_t wantX = 0, wantY = 0;
  CursorForHeading(state, pilot.action.heading, wantX, wantY);
  ShotOrder shot;
  bool order = false;
  const bool mines = GuidedMissileSeen(pilot, state) && !ForbiddenNear(state);
  if (!mines) {
    const float preferredX = pilot.goal == GoalKind::kEnemy ? pilot.goalX : -1.0f;
    const bool canShoot = PlanShot(state, preferredX, pilot.goalY, shot);
    if (!canShoot) pilot.aimEnemy = -1;
    order = canShoot && OnTarget(pilot, state, shot.enemy);
  }
  if (!order) {
    pilot.aiming = false;
    pilot.modeFrames = 0;
  } else if (--pilot.modeFrames <= 0) {
    pilot.aiming = !pilot.aiming;
    pilot.modeFrames = pilot.aiming ? skill.aimBurstFrames : skill.flightReplanFrames;
    if (pilot.aiming) pilot.aimError = DrawAimError(pilot, state, shot.enemy);
  }
  if (pilot.aiming) {
    wantX = shot.cursorX;
    wantY = shot.cursorY;
    TurnAim(state, pilot.aimError, wantX, wantY);
  }
  MoveHand(pilot.hand, state.input.windowWidth, state.input.windowHeight, wantX, wantY,
           skill.handTurnDegrees, kHandReach, command.cursorX, command.cursorY);
  const float cx = static_cast<float>(state.input.windowWidth) / 2.0f;
  const float cy = static_cast<float>(state.input.windowHeight) / 2.0f;
  const float wantHeading =
      HeadingFromTo(cx, cy, static_cast<float>(wantX), static_cast<float>(wantY));
  command.fire2 =
      pilot.action.thrust && HandOffHeading(pilot.hand, pilot.action.heading) < kThrustTolerance
          ? 1
          : 0;
  if (mines) {
    command.fire1 = 1;
    pilot.weapon = kWeaponSpaceMine;
  } else if (pilot.aiming) {
    command.fire1 = HandOffHeading(pilot.hand, wantHeading) < kFireTolerance ? 1 : 0;
    if (shot.weapon != pilot.weapon && shot.weapon == kWeaponHomingGun &&
        state.ship.lockOnCount > 0)
      command.spaceEdge = true;
    pilot.weapon = shot.weapon;
    // Each shot that leaves is aimed anew.
    if (command.fire1 && state.ship.fireCounter + 1 >= kWeaponInterval[shot.weapon])
      pilot.aimError = DrawAimError(pilot, state, shot.enemy);
  }
  command.weapon = pilot.weapon;
}

}  // namespace

void ResetPilot(Pilot& pilot, const PlayState& state) {
  BuildRouteGrid(state, pilot.field);
  ResetFlight(pilot.flight, state, pilot.skill.flightHorizon, pilot.skill.dodgeChecks);
  ResetPerception(pilot.seen, pilot.skill.reactionFrames);
  pilot.threatNoticed = false;
  pilot.aimEnemy = -1;
  pilot.aimFrames = 0;
  pilot.hand = Hand{};
  pilot.aiming = false;
  pilot.modeFrames = 0;
  pilot.goal = GoalKind::kNone;
  pilot.framesToGoalReplan = 0;
  pilot.framesToFlightReplan = 0;
  pilot.weapon = 0;
  pilot.bestCost = kUnreached;
  pilot.idleFrames = 0;
  pilot.lastScore = state.score;
  pilot.frame = 0;
  pilot.shelved.clear();
}

PilotCommand DecidePilot(Pilot& pilot, const PlayState& state) {
  PilotCommand command;
  ++pilot.frame;
  // Once the last target falls the pilot lets go: the completion banner's frames share one
  // replay record, so only a steady input plays back the same.
  if (!GameplayStepRuns(state) || state.ship.ended || state.completionShown) {
    command.weapon = pilot.weapon;
    return command;
  }
  if (--pilot.framesToGoalReplan <= 0) {
    const GoalKind oldGoal = pilot.goal;
    const float oldX = pilot.goalX, oldY = pilot.goalY;
    ChooseGoal(pilot, state);
    RouteToGoal(pilot, state);
    if (pilot.goal != oldGoal || Distance(state, oldX, oldY, pilot.goalX, pilot.goalY) > 64.0f) {
      pilot.bestCost = kUnreached;
      pilot.idleFrames = 0;
    }
    pilot.framesToGoalReplan = kGoalReplanFrames;
    pilot.framesToFlightReplan = 0;
  }
  TrackProgress(pilot, state);
  if (IsHuman(pilot)) TakeGlimpse(pilot.seen, state);
  if (--pilot.framesToFlightReplan <= 0) {
    pilot.threatNoticed = NoticesThreat(pilot, state);
    pilot.action = DecideFlight(pilot, state);
    pilot.framesToFlightReplan = pilot.skill.flightReplanFrames;
  }
  if (IsHuman(pilot)) {
    DecideHuman(pilot, state, command);
    return command;
  }
  CursorForHeading(state, pilot.action.heading, command.cursorX, command.cursorY);
  command.fire2 = pilot.action.thrust ? 1 : 0;

  // Guided missiles outpace nothing the guns can stop: mines dropped in their path burst when
  // one touches them and take every shot around with them.
  if (GuidedMissileSeen(pilot, state) && !ForbiddenNear(state)) {
    command.fire1 = 1;
    pilot.weapon = kWeaponSpaceMine;
    command.weapon = pilot.weapon;
    return command;
  }
  ShotOrder shot;
  const float preferredX = pilot.goal == GoalKind::kEnemy ? pilot.goalX : -1.0f;
  const bool canShoot = PlanShot(state, preferredX, pilot.goalY, shot);
  if (!canShoot) pilot.aimEnemy = -1;
  if (canShoot && OnTarget(pilot, state, shot.enemy)) {
    command.fire1 = 1;
    if (shot.weapon != pilot.weapon && shot.weapon == kWeaponHomingGun && state.ship.lockOnCount > 0)
      command.spaceEdge = true;
    pilot.weapon = shot.weapon;
    // The gun fires on the frame its counter reaches the interval: only then does the cursor
    // leave the flight heading to aim.
    if (state.ship.fireCounter + 1 >= kWeaponInterval[shot.weapon]) {
      command.cursorX = shot.cursorX;
      command.cursorY = shot.cursorY;
    }
  }
  command.weapon = pilot.weapon;
  return command;
}

void ApplyPilotCommand(const PilotCommand& command, PlayInput& input) {
  input.cursorWindowX = std::clamp(command.cursorX, 0, input.windowWidth - 1);
  input.cursorWindowY = std::clamp(command.cursorY, 0, input.windowHeight - 1);
  input.fire1 = command.fire1;
  input.fire2 = command.fire2;
  input.weaponSelector = command.weapon;
  // What the input snapshot derives from the window position.
  input.cursorDesignX = static_cast<float>(input.cursorWindowX) * kDesignWidth /
                        static_cast<float>(input.windowWidth);
  input.cursorDesignY = static_cast<float>(input.cursorWindowY) * kDesignHeight /
                        static_cast<float>(input.windowHeight);
}

int32_t PilotIdleFrames(const Pilot& pilot) { return pilot.idleFrames; }

}  // namespace dusk
